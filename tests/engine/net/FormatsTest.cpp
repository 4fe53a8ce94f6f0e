/*
 * Checks the parsing and escaping of URLs and the reading of JSON objects, malformed input
 * included.
 */
#include "base/Errors.h"
#include "engine/net/Json.h"
#include "engine/net/Url.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(Url, SplitsServerAddressesAndDeepLinks) {
    EXPECT_EQ(Url::Parse("tcp://example.org").Host, "example.org");
    EXPECT_EQ(Url::Parse("tcp://example.org").Port, std::nullopt);
    EXPECT_EQ(Url::Parse("tcp://[::1]:7000").Host, "::1");
    EXPECT_EQ(Url::Parse("tcp://[::1]:7000").Port, 7000);
    // The query stays escaped and ends before the fragment.
    EXPECT_EQ(Url::Parse("tarnwick://app?a&screen=sh%20op#top").Query, "a&screen=sh%20op");
    // 99999 is above 65535, the highest port.
    for (const char* bad : {"", "tcp://", "example.org", "tcp://a b", "tcp://host:99999", "tcp://host:port"})
        EXPECT_THROW(Url::Parse(bad), FormatError) << bad;
}

TEST(Url, EscapesEverythingButUnreservedCharacters) {
    EXPECT_EQ(Url::Escape("a-._~ (я)\r\n"), "a-._~%20%28%D1%8F%29%0D%0A");
    // A plus stays a plus, and broken escapes pass through unchanged.
    EXPECT_EQ(Url::Unescape("a+b%20%D1%8F%zz%"), "a+b я%zz%");
}

TEST(Json, ReadsTextMembersAndRejectsWhatIsNoObject) {
    const JsonObject reply = JsonObject::Parse(R"({"token": "a\"b", "server": null, "extra": [1]})");
    EXPECT_EQ(reply.GetString("server"), "");
    EXPECT_EQ(JsonObject::Parse(reply.ToString()).GetString("token"), "a\"b");
    // The 100,000 open brackets must end in a FormatError and not exhaust the stack of a recursive
    // parser.
    for (const std::string& bad : {std::string("<html>"), std::string("[]"), std::string(100'000, '[')})
        EXPECT_THROW(JsonObject::Parse(bad), FormatError);
}
