/*
 * Splits and escapes URLs with libcurl, copying each text that it allocates into a `std::string`
 * and freeing the original. `Parse` is `TryParse` with an exception in place of an empty result.
 */
#include "engine/net/Url.h"

#include <curl/curl.h>

#include <memory>

#include "base/Format.h"
#include "base/Quote.h"

namespace Engine {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

// A part that the URL lacks gives an empty string.
std::string Component(CURLU* url, CURLUPart which) {
    char* text = nullptr;
    if (curl_url_get(url, which, &text, 0) != CURLUE_OK)
        return {};
    return CurlText(text, curl_free).get();
}

} // namespace

std::optional<Url> Url::TryParse(std::string_view text) {
    // The text goes to libcurl as a C string, which would end at the first null character and hide
    // the rest.
    if (text.find('\0') != std::string_view::npos)
        return std::nullopt;
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    // The flag admits schemes that libcurl itself cannot transfer.
    if (curl_url_set(parsed.get(), CURLUPART_URL, std::string(text).c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::nullopt;
    }
    Url url;
    url.Scheme = Component(parsed.get(), CURLUPART_SCHEME);
    url.Host = Component(parsed.get(), CURLUPART_HOST);
    url.Path = Component(parsed.get(), CURLUPART_PATH);
    url.Query = Component(parsed.get(), CURLUPART_QUERY);
    // "[::1]" has five characters, of which the middle three are kept: "::1".
    if (url.Host.starts_with('['))
        url.Host = url.Host.substr(1, url.Host.size() - 2);
    if (const std::string port = Component(parsed.get(), CURLUPART_PORT); !port.empty()) {
        url.Port = static_cast<uint16_t>(std::stoi(port));
    }
    return url;
}

Url Url::Parse(std::string_view text) {
    std::optional<Url> url = TryParse(text);
    if (!url)
        throw FormatError(Format("{} is not a valid URL", Quote(text)));
    return std::move(*url);
}

std::string Url::Escape(std::string_view text) {
    // For a length of zero libcurl would measure the text with `strlen`, but a view need not be
    // terminated.
    if (text.empty())
        return {};
    return CurlText(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free).get();
}

std::string Url::Unescape(std::string_view text) {
    if (text.empty())
        return {};
    int length = 0;
    // The length is needed because "%00" decodes to a null character inside the text.
    const CurlText plain(curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length), curl_free);
    return {plain.get(), static_cast<size_t>(length)};
}

} // namespace Engine
