/*
 * Tests the TCP client against a peer socket in the same thread. The fixture records connects,
 * disconnects and message payloads in one list, Seen, so their order can be compared. Events
 * arrive only while the client is polled: Link makes a fresh connection and uses up its
 * "connected" event, and PollUntil then collects what follows.
 */
#include "engine/net/TcpClient.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <gmock/gmock.h>

#include <thread>

using namespace std::string_literals;
using asio::ip::tcp;
using testing::ElementsAre;

namespace {

constexpr size_t MaxMessageSize = 262144;

std::string Framed(const std::string& payload) {
    const size_t size = payload.size();
    // The length goes first as four bytes, highest byte first: "one" becomes 0, 0, 0, 3 and then
    // its text.
    return std::string{char(size >> 24), char(size >> 16), char(size >> 8), char(size)} + payload;
}

class TcpClientTest : public testing::Test {
protected:
    TcpClientTest() {
        Client.Connected.Subscribe([this] { Seen.push_back("connected"); });
        Client.Disconnected.Subscribe([this] { Seen.push_back("disconnected"); });
        Client.DataReceived.Subscribe(
            [this](std::span<const uint8_t> data) { Seen.emplace_back(data.begin(), data.end()); });
    }

    void PollUntil(size_t eventCount) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (Seen.size() < eventCount && std::chrono::steady_clock::now() < deadline) {
            // Poll(1) may deliver one event at most, which is checked on each round.
            const size_t before = Seen.size();
            Client.Poll(1);
            ASSERT_LE(Seen.size(), before + 1);
            std::this_thread::yield();
        }
        // A failed ASSERT leaves only this helper, so the calling test runs on.
        ASSERT_EQ(Seen.size(), eventCount);
    }

    tcp::socket Link() {
        // Drops events of an earlier link, which would otherwise count towards the one awaited
        // below.
        Seen.clear();
        Client.Connect("127.0.0.1", Listener.local_endpoint().port());
        tcp::socket peer = Listener.accept();
        PollUntil(1);
        EXPECT_THAT(std::exchange(Seen, {}), ElementsAre("connected"));
        return peer;
    }

    asio::io_context Io;
    tcp::acceptor Listener{Io, {asio::ip::address_v4::loopback(), 0}};
    Engine::TcpClient Client{MaxMessageSize};
    std::vector<std::string> Seen;
};

TEST_F(TcpClientTest, DeliversWholeMessagesHoweverTheBytesArriveAndThenThePeersClose) {
    tcp::socket peer = Link();
    const std::string largest(MaxMessageSize, 'x');
    // Seven writes of one byte each, so even the length arrives in pieces.
    for (const char byte : Framed("one"))
        asio::write(peer, asio::buffer(&byte, 1));
    // Two messages in a single write, the second exactly at the size limit. The close right after
    // it must not overtake them.
    asio::write(peer, asio::buffer(Framed("two") + Framed(largest)));
    peer.close();

    PollUntil(4);
    EXPECT_THAT(Seen, ElementsAre("one", "two", largest, "disconnected"));
    EXPECT_FALSE(Client.IsConnected());
}

TEST_F(TcpClientTest, SendsWhatWasQueuedBeforeALocalCloseAndReportsTheCloseOnce) {
    const uint8_t message[] = {'h', 'i'};
    // With no link yet, a disconnect raises no event.
    Client.Disconnect();
    Client.Poll(100);
    EXPECT_THAT(Seen, ElementsAre());
    EXPECT_FALSE(Client.Send(message));

    tcp::socket peer = Link();
    EXPECT_TRUE(Client.Send(message));
    EXPECT_TRUE(Client.Send(message));
    Client.Disconnect();
    Client.Disconnect();
    // The state changes at once, while the event waits for the next Poll.
    EXPECT_FALSE(Client.IsConnected());
    Client.Poll(100);
    EXPECT_THAT(Seen, ElementsAre("disconnected"));

    std::string received;
    asio::error_code end;
    // Reads until the client's side is closed, so both queued messages must have been sent before
    // that.
    asio::read(peer, asio::dynamic_buffer(received), end);
    EXPECT_EQ(received, "\0\0\0\2hi\0\0\0\2hi"s);
}

TEST_F(TcpClientTest, AFailedConnectEndsInADisconnect) {
    // Read before the close, as a closed listener has no endpoint to ask.
    const uint16_t port = Listener.local_endpoint().port();
    Listener.close();
    Client.Connect("127.0.0.1", port);
    PollUntil(1);
    EXPECT_THAT(Seen, ElementsAre("disconnected"));
}

TEST_F(TcpClientTest, AnOldLinksEventsNeverReachTheNewOne) {
    tcp::socket old = Link();
    asio::write(old, asio::buffer(Framed("stale")));
    // Neither the stale message nor this disconnect may show up later. Link would fail if its
    // first event were not "connected".
    Client.Disconnect();

    tcp::socket peer = Link();
    asio::write(peer, asio::buffer(Framed("fresh")));
    PollUntil(1);
    EXPECT_THAT(Seen, ElementsAre("fresh"));
}

TEST_F(TcpClientTest, AnImpossibleLengthEndsTheLink) {
    // The lengths are 0, 262145, which is one above the limit, and 4294967295.
    for (const std::string& header : {"\0\0\0\0"s, "\0\4\0\1"s, "\xff\xff\xff\xff"s}) {
        tcp::socket peer = Link();
        asio::write(peer, asio::buffer(header));
        PollUntil(1);
        EXPECT_THAT(Seen, ElementsAre("disconnected"));
    }
}

TEST_F(TcpClientTest, APeerThatStopsReadingLosesTheLink) {
    const tcp::socket peer = Link();
    const std::vector<uint8_t> message(MaxMessageSize);
    int accepted = 0;
    // The 400 messages would come to 100 MiB. Send must refuse before that, as the peer is open
    // but reads nothing.
    while (accepted < 400 && Client.Send(message))
        ++accepted;
    EXPECT_LT(accepted, 400);
    PollUntil(1);
    EXPECT_THAT(Seen, ElementsAre("disconnected"));
}

TEST_F(TcpClientTest, AFloodIsHeldBackAndNothingOfItIsLost) {
    tcp::socket peer = Link();
    const std::string frame = Framed(std::string(MaxMessageSize, 'x'));
    size_t sent = 0;
    // Stops once the socket has taken nothing for 200 ms, which means that the unpolled client no
    // longer reads.
    for (pollfd writable{peer.native_handle(), POLLOUT, 0}; sent < 400 * frame.size() && poll(&writable, 1, 200) > 0;) {
        // A send may take part of a frame, so the next one goes on from that place.
        const size_t offset = sent % frame.size();
        // A failed send returns -1, which must not be subtracted from the count.
        sent += std::max<ssize_t>(0, send(writable.fd, frame.data() + offset, frame.size() - offset, MSG_DONTWAIT));
    }
    EXPECT_LT(sent / frame.size(), 400u);
    // The division counts whole frames only, since one cut off at the end yields no event.
    PollUntil(sent / frame.size());
    EXPECT_TRUE(Client.IsConnected());
}

} // namespace
