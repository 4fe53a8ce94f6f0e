/*
 * Sends an HTTP request with a body through libcurl on a worker thread, while the calling task
 * waits frame by frame. `Http::Post` owns a `Transfer` and the thread that calls its `Run`, which
 * checks the request and drives curl until it is done or stopped. `Conclude` then turns curl's
 * code and the HTTP status into an `HttpResponse`.
 */
#include "engine/net/Http.h"

#include "base/Format.h"
#include "base/Quote.h"
#include "engine/net/Url.h"
#include "engine/tasks/Future.h"
#include "engine/tasks/Waits.h"

#include <curl/curl.h>

#include <thread>

namespace Engine {
namespace {

constexpr size_t MaxReplySize = 1 << 20;

// Taking fewer bytes than offered makes curl stop with `CURLE_WRITE_ERROR`, which `Conclude`
// reports as `DataProcessingError`. A reply of 1,048,576 bytes still fits; one more fails.
size_t AppendReply(char* data, size_t, size_t count, std::string* text) {
    if (text->size() + count > MaxReplySize)
        return 0;
    text->append(data, count);
    return count;
}

/// One blocking exchange, which another thread can interrupt.
class Transfer {
public:
    explicit Transfer(HttpRequest request) : _request(std::move(request)) {
        // A name without a value removes the header that curl would add by itself. A
        // `Content-Type` from the caller is still sent.
        for (const char* suppressed : {"Expect:", "Content-Type:"})
            _headers = curl_slist_append(_headers, suppressed);
    }

    Transfer(const Transfer&) = delete;

    // The header list is freed last, since the easy handle points to it.
    ~Transfer() {
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_multi_cleanup(_multi);
        curl_slist_free_all(_headers);
    }

    HttpResponse Run(const std::stop_token& stop) {
        const std::optional<Url> url = Url::TryParse(_request.Url);
        if (!url)
            return {.Error = Format("{} is not a valid URL", Quote(_request.Url))};
        for (const auto& [name, value] : _request.Headers) {
            const std::string line = name + ": " + value;
            // A line break would end the header and turn the rest into a line of its own.
            if (line.find_first_of("\r\n") != std::string::npos)
                return {.Error = "A header holds a line break"};
            _headers = curl_slist_append(_headers, line.c_str());
        }
        Configure(*url);

        // `curl_multi_wakeup` may be called from another thread, so a stop request ends the poll
        // at once instead of after up to a second.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(_multi); });
        curl_multi_add_handle(_multi, _easy);
        int count = 0;
        while (curl_multi_perform(_multi, &count) == CURLM_OK && count > 0 && !stop.stop_requested())
            curl_multi_poll(_multi, nullptr, 0, 1000, nullptr);
        const CURLMsg* done = curl_multi_info_read(_multi, &count);
        return Conclude(done ? done->data.result : CURLE_ABORTED_BY_CALLBACK);
    }

private:
    void Configure(const Url& url) {
        curl_easy_setopt(_easy, CURLOPT_URL, _request.Url.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that starts on https is not redirected to plain http.
        curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, url.Scheme == "https" ? "https" : "http,https");
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, static_cast<long>(_request.RedirectLimit));
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(_request.TimeoutSeconds * 1000));
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
        // With the size given, the body may hold zero bytes. curl does not copy it, so `_request`
        // must outlive the exchange.
        curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(_request.Body.size()));
        curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, _request.Body.data());
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, AppendReply);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, &_reply);
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L); // Never wait for an abandoned name lookup.
        if (url.Host == "127.0.0.1" || url.Host == "::1" || url.Host == "localhost")
            curl_easy_setopt(_easy, CURLOPT_PROXY, "");
    }

    HttpResponse Conclude(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        // Moves the reply out, so a `Transfer` is good for one `Run`.
        HttpResponse response{HttpResult::Success, static_cast<int>(status), std::move(_reply)};
        if (code != CURLE_OK) {
            const bool unreadable = code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING;
            response.Result = unreadable ? HttpResult::DataProcessingError : HttpResult::ConnectionError;
            response.Error = curl_easy_strerror(code);
        } else if (status >= 400) {
            // The body is kept, so a 404 still carries what the server wrote.
            response.Result = HttpResult::ProtocolError;
            response.Error = Format("HTTP status {}", status);
        }
        return response;
    }

    HttpRequest _request;
    std::string _reply;
    CURL* _easy = curl_easy_init();
    CURLM* _multi = curl_multi_init();
    curl_slist* _headers = nullptr;
};

} // namespace

Task<HttpResponse> Http::Post(HttpRequest request, CancellationToken token) {
    Transfer transfer(std::move(request));
    std::packaged_task<HttpResponse(std::stop_token)> run([&](std::stop_token stop) { return transfer.Run(stop); });
    std::future<HttpResponse> response = run.get_future();
    // Declared after `transfer` and so joined before that is destroyed, since the worker uses it
    // by reference.
    const std::jthread worker(std::move(run)); // Stopped and joined however this task ends.
    do
        co_await NextFrame(token);
    while (!HasResult(response));
    co_return response.get();
}

} // namespace Engine
