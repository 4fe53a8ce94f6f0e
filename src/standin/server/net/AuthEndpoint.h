#pragma once

#include "standin/server/LoginFault.h"

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace httplib {
class Server;
struct Response;
} // namespace httplib

namespace Standin {

/// The HTTP service that trades an identity token for a session token and the game server's address. It answers on
/// threads of its own, and keeps only digests of either token.
class AuthEndpoint {
public:
    /// Port 0 takes a free one. `fault` must outlive the endpoint.
    AuthEndpoint(int port, std::string gameServer, const std::atomic<LoginFault>& fault);
    ~AuthEndpoint();

    int Port() const { return _port; }

    /// The key of the profile that a session token was issued for, in hexadecimal digits. A token works once.
    std::optional<std::string> Redeem(std::string_view sessionToken);

private:
    struct Ticket {
        std::string TokenDigest;
        std::string ProfileKey;
    };

    void Answer(const std::string& identityToken, httplib::Response& response);
    std::string Issue(const std::string& identityToken);

    std::string _gameServer;
    const std::atomic<LoginFault>& _fault;
    std::mutex _mutex;
    std::deque<Ticket> _tickets;
    std::unique_ptr<httplib::Server> _http;
    int _port;
    std::thread _thread;
};

} // namespace Standin
