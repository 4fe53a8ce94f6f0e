/*
 * Puts the test in the server's place below the client's connection. What the client sends is
 * decoded and kept in order by the transport, while a test raises incoming messages directly on
 * the connection's handler, so that no bytes pass on that way.
 */
#pragma once

#include "model/ModelTypes.h"
#include "network/Connection.h"
#include "protocol/Messages.h"
#include "support/BoardTest.h"

/// Nodes on a connection whose other end is the test.
class LinkedBoardTest : public BoardTest {
protected:
    struct Transport final : Component, Network::IClientConnection {
        bool IsConnected() const override { return IsUp; }
        void Connect(const std::string&) override {}
        void Close() override { Disconnected.Raise(); }

        bool Send(Protocol::ByteSegment data) override {
            Sent.push_back(Protocol::Messages::Decode(data));
            return true;
        }

        bool IsUp = true;
        List<Ref<Protocol::IMessage>> Sent;
    };

    LinkedBoardTest() {
        RegisterModelTypes(Types());
        const auto object = GameObject::Create("connection");
        Link = object->AddComponent<Transport>();
        object->AddComponent<Network::Connection>();
    }

    /// Returns `Trace()`.
    template <class Message>
    static std::string Receive(Message message) {
        Network::Connection::Instance()->MessageHandler.EventFor<Message>().Raise(MakeRef<Message>(message));
        return Trace();
    }

    /// The messages of one class among those sent.
    template <class Message>
    List<Message> Sent() const {
        List<Message> messages;
        // A handler made for this call sorts by class: each kept message is dispatched to it, and
        // only those of `Message` find a subscriber. The result keeps the order of sending, and
        // `Link->Sent` stays as it was.
        Protocol::MessageHandler handler;
        handler.EventFor<Message>().Subscribe([&](const Ref<Message>& message) { messages.push_back(*message); });
        for (const auto& message : Link->Sent)
            message->Dispatch(handler);
        return messages;
    }

    Handle<Transport> Link;
};
