#pragma once

#include "base/Enum.h"

namespace Standin {

/// A way for logins to fail, on a test's request. For an auth service that cannot be reached, stop the server.
/// `Disconnect` closes the link on the hello, `DropLinks` as soon as it is accepted.
NAMED_ENUM(LoginFault, None, AuthErrorStatus, AuthOversizedReply, AuthEmptyReply, AuthBlankReply, AuthGarbledReply,
           Disconnect, DropLinks, Silence, Unauthorized, VersionMismatch, AuthFailed, TemporarilyDisabled);

} // namespace Standin
