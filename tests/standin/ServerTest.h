#pragma once

#include "protocol/AllMessages.h"
#include "standin/server/Server.h"
#include "standin/server/Session.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

/// Keeps the messages that it is sent.
class Inbox : public Standin::Peer {
public:
    void SendPayload(Protocol::ByteSegment payload) override { Received.emplace_back(payload.begin(), payload.end()); }

    template <class Message>
    List<Ref<Message>> All() const {
        List<Ref<Message>> all;
        for (const Standin::Payload& payload : Received) {
            Protocol::Reader reader(payload);
            if (Protocol::MessageType(reader.ReadVarInt()) == Protocol::Messages::PayloadToMessage(typeid(Message)))
                all.push_back(Message::ReadFrom(reader));
        }
        return all;
    }

    /// Throws when there is none. The message lives as long as the inbox, so a loop may run over its lists.
    template <class Message>
    Ref<Message> Last() {
        const Ref<Message> last = All<Message>().back();
        _handedOut.push_back(last.Shared());
        return last;
    }

    /// The ids of the messages, in order, with spaces between.
    std::string Names() const;

    List<Standin::Payload> Received;

private:
    std::vector<std::shared_ptr<void>> _handedOut;
};

/// The server on a manual clock, and a bare client that speaks to it through real sockets.
class ServerTest : public testing::Test, protected Inbox {
protected:
    ServerTest();
    ~ServerTest() override;

    /// The whole HTTP reply to an identity token.
    std::string Authenticate(const std::string& identityToken);
    /// Opens a link, and returns the hello that would log the user in.
    Protocol::C2SHello Connect(const std::string& identityToken = "ann.1");
    void LogIn(const std::string& identityToken = "ann.1");
    bool IsConnected() const { return _socket >= 0; }

    /// Each of these lets the server answer.
    template <class Message>
    void Ask(const Message& request) {
        SendFrame(Encode(request));
    }
    void SendFrame(Protocol::ByteSegment payload);
    void SendBytes(Protocol::ByteSegment bytes);
    void SendMarker();
    /// The server runs for that long.
    void Advance(double seconds);
    /// The process stands still for that long, then the server runs once.
    void Stall(double seconds);

    /// The reason with which the server refuses a request, if it does.
    template <class Message>
    std::optional<Protocol::ErrorCode> RefusalOf(const Message& request) {
        const int before = All<Protocol::S2CError>().Count();
        Ask(request);
        return All<Protocol::S2CError>().Count() > before ? std::optional(Last<Protocol::S2CError>()->reason)
                                                          : std::nullopt;
    }

    LogCapture Logged;
    TempDir StateDir;
    ManualClock TestClock;
    Standin::Server Server;

private:
    void Exchange();
    void Disconnect();

    int _socket = -1;
    Standin::Payload _input;
};
