#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "base/Event.h"

namespace Engine {

/// Exchanges whole messages over TCP, each behind its length as four big-endian bytes. The socket is served by a
/// thread of its own; nothing here blocks, and events are raised only from `Poll`.
///
/// Every `Connect` ends in one `Disconnected`, whether it failed, the peer left or `Disconnect` was called, unless a
/// later `Connect` comes first: that one drops whatever the old link had not yet reported.
class TcpClient final : public Trackable {
public:
    explicit TcpClient(size_t maxMessageSize);
    ~TcpClient() override;

    void Connect(const std::string& host, uint16_t port);
    /// Does nothing on an idle link. Messages that were received but not yet polled are dropped.
    void Disconnect();
    /// From the raising of `Connected` to `Disconnect` or the raising of `Disconnected`.
    bool IsConnected() const { return _isConnected; }

    /// Copies and queues a message. False if there is no link or the message is empty or too large; also if the peer
    /// has long stopped reading, which ends the link.
    bool Send(std::span<const uint8_t> message);
    /// Raises at most `maxEvents` events, oldest first. What a handler throws is logged, and the poll goes on.
    void Poll(int maxEvents);

    Event<> Connected;
    /// The bytes are valid during the call only.
    Event<std::span<const uint8_t>> DataReceived;
    Event<> Disconnected;

private:
    size_t _maxMessageSize;
    std::unique_ptr<class TcpLink> _link;
    bool _isConnected = false;
};

} // namespace Engine
