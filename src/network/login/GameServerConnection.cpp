/*
 * Runs the handshake in two waits: one for the link to come up, one for the server's answer to the
 * hello. Each wait is a LinkWait, whose outcome is settled by the awaited event, a disconnect or a
 * cancellation, whichever comes first. ConnectToGameServer puts both under one time limit and
 * closes the link when they are cancelled.
 */
#include "network/login/GameServerConnection.h"

#include "network/Connection.h"
#include "network/login/LoginException.h"
#include "protocol/messages/Login.h"

namespace Login::GameServerConnection {

using Network::Connection;
using Protocol::C2SHello, Protocol::S2CAuthError, Protocol::S2CHello;

namespace {

constexpr float TimeoutSeconds = 10;

LoginErrorCode ErrorCodeOf(Protocol::AuthErrorCode code) {
    switch (code) {
    case Protocol::AuthErrorCode::UNAUTHORIZED:
        return LoginErrorCode::GameServerUnauthorized;
    case Protocol::AuthErrorCode::VERSION_MISMATCH:
        return LoginErrorCode::GameServerVersionMismatch;
    case Protocol::AuthErrorCode::TEMPORARY_DISABLED:
        return LoginErrorCode::GameServerProfileTemporaryDisabled;
    // Codes without a case of their own, including ones added later, become the general error.
    default:
        return LoginErrorCode::GameServerAuthError;
    }
}

/// One wait on the link, which a disconnect fails and the token cancels. Its subscriptions lapse with it.
template <class T>
struct LinkWait : Trackable {
    LinkWait(Connection& connection, const CancellationToken& token) {
        connection.Disconnected.Subscribe({this, &LinkWait::OnDisconnected});
        Registration = token.Register({this, &LinkWait::OnCancelled});
    }

    // The Try calls leave a settled outcome alone, so a disconnect that follows a refusal does not
    // replace the refusal's error.
    void OnDisconnected() { Outcome.TrySetError(LoginException(LoginErrorCode::GameServerDisconnected)); }
    void OnCancelled() { Outcome.TrySetCancelled(); }

    CompletionSource<T> Outcome;
    CancellationRegistration Registration;
};

} // namespace

Task<Ref<S2CHello>> ConnectToGameServer(Handle<Connection> connection, std::string gameServerHost,
                                        Ref<C2SHello> helloMessage, CancellationToken cancellationToken) {
    const CancellationSource timeout;
    // The limit covers both waits: if connecting takes 4 seconds, 6 are left for the hello.
    timeout.CancelAfter(TimeoutSeconds);
    const CancellationToken token = CancellationSource::Linked({timeout.Token(), cancellationToken}).Token();
    try {
        co_await Connect(connection, gameServerHost, token);
        connection->SendMagicHeader();
        // Awaited inside the try, so that a cancellation during the hello reaches the catch below
        // as well.
        co_return co_await SendAndReceiveHello(connection, helloMessage, token);
    } catch (const CancelledError&) {
        connection->Close();
        // The timeout has a source of its own so that it can be told apart here. It surfaces as a
        // login failure, while the caller's cancellation is passed on unchanged.
        if (timeout.IsCancelled())
            throw LoginException(LoginErrorCode::GameServerDisconnected);
        throw;
    }
}

Task<> Connect(Handle<Connection> connection, std::string host, CancellationToken cancellationToken) {
    LinkWait<void> wait(*connection, cancellationToken);
    // Subscribed before connecting, so that an outcome raised during the call is not missed. The
    // subscription belongs to the wait, which is why the lambda may hold a reference to it.
    connection->Connected.Subscribe({&wait, [&wait] { wait.Outcome.TrySetResult(); }});
    connection->Connect(host);
    co_await wait.Outcome.GetTask();
}

Task<Ref<S2CHello>> SendAndReceiveHello(Handle<Connection> connection, Ref<C2SHello> helloMessage,
                                        CancellationToken cancellationToken) {
    LinkWait<Ref<S2CHello>> wait(*connection, cancellationToken);
    const auto accept = [&wait](const Ref<S2CHello>& hello) { wait.Outcome.TrySetResult(hello); };
    const auto refuse = [&wait, connection](const Ref<S2CAuthError>& error) {
        // The login has reported its failure by the time that the link closes.
        wait.Outcome.TrySetError(LoginException(ErrorCodeOf(error->code)));
        connection->Close();
    };
    connection->MessageHandler.S2CHello.Subscribe({&wait, accept});
    connection->MessageHandler.S2CAuthError.Subscribe({&wait, refuse});
    // Sent only once both answers have a handler.
    connection->Send(*helloMessage);
    co_return co_await wait.Outcome.GetTask();
}

} // namespace Login::GameServerConnection
