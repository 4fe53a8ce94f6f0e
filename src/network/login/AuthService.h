#pragma once

#include "engine/tasks/Task.h"

#include <string>

template <class T>
class TypeBuilder;

namespace Login {

struct AuthServer {
    std::string Name;
    std::string Url;
};

/// An auth service as data gives it.
struct AuthServerData {
    static void Describe(TypeBuilder<AuthServerData>& type);

    AuthServer ToAuthServer() const { return {Name, Url}; }
    std::string ToString() const { return Name; }
    bool operator==(const AuthServerData&) const = default;

    std::string Name;
    std::string Url;
};

/// The auth service that the application has chosen for this run. It stands for an entry in the data that has no URL.
AuthServerData& DefaultAuthServer();

struct AuthServerResult {
    /// The session token: never log it.
    std::string token;
    /// The game server's address.
    std::string server;
};

namespace AuthService {

/// Trades an identity token for a session. Fails with a `LoginException`, or with a `FormatError` when the reply is not
/// JSON.
Task<AuthServerResult> RequestAuthServer(AuthServer authServer, std::string accessToken, std::string version,
                                         CancellationToken cancellationToken);

/// Either field alone makes a reply valid.
bool AuthResultIsValid(const AuthServerResult& auth);

} // namespace AuthService
} // namespace Login
