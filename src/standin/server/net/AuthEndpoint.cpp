/*
 * Answers a POST to /auth on the loopback interface with a new session token and the game server's
 * address, or with the failure that the current fault asks for. Answer runs on the HTTP server's
 * threads and has Issue store a ticket, which Redeem later takes out; _mutex guards the tickets
 * between them.
 */
#include "standin/server/net/AuthEndpoint.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "engine/net/Json.h"
#include "engine/os/Identifiers.h"

#include <httplib.h>

namespace Standin {
namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr const char* JsonType = "application/json";
constexpr size_t MaxTokenSize = 8192;
constexpr size_t MaxTickets = 64;

} // namespace

AuthEndpoint::AuthEndpoint(int port, std::string gameServer, const std::atomic<LoginFault>& fault)
    : _gameServer(std::move(gameServer)), _fault(fault), _http(std::make_unique<httplib::Server>()) {
    _http->new_task_queue = [] { return new httplib::ThreadPool(2); };
    _http->set_payload_max_length(MaxTokenSize);
    // There are only two workers, so a connection gets one request and a silent client is cut off
    // after two seconds.
    _http->set_keep_alive_max_count(1).set_keep_alive_timeout(2).set_read_timeout(2).set_tcp_nodelay(true);
    // The library's own options would let two servers share a port.
    _http->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    _http->Post("/auth", [this](const httplib::Request& request, auto& response) { Answer(request.body, response); });

    // Binding before the thread starts makes the port known at once, and lets a failure throw
    // while there is no thread to join.
    _port = port == 0 ? _http->bind_to_any_port(Loopback) : _http->bind_to_port(Loopback, port) ? port : -1;
    if (_port < 0)
        throw Exception(Format("The auth endpoint cannot listen on port {}", port));
    _thread = std::thread([this] { _http->listen_after_bind(); });
    // Until it runs, it could not be stopped.
    while (!_http->is_running())
        std::this_thread::yield();
}

// Stopping makes the listening call return, so the join can finish. It must finish before the
// members go, as the handlers use the tickets and the mutex.
AuthEndpoint::~AuthEndpoint() {
    _http->stop();
    _thread.join();
}

void AuthEndpoint::Answer(const std::string& identityToken, httplib::Response& response) {
    // Read anew for each request, so a changed fault applies from the next one.
    switch (_fault) {
    case LoginFault::AuthErrorStatus:
        response.status = 503;
        return;
    case LoginFault::AuthOversizedReply:
        // This is 2 MiB of spaces.
        return response.set_content(std::string(2 << 20, ' '), JsonType);
    case LoginFault::AuthEmptyReply:
        return;
    case LoginFault::AuthBlankReply:
        return response.set_content("{}", JsonType);
    case LoginFault::AuthGarbledReply:
        return response.set_content("<html>", JsonType);
    default:
        break;
    }
    if (Strings::IsBlank(identityToken))
        response.status = 401;
    else
        response.set_content(
            Engine::JsonObject().Set("token", Issue(identityToken)).Set("server", _gameServer).ToString(), JsonType);
}

// The tokens abc.1 and abc.2 both belong to the user abc and so give the same profile key. A token
// without a dot counts as a whole.
std::string AuthEndpoint::Issue(const std::string& identityToken) {
    std::string token = Engine::NewGuid();
    // The local sign-in's tokens are a secret user id, a dot and something that changes.
    const std::string user = identityToken.substr(0, identityToken.find('.'));
    const std::scoped_lock lock(_mutex);
    _tickets.push_back({Engine::Md5Hex(token), Engine::Md5Hex(user)});
    // The 65th waiting ticket pushes out the oldest, whose token can then no longer be redeemed.
    if (_tickets.size() > MaxTickets)
        _tickets.pop_front();
    return token;
}

// Gives nothing for a token that is unknown, already used or pushed out by newer ones.
std::optional<std::string> AuthEndpoint::Redeem(std::string_view sessionToken) {
    const std::scoped_lock lock(_mutex);
    const auto ticket = std::ranges::find(_tickets, Engine::Md5Hex(sessionToken), &Ticket::TokenDigest);
    if (ticket == _tickets.end())
        return std::nullopt;
    std::string key = std::move(ticket->ProfileKey);
    _tickets.erase(ticket);
    return key;
}

} // namespace Standin
