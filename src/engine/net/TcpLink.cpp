/*
 * Runs one TCP connection on its own thread and trades with the caller's thread through queues
 * under one mutex. Incoming messages pass from `ReadHeader` through `ReadBody` into `Notices`,
 * where `NextNotice` takes them. Outgoing ones are framed by `Send` into `Outgoing`, which `Write`
 * empties in batches. Calls from outside post their socket work to `Io`, so that only the link's
 * thread uses the socket.
 */
#include "engine/net/TcpLink.h"

#include "base/Format.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <deque>
#include <mutex>
#include <thread>

namespace Engine {
namespace {

using asio::ip::tcp;
using Kind = TcpLink::Notice::Kind;

// Applies to each direction by itself. The incoming count leaves out the headers, and either queue
// can pass the limit by the one message that reaches it.
constexpr size_t MaxQueuedBytes = 4 << 20;
// Bounds a flood of tiny messages: 10,000 of one byte each pause the reading long before the byte
// limit would.
constexpr size_t MaxQueuedNotices = 10'000;

} // namespace

// Co-owned by the `TcpLink` and its thread; whichever lets go last destroys it.
struct TcpLink::State {
    explicit State(size_t maxMessageSize) : MaxMessageSize(maxMessageSize) {}

    void Connect(const std::string& host, uint16_t port) {
        asio::error_code lookupError;
        // This lookup blocks, which holds up the link's thread alone.
        const auto endpoints = tcp::resolver(Io).resolve(host, std::to_string(port), lookupError);
        if (lookupError)
            return End(Format("Cannot find {}: {}", host, lookupError.message()));
        asio::async_connect(Socket, endpoints, [this, host, port](asio::error_code error, const tcp::endpoint&) {
            if (error)
                return End(Format("Cannot connect to {}:{}: {}", host, port, error.message()));
            Socket.set_option(tcp::no_delay(true), error);
            if (Report({Kind::Connected, {}, {}}))
                ReadHeader();
        });
    }

    void ReadHeader() {
        asio::async_read(Socket, asio::buffer(Header), [this](asio::error_code error, size_t) {
            if (error)
                return End(error == asio::error::eof ? "" : error.message());
            size_t length = 0;
            // The first byte weighs most: 0, 0, 1, 2 gives 1 * 256 + 2 = 258.
            for (const uint8_t byte : Header)
                length = length << 8 | byte;
            // Checked before `ReadBody` allocates, so a peer cannot make the buffer larger than
            // `MaxMessageSize`.
            if (length == 0 || length > MaxMessageSize) {
                return End(Format("The peer announced a message of {} bytes", length));
            }
            ReadBody(length);
        });
    }

    void ReadBody(size_t length) {
        // `Report` was given the previous buffer by move, so the size is set anew for each
        // message.
        Body.resize(length);
        asio::async_read(Socket, asio::buffer(Body), [this](asio::error_code error, size_t) {
            if (error)
                return End("The link broke inside a message: " + error.message());
            if (Report({Kind::Data, std::move(Body), {}}))
                ReadHeader();
        });
    }

    void Write() {
        // A filled buffer means that a write is under way. Its completion calls `Write` again, so
        // two writes never overlap and mix their bytes.
        if (!Writing.empty())
            return;
        {
            const std::scoped_lock lock(Mutex);
            // `Writing` is empty here, so the swap also empties `Outgoing`, which makes the next
            // `Send` post a new `Write`.
            Writing.swap(Outgoing);
        }
        if (Writing.empty())
            return;
        asio::async_write(Socket, asio::buffer(Writing), [this](asio::error_code error, size_t) {
            // The reader reports a broken link, after whatever the peer said before it left.
            if (error)
                return;
            // Reached only on success. After an error the buffer stays filled, and later calls of
            // `Write` return at once.
            Writing.clear();
            Write();
        });
    }

    /// Returns whether to read on.
    bool Report(Notice notice) {
        const std::scoped_lock lock(Mutex);
        // Keeps anything from following the final `Disconnected`.
        if (HasEnded)
            return false;
        QueuedBytes += notice.Data.size();
        Notices.push_back(std::move(notice));
        // While this is set no read is started, and `NextNotice` has to restart the reading.
        IsReadingPaused = IsBacklogged();
        return !IsReadingPaused;
    }

    void End(std::string problem) {
        const std::scoped_lock lock(Mutex);
        // The first reason wins, and `Disconnected` is queued once, behind the messages that
        // already arrived.
        if (std::exchange(HasEnded, true))
            return;
        Notices.push_back({Kind::Disconnected, {}, std::move(problem)});
        Io.stop();
    }

    bool IsBacklogged() const { return QueuedBytes >= MaxQueuedBytes || Notices.size() >= MaxQueuedNotices; }

    const size_t MaxMessageSize;
    // Declared before the socket, which is built on it and must be destroyed first.
    asio::io_context Io;

    // Of the link's thread only.
    tcp::socket Socket{Io};
    std::array<uint8_t, 4> Header{};
    std::vector<uint8_t> Body;
    std::vector<uint8_t> Writing;

    std::mutex Mutex; // Guards the rest.
    std::deque<Notice> Notices;
    std::vector<uint8_t> Outgoing;
    size_t QueuedBytes = 0;
    bool IsReadingPaused = false;
    bool HasEnded = false;
};

TcpLink::TcpLink(const std::string& host, uint16_t port, size_t maxMessageSize)
    : _state(std::make_shared<State>(maxMessageSize)) {
    // Detached, because a name lookup cannot be interrupted and must not hold up the game. The thread touches nothing
    // but the state that it co-owns.
    std::thread([state = _state, host, port] {
        // With reading paused and nothing to write, `Io` has no work and `run` would return. The
        // guard keeps it waiting until `stop`. After a failed lookup it is stopped already, and
        // `run` returns at once.
        const auto keepRunning = asio::make_work_guard(state->Io);
        state->Connect(host, port);
        state->Io.run();
        asio::error_code ignored;
        state->Socket.close(ignored);
    }).detach();
}

TcpLink::~TcpLink() {
    Close();
}

bool TcpLink::Send(std::span<const uint8_t> message) {
    std::unique_lock lock(_state->Mutex);
    if (_state->HasEnded)
        return false;
    std::vector<uint8_t>& outgoing = _state->Outgoing;
    if (outgoing.size() >= MaxQueuedBytes) {
        // `End` takes the same mutex, which is not recursive.
        lock.unlock();
        _state->End("The peer has stopped reading");
        return false;
    }
    // Only the first message in an empty queue posts a `Write`; those behind it leave in the same
    // batch. The plain pointer suffices, as handlers run only inside `run`, while the thread
    // co-owns the state.
    if (outgoing.empty())
        asio::post(_state->Io, [state = _state.get()] { state->Write(); });
    // The reverse of `ReadHeader`: a size of 258 becomes 0, 0, 1, 2.
    for (const int shift : {24, 16, 8, 0})
        outgoing.push_back(static_cast<uint8_t>(message.size() >> shift));
    outgoing.insert(outgoing.end(), message.begin(), message.end());
    return true;
}

void TcpLink::Close() {
    const std::scoped_lock lock(_state->Mutex);
    _state->HasEnded = true;
    // Drops the unread messages. As `HasEnded` is set under the same lock, the link's thread can
    // add nothing behind this notice.
    _state->Notices = {{Kind::Disconnected, {}, {}}};
    // Queued behind the writes, so that a message sent just before closing still leaves.
    asio::post(_state->Io, [state = _state.get()] { state->Io.stop(); });
}

std::optional<TcpLink::Notice> TcpLink::NextNotice() {
    const std::scoped_lock lock(_state->Mutex);
    if (_state->Notices.empty())
        return std::nullopt;
    Notice notice = std::move(_state->Notices.front());
    _state->Notices.pop_front();
    _state->QueuedBytes -= notice.Data.size();
    // Clearing the flag before posting starts the reading just once; two reads at a time would
    // share `Header`.
    if (_state->IsReadingPaused && !_state->IsBacklogged()) {
        _state->IsReadingPaused = false;
        asio::post(_state->Io, [state = _state.get()] { state->ReadHeader(); });
    }
    return notice;
}

} // namespace Engine
