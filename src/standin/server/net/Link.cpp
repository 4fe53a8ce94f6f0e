/*
 * Carries payloads over a non-blocking TCP socket, each behind a four-byte length, and accepts
 * such connections. Receive gathers one frame in _input, over several calls if need be; Send only
 * queues, and Flush writes what is due. Failures close the link instead of throwing, so callers
 * learn of them from IsOpen.
 */
#include "standin/server/net/Link.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

namespace Standin {

using asio::ip::tcp;

namespace {

constexpr size_t PrefixSize = 4;
constexpr size_t MaxQueuedBytes = 8 << 20;

} // namespace

struct Link::Socket : tcp::socket {
    explicit Socket(tcp::socket socket) : tcp::socket(std::move(socket)) {}
};

Link::Link(std::unique_ptr<Socket> socket) : _socket(std::move(socket)) {
    // Without no_delay the link is merely slower, so that error is ignored. A socket that could
    // block would stall the caller, so it is closed.
    asio::error_code error;
    _socket->set_option(tcp::no_delay(true), error);
    if (_socket->non_blocking(true, error))
        Close();
}

Link::~Link() = default;

std::optional<Payload> Link::Receive() {
    if (!Fill(PrefixSize))
        return std::nullopt;
    // The highest byte comes first: 0, 0, 1, 2 means 258.
    size_t length = 0;
    for (size_t i = 0; i < PrefixSize; ++i)
        length = length << 8 | _input[i];
    // Closing makes the next Fill fail, so a length beyond the limit never leads to an allocation.
    if (length > MaxPayload)
        Close();
    if (!Fill(PrefixSize + length))
        return std::nullopt;

    // Fill never reads past the frame, so clearing _input loses nothing of the next one. A length
    // of 0 gives an empty payload.
    Payload payload(_input.begin() + PrefixSize, _input.end());
    _input.clear();
    return payload;
}

// Makes one read at most. With 4 bytes held, 104 wanted and 60 arriving, _input grows to 104,
// shrinks to 64, and the result is false; the next call goes on from there.
bool Link::Fill(size_t count) {
    if (const size_t had = _input.size(); IsOpen() && had < count) {
        asio::error_code error;
        _input.resize(count);
        _input.resize(had + _socket->read_some(asio::buffer(_input) + had, error));
        if (error && error != asio::error::would_block)
            Close();
    }
    return IsOpen() && _input.size() >= count;
}

void Link::Send(Protocol::ByteSegment payload, double due) {
    Payload frame(PrefixSize + payload.size());
    for (size_t i = 0; i < PrefixSize; ++i)
        frame[i] = static_cast<uint8_t>(payload.size() >> 8 * (PrefixSize - 1 - i));
    std::ranges::copy(payload, frame.begin() + PrefixSize);
    _queuedBytes += frame.size();
    if (_queuedBytes > MaxQueuedBytes)
        Close();
    else
        _output.emplace_back(due, std::move(frame));
}

// Stops at the first frame that is not due, even if a later one is, which keeps the order of
// sending.
void Link::Flush(double now) {
    while (IsOpen() && !_output.empty() && _output.front().first <= now) {
        Payload& frame = _output.front().second;
        asio::error_code error;
        const size_t written = _socket->write_some(asio::buffer(frame), error);
        if (error == asio::error::would_block)
            return;
        if (error)
            return Close();
        _queuedBytes -= written;
        // After a partial write the rest stays at the front: 60 of 100 bytes written leave 40 to
        // send first.
        frame.erase(frame.begin(), frame.begin() + static_cast<ptrdiff_t>(written));
        if (frame.empty())
            _output.pop_front();
    }
}

void Link::Close() {
    asio::error_code ignored;
    _socket->shutdown(tcp::socket::shutdown_both, ignored);
    _socket->close(ignored);
}

bool Link::IsOpen() const {
    return _socket->is_open();
}

// The acceptor uses the context, so the context must be declared first. Port 0 lets the system
// choose.
struct Listener::State {
    asio::io_context Context;
    tcp::acceptor Acceptor{Context, {asio::ip::address_v4::loopback(), 0}, false};
};

Listener::Listener() : _state(std::make_unique<State>()) {
    _state->Acceptor.non_blocking(true);
}

Listener::~Listener() = default;

int Listener::Port() const {
    return _state->Acceptor.local_endpoint().port();
}

std::unique_ptr<Link> Listener::Accept() {
    asio::error_code error;
    tcp::socket socket = _state->Acceptor.accept(error);
    return error ? nullptr : std::make_unique<Link>(std::make_unique<Link::Socket>(std::move(socket)));
}

} // namespace Standin
