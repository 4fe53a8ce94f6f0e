#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// One connection of a `TcpClient` and the thread that serves it. Both directions are bounded: a flood is left in the
/// system's buffers until the game catches up, and a peer that stops reading loses the link.
class TcpLink {
public:
    struct Notice {
        enum class Kind { Connected, Data, Disconnected };

        Kind What;
        std::vector<uint8_t> Data;
        std::string Problem; ///< Why the link ended, unless one side simply closed it.
    };

    TcpLink(const std::string& host, uint16_t port, size_t maxMessageSize);
    ~TcpLink();

    bool Send(std::span<const uint8_t> message);
    /// Leaves `Disconnected` as the only notice to come.
    void Close();
    std::optional<Notice> NextNotice();

private:
    struct State;
    std::shared_ptr<State> _state;
};

} // namespace Engine
