#pragma once

#include "board/NodeBases.h"
#include "network/Connection.h"

// What the nodes that talk to the game server are made of.
namespace Nodes::Server {

/// While the link is down the message is dropped.
template <class Message>
void SendToServer(const Message& message) {
    Network::Connection::Instance()->Send(message);
}

/// Subscribes a handler to the message class that it takes. A second call changes nothing.
template <class Listener, class Owner, class Message>
void Listen(Listener* listener, void (Owner::*handler)(const Ref<Message>&)) {
    Network::Connection::Instance()->MessageHandler.EventFor<Message>().Resubscribe({listener, handler});
}

/// Publishes one class of message on its outputs.
template <class Message>
class MessageNode : public Board::SourceNode {
public:
    void Initialize() override { Listen(this, &MessageNode::Receive); }

protected:
    virtual void OnMessage(const Message& message) = 0;

private:
    void Receive(const Ref<Message>& message) { OnMessage(*message); }
};

/// Sends a message without fields for each activation.
template <class Message>
class RequestNode : public Board::ActionNode {
public:
    void OnPortActivated(const Board::Scope&, int, const Value&) override { SendToServer(Message{}); }
};

} // namespace Nodes::Server
