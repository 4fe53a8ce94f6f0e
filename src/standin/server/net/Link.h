#pragma once

#include "protocol/Bytes.h"

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace Standin {

using Payload = std::vector<uint8_t>;

/// The server's end of a TCP connection that carries payloads, each behind its length. It has no thread and never
/// blocks. A peer that announces too long a payload, or stops reading, loses the link.
class Link {
public:
    static constexpr int MaxPayload = 262144;

    struct Socket;
    explicit Link(std::unique_ptr<Socket> socket);
    ~Link();

    /// The next whole payload, if one has arrived.
    std::optional<Payload> Receive();

    /// Queues a payload. It leaves with the first `Flush` at or after `due`, but never before an earlier one.
    void Send(Protocol::ByteSegment payload, double due = 0);
    void Flush(double now);

    void Close();
    bool IsOpen() const;

private:
    /// Reads until `_input` holds that many bytes; false while it does not.
    bool Fill(size_t count);

    std::unique_ptr<Socket> _socket;
    Payload _input;
    std::deque<std::pair<double, Payload>> _output;
    size_t _queuedBytes = 0;
};

/// Accepts links on a free port of the loopback interface. It must outlive them.
class Listener {
public:
    Listener();
    ~Listener();

    int Port() const;
    /// Null when nobody is waiting.
    std::unique_ptr<Link> Accept();

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace Standin
