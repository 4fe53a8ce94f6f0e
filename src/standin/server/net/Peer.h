#pragma once

#include "protocol/Messages.h"
#include "standin/server/net/Link.h"

namespace Standin {

/// Whoever messages are sent to.
class Peer {
public:
    virtual ~Peer() = default;

    template <class Message>
    void Send(const Message& message) {
        SendPayload(Encode(message));
    }

    virtual void SendPayload(Protocol::ByteSegment payload) = 0;

protected:
    /// Valid until the next message.
    template <class Message>
    Protocol::ByteSegment Encode(const Message& message) {
        return Protocol::Messages::Encode(message, _builder);
    }

private:
    Protocol::Builder _builder{Link::MaxPayload};
};

} // namespace Standin
