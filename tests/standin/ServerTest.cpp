/*
 * Drives the server and a bare socket client in turn on one thread. Whatever is sent, and each
 * step of the clock, ends in Exchange, which polls the server and collects its frames in Received
 * until the link falls quiet. A login first fetches a token and the game address over HTTP, then
 * opens the game link and sends the marker ahead of the hello.
 */
#include "standin/ServerTest.h"

#include "engine/net/Json.h"
#include "engine/os/Folders.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Protocol;

namespace {

int ConnectTo(const std::string& address) {
    const auto port = static_cast<uint16_t>(std::stoi(address.substr(address.rfind(':') + 1)));
    const sockaddr_in peer{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const int link = socket(AF_INET, SOCK_STREAM, 0), on = 1;
    setsockopt(link, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    if (connect(link, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0) {
        close(link);
        throw Exception("Nobody listens at " + address);
    }
    return link;
}

} // namespace

std::string Inbox::Names() const {
    std::vector<std::string> names;
    for (const Standin::Payload& payload : Received)
        names.push_back(ToText(Messages::Decode(payload)->Type()).substr(std::strlen("S2C_")));
    return Strings::Join(names, " ");
}

ServerTest::ServerTest() : Server({Engine::DefaultDataDir(), StateDir.Path(), &TestClock}) {
    // Noon in the client's time zone, which the hello gives as UTC, so that no day, and no shop selection drawn anew at
    // six in the morning, turns in the middle of a test, whenever it runs.
    constexpr double NoonUtc = 1'780'315'200;
    TestClock.SetUnixTime(NoonUtc);
    Server.Seed(1);
}

ServerTest::~ServerTest() {
    Disconnect();
}

// Reads until the server closes the link. Poll is not called meanwhile, so the server has to
// answer this request without it, or recv would block for good.
std::string ServerTest::Authenticate(const std::string& identityToken) {
    const int link = ConnectTo(Server.AuthUrl());
    const std::string request =
        Format("POST /auth HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", identityToken.size(), identityToken);
    send(link, request.data(), request.size(), MSG_NOSIGNAL);
    std::string reply;
    char buffer[4096];
    for (ssize_t count; (count = recv(link, buffer, sizeof buffer, 0)) > 0;)
        reply.append(buffer, count);
    close(link);
    return reply;
}

C2SHello ServerTest::Connect(const std::string& identityToken) {
    const std::string reply = Authenticate(identityToken);
    const auto answer = Engine::JsonObject::Parse(reply.substr(reply.find('{')));
    Disconnect();
    Received.clear();
    _socket = ConnectTo(answer.GetString("server"));
    return {.token = answer.GetString("token"), .version = "60.0", .device_uid = DeviceId("device"), .locale = "en"};
}

void ServerTest::LogIn(const std::string& identityToken) {
    const C2SHello hello = Connect(identityToken);
    SendMarker();
    Ask(hello);
}

void ServerTest::SendMarker() {
    SendFrame(Standin::Payload{'!', '!', 'V', 'O', 'L', 'K', 'E', 'N'});
}

void ServerTest::SendFrame(ByteSegment payload) {
    // A frame is the payload's length in four bytes, highest first, and then the payload: the
    // eight-byte marker travels as 12 bytes.
    Standin::Payload frame(4 + payload.size());
    const uint32_t length = htonl(static_cast<uint32_t>(payload.size()));
    std::memcpy(frame.data(), &length, 4);
    std::ranges::copy(payload, frame.begin() + 4);
    SendBytes(frame);
}

void ServerTest::SendBytes(ByteSegment bytes) {
    // Without MSG_NOSIGNAL, writing to a link that the server has closed would raise SIGPIPE and
    // end the whole test program.
    send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    Exchange();
}

void ServerTest::Advance(double seconds) {
    // In steps short enough for the server to count them whole.
    constexpr double Step = 0.25;
    for (double left = seconds; left > 0; left -= Step) {
        TestClock.Advance(std::min(left, Step));
        Exchange();
    }
}

void ServerTest::Stall(double seconds) {
    TestClock.Advance(seconds);
    Exchange();
}

void ServerTest::Exchange() {
    // Loopback delivers at once as a rule; the quiet rounds cover a busy machine.
    for (int quietRounds = 0; quietRounds < 3; ++quietRounds) {
        Server.Poll();
        uint8_t buffer[65536];
        // Zero means no link or one closed by the server; errno counts only when recv returns -1.
        const ssize_t count = IsConnected() ? recv(_socket, buffer, sizeof buffer, MSG_DONTWAIT) : 0;
        if (count > 0) {
            _input.insert(_input.end(), buffer, buffer + count);
            quietRounds = 0;
        } else if (count == 0 || errno != EAGAIN) {
            Disconnect();
        } else {
            usleep(100);
        }
        for (uint32_t length; _input.size() >= 4;) {
            std::memcpy(&length, _input.data(), 4);
            if (_input.size() < 4 + ntohl(length))
                break;
            // The span points into _input, so the payload must be copied into Received before the
            // erase.
            SendPayload(std::span(_input).subspan(4, ntohl(length)));
            _input.erase(_input.begin(), _input.begin() + 4 + ntohl(length));
        }
        // Half a frame has arrived, so the wait goes on until the rest comes or the link closes.
        if (!_input.empty())
            quietRounds = 0;
    }
}

void ServerTest::Disconnect() {
    if (IsConnected())
        close(std::exchange(_socket, -1));
    // Leftover bytes would be taken for the length of the next link's first frame.
    _input.clear();
}
