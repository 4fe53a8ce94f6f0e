/*
 * Posts an identity token to the auth service and turns the reply into a session token and a game
 * server address. Failures are sorted in the order in which they can show: the HTTP result, an
 * empty body, the JSON, and finally a reply in which both fields are blank. Apart from a parse
 * error, each ends as a LoginException with its own code.
 */
#include "network/login/AuthService.h"

#include "base/Log.h"
#include "base/PerRun.h"
#include "base/Strings.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/net/Http.h"
#include "engine/net/Json.h"
#include "engine/os/Platform.h"
#include "network/login/LoginException.h"

namespace Login {

using namespace Engine;

namespace {

LoginErrorCode ErrorCodeOf(HttpResult result) {
    switch (result) {
    case HttpResult::ProtocolError:
        return LoginErrorCode::AuthServerProtocolError;
    case HttpResult::DataProcessingError:
        return LoginErrorCode::AuthServerDataProcessingError;
    // Whatever has no case of its own counts as a connection error.
    default:
        return LoginErrorCode::AuthServerConnectionError;
    }
}

} // namespace

AuthServerData& DefaultAuthServer() {
    // The local type gives PerRun an instantiation that code outside this function cannot name, so
    // the choice is reached through here only.
    struct Chosen : AuthServerData {};
    return PerRun<Chosen>();
}

void AuthServerData::Describe(TypeBuilder<AuthServerData>& type) {
    type.Field("Name", &AuthServerData::Name);
    type.Field("Url", &AuthServerData::Url);
}

// The parameters are taken by value and live in the coroutine, so the caller's strings need not
// outlast the wait.
Task<AuthServerResult> AuthService::RequestAuthServer(AuthServer authServer, std::string accessToken,
                                                      std::string version, CancellationToken cancellationToken) {
    const std::string platform = Strings::ToLower(Platform::Name());
    HttpRequest request{.Url = authServer.Url, .Body = accessToken, .TimeoutSeconds = 10, .RedirectLimit = 1};
    // An empty version drops all four headers, not just the first.
    if (!version.empty()) {
        request.Headers.emplace_back("x-meta-version", version);
        request.Headers.emplace_back("x-app-version", Platform::Version());
        request.Headers.emplace_back("x-build-guid", Platform::BuildId());
        request.Headers.emplace_back("x-platform", platform);
    }
    // The access token is left out of this line on purpose of secrecy: it is the request's body
    // and must stay out of the log.
    Log::Info(
        "[AuthService] Connecting to {} ({}) x-meta-version: {} x-app-version: {} x-build-guid: {} x-platform: {}",
        authServer.Name, authServer.Url, version, Platform::Version(), Platform::BuildId(), platform);

    const HttpResponse response = co_await Http::Post(request, cancellationToken);
    // The exception carries only a code, so the error text has to be logged before the throw.
    if (response.Result != HttpResult::Success) {
        Log::Warning("[AuthService] {}", response.Error);
        throw LoginException(ErrorCodeOf(response.Result));
    }
    if (response.Text.empty())
        throw LoginException(LoginErrorCode::AuthServerEmptyResponse);

    const JsonObject reply = JsonObject::Parse(response.Text);
    const AuthServerResult result{reply.GetString("token"), reply.GetString("server")};
    if (!AuthResultIsValid(result))
        throw LoginException(LoginErrorCode::AuthServerInvalidResponse);
    co_return result;
}

bool AuthService::AuthResultIsValid(const AuthServerResult& auth) {
    return !Strings::IsBlank(auth.token) || !Strings::IsBlank(auth.server);
}

} // namespace Login
