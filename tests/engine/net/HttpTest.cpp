/*
 * Runs the HTTP client against a real socket on the loopback address. A test starts a request with
 * Post, plays the server by calling Serve on the same thread, and then lets Finish step frames
 * until the task is done. Since Serve blocks without stepping, a request has to go out without the
 * help of a frame.
 */
#include "engine/net/Http.h"

#include "support/EngineTest.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read_until.hpp>
#include <asio/write.hpp>

#include <thread>

using namespace Engine;
using asio::ip::tcp;
using testing::HasSubstr;
using testing::Not;

namespace {

class HttpTest : public EngineTest {
protected:
    Task<HttpResponse> Post(HttpRequest request = {}, CancellationToken token = {}) {
        // Replaces any address the caller has set, so a test that needs another one calls
        // Http::Post itself.
        request.Url = Format("http://127.0.0.1:{}/auth", Port);
        return Http::Post(std::move(request), token);
    }

    /// Answers one request, and returns it.
    std::string Serve(std::string_view status, std::string_view body = {}, std::string_view requestEnd = "\r\n\r\n") {
        tcp::socket peer = Listener.accept();
        std::string request;
        // May read past requestEnd, so the returned text can hold more than the head. With the
        // default end, a body need not have arrived yet.
        asio::read_until(peer, asio::dynamic_buffer(request), requestEnd);
        const std::string reply =
            Format("HTTP/1.1 {}\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
        // A client may hang up before the whole reply is written. That must not throw here, as the
        // test judges the outcome by the task.
        asio::error_code refused;
        asio::write(peer, asio::buffer(reply), refused);
        return request;
    }

    HttpResponse Finish(const Task<HttpResponse>& task) {
        while (!task.IsDone()) { // Every request has a time limit of its own.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        return task.Result();
    }

    asio::io_context Io;
    // Port 0 lets the system pick a free one. Io must be declared before Listener, and Listener
    // before Port, as each is built from the one before.
    tcp::acceptor Listener{Io, {asio::ip::address_v4::loopback(), 0}};
    const int Port = Listener.local_endpoint().port();
};

TEST_F(HttpTest, PostsTheRawBodyWithNoHeadersOfItsOwnMaking) {
    // The closing END lets Serve wait for the whole body of 2 MiB and not just for the head.
    const auto task = Post({.Body = std::string(2 << 20, 't') + "END", .Headers = {{"x-platform", "linux"}}});
    const std::string head = Serve("200 OK", "welcome", "END").substr(0, 300);
    EXPECT_THAT(head, AllOf(HasSubstr("POST /auth "), HasSubstr("x-platform: linux\r\n"), HasSubstr("\r\n\r\nttt"),
                            Not(HasSubstr("Expect")), Not(HasSubstr("Content-Type"))));
    EXPECT_EQ(Finish(task).Result, HttpResult::Success);
    EXPECT_EQ(Finish(task).Text, "welcome");
}

TEST_F(HttpTest, TellsTheKindsOfFailureApart) {
    auto task = Post();
    Serve("403 Forbidden");
    EXPECT_EQ(Finish(task).Result, HttpResult::ProtocolError);

    task = Post();
    // The status is a success, but 2 MiB is more than the client takes as a reply.
    Serve("200 OK", std::string(2 << 20, 'x'));
    EXPECT_EQ(Finish(task).Result, HttpResult::DataProcessingError);

    // Sent as it stands, this value would add a second header, "c: d".
    EXPECT_THAT(Finish(Post({.Headers = {{"a", "b\r\nc: d"}}})).Error, HasSubstr("line break"));
    // Nobody answers this request, so only its time limit can end it.
    EXPECT_THAT(Finish(Post({.TimeoutSeconds = 0.05f})).Error, HasSubstr("Timeout"));
    EXPECT_EQ(Finish(Http::Post({.Url = "file:///etc/passwd"})).Result, HttpResult::ConnectionError);
    // Comes last, since nothing can be served after it.
    Listener.close();
    EXPECT_EQ(Finish(Post()).Result, HttpResult::ConnectionError);
}

TEST_F(HttpTest, FollowsOneRedirectAndNoMore) {
    // Carries the Location header along in the status text. It has no line end of its own because
    // Serve adds one.
    constexpr std::string_view Redirect = "307 Moved\r\nLocation: /next";
    const auto task = Post();
    Serve(Redirect);
    EXPECT_THAT(Serve(Redirect), HasSubstr("POST /next "));
    EXPECT_THAT(Finish(task).Error, HasSubstr("redirects"));
}

TEST_F(HttpTest, CancellingHangsUpAtTheNextFrame) {
    CancellationSource cancellation;
    const auto task = Post({}, cancellation.Token());
    // Held in a variable so that the connection stays open. A closed peer would end the request
    // before the cancellation could.
    const tcp::socket silent = Listener.accept();
    cancellation.Cancel();
    Step();
    ASSERT_TRUE(task.IsDone());
    EXPECT_THROW(task.Result(), CancelledError);
}

} // namespace
