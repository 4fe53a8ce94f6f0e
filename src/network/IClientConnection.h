#pragma once

#include "base/Event.h"
#include "protocol/Bytes.h"

namespace Network {

/// The transport under the game-server connection. It carries whole payloads.
class IClientConnection {
public:
    virtual ~IClientConnection() = default;

    virtual bool IsConnected() const = 0;

    /// Returns at once; the outcome arrives as `Connected` or `Disconnected`.
    virtual void Connect(const std::string& uri) = 0;

    /// Copies the payload. False when the transport refuses it.
    virtual bool Send(Protocol::ByteSegment data) = 0;

    virtual void Close() = 0;

    Event<> Connected;
    Event<> Disconnected;
    /// The bytes are valid during the call only.
    Event<Protocol::ByteSegment> MessageReceived;
};

} // namespace Network
