/*
 * Drives the login handshake and message sending of Connection against an in-memory transport,
 * with simulated time instead of a network. The fixture opens a scene object holding both
 * components; LogIn starts a login that stays pending until the test raises transport events or
 * advances the clock. Outgoing bytes are read from Sent, incoming ones are injected through
 * MessageReceived, and the outcome is read from the task through FailureOf.
 */
#include "network/Connection.h"
#include "network/login/GameServerConnection.h"
#include "network/login/LoginException.h"
#include "protocol/Messages.h"
#include "protocol/messages/Login.h"
#include "protocol/messages/MatchActions.h"
#include "support/EngineTest.h"

using Login::LoginErrorCode;
using Network::Connection;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Connect does nothing, so a test decides when the connection comes up by calling Accept. Send
// records a copy even while IsUp is false, so an empty Sent means that Connection itself held the
// message back.
struct FakeTransport final : Component, Network::IClientConnection {
    bool IsConnected() const override { return IsUp; }
    void Connect(const std::string&) override {}
    void Close() override { IsUp = false; }

    bool Send(Protocol::ByteSegment data) override {
        Sent.emplace_back(data.begin(), data.end());
        return true;
    }

    // IsUp is set before the event is raised, because handlers of Connected may send at once and
    // Connection must already see the transport as up.
    void Accept() {
        IsUp = true;
        Connected.Raise();
    }

    bool IsUp = false;
    List<Bytes> Sent;
};

struct ConnectionTest : EngineTest {
    ConnectionTest() {
        Types().Add<Connection, FakeTransport>();
        Open("scene: { type: Template, Connection: {}, FakeTransport: {} }");
        Link = Connection::Instance();
        Transport = Link->GetComponent<FakeTransport>();
    }

    // The returned task is still pending here, as the fake transport never connects by itself.
    Task<Ref<Protocol::S2CHello>> LogIn() {
        const auto hello = MakeRef<Protocol::C2SHello>();
        hello->token = hello->version = hello->locale = "x";
        hello->device_uid = Protocol::DeviceId("device");
        return Login::GameServerConnection::ConnectToGameServer(Link, "tcp://localhost", hello, {});
    }

    // Gives the error code of a failed login. A login that is still running and one that succeeded
    // both give nullopt, so a test that must tell them apart checks IsDone as well.
    static std::optional<LoginErrorCode> FailureOf(const Task<Ref<Protocol::S2CHello>>& login) {
        try {
            if (login.IsDone())
                login.Result();
            return std::nullopt;
        } catch (const Login::LoginException& error) {
            return error.Code;
        }
    }

    Handle<Connection> Link;
    Handle<FakeTransport> Transport;
};

TEST_F(ConnectionTest, DropsWhatItCannotSendOrName) {
    Link->Send(Protocol::C2SGameReady{});
    EXPECT_TRUE(Transport->Sent.empty());
    // The id is a varint with the high group first: 0x8F gives 15, 0x7F gives 127, and 15 * 128 +
    // 127 = 2047. The final 0 is an empty body.
    Transport->MessageReceived.Raise(Bytes{0x8F, 0x7F, 0});
    EXPECT_EQ(Logged.Take("No such message type: 2047"), 1);
}

TEST_F(ConnectionTest, ARefusedLoginSentMarkerThenHelloAndLeavesNoHandlerBehind) {
    const auto login = LogIn();
    Transport->Accept();
    ASSERT_EQ(Transport->Sent.Count(), 2);
    EXPECT_EQ(std::string(Transport->Sent[0].begin(), Transport->Sent[0].end()), "!!VOLKEN");
    EXPECT_EQ(Transport->Sent[1][0], 22);

    Protocol::Builder builder(16);
    Transport->MessageReceived.Raise(
        Protocol::Messages::Encode(Protocol::S2CAuthError{.code = Protocol::AuthErrorCode::VERSION_MISMATCH}, builder));
    EXPECT_EQ(FailureOf(login), LoginErrorCode::GameServerVersionMismatch);
    EXPECT_FALSE(Link->IsConnected());
    // The login subscribes to these events while it runs. A handler left behind would react to the
    // next login on the same Connection.
    EXPECT_EQ(Link->Connected.Count() + Link->Disconnected.Count() + Link->MessageHandler.S2CHello.Count(), 0);
}

TEST_F(ConnectionTest, TenSecondsCoverTheConnectAndTheHelloTogether) {
    const auto login = LogIn();
    Advance(6);
    Transport->Accept();
    // 6 + 3.9 = 9.9 seconds is still inside the limit, and 0.2 more makes 10.1. Had the clock
    // restarted on Accept, the login would still be pending at the end.
    Advance(3.9);
    EXPECT_FALSE(login.IsDone());
    Advance(0.2);
    EXPECT_EQ(FailureOf(login), LoginErrorCode::GameServerDisconnected);
    EXPECT_FALSE(Link->IsConnected());
}

} // namespace
