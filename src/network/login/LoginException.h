/*
 * Defines the failure codes of a login and the exception that carries one to the caller.
 */
#pragma once

#include "base/Format.h"

namespace Login {

NAMED_ENUM(LoginErrorCode, AuthServerConnectionError, AuthServerProtocolError, AuthServerDataProcessingError,
           AuthServerEmptyResponse, AuthServerInvalidResponse, GameServerDisconnected, GameServerAuthError,
           GameServerUnauthorized, GameServerVersionMismatch, GameServerProfileTemporaryDisabled);

/// Every failure that a login expects.
struct LoginException : Exception {
    explicit LoginException(LoginErrorCode code) : Exception(Format("LoginError {0}", code)), Code(code) {}

    // Kept beside the text so that a handler can branch on it without parsing the message.
    LoginErrorCode Code;
};

} // namespace Login
