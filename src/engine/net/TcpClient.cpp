/*
 * Turns the notices of one `TcpLink` at a time into events on the thread that calls `Poll`.
 * `Connect` makes the link, and `Poll` drops it when it takes the `Disconnected` notice.
 */
#include "engine/net/TcpClient.h"

#include "base/Log.h"
#include "engine/net/TcpLink.h"

namespace Engine {

TcpClient::TcpClient(size_t maxMessageSize) : _maxMessageSize(maxMessageSize) {}

TcpClient::~TcpClient() = default;

void TcpClient::Connect(const std::string& host, uint16_t port) {
    _isConnected = false;
    _link = std::make_unique<TcpLink>(host, port, _maxMessageSize);
}

void TcpClient::Disconnect() {
    // Only the flag changes at once. The link stays, so that a later `Poll` can still fetch its
    // last notice.
    _isConnected = false;
    if (_link)
        _link->Close();
}

bool TcpClient::Send(std::span<const uint8_t> message) {
    if (message.empty() || message.size() > _maxMessageSize) {
        Log::Error("[TcpClient] Cannot send a message of {} bytes", message.size());
        return false;
    }
    // The flag is true only while there is a link, so it also guards the pointer.
    return _isConnected && _link->Send(message);
}

void TcpClient::Poll(int maxEvents) {
    // A handler may destroy this client, so the loop asks `self` before it touches a member again.
    const Lifetime self = GetLifetime();
    for (int i = 0; i < maxEvents && self.IsAlive() && _link; ++i) {
        const std::optional<TcpLink::Notice> notice = _link->NextNotice();
        if (!notice)
            return;
        Log::Guard(nullptr, [&] {
            switch (notice->What) {
            case TcpLink::Notice::Kind::Connected:
                _isConnected = true;
                return Connected.Raise();
            case TcpLink::Notice::Kind::Data:
                return DataReceived.Raise(notice->Data);
            case TcpLink::Notice::Kind::Disconnected:
                if (!notice->Problem.empty())
                    Log::Warning("[TcpClient] {}", notice->Problem);
                // Cleared before the event is raised, so that a handler can call `Connect` and
                // keep its new link.
                _isConnected = false;
                _link.reset();
                return Disconnected.Raise();
            }
        });
    }
}

} // namespace Engine
