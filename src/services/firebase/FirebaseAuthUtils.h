#pragma once

#include "services/sdk/Firebase.h"

namespace Integration::Firebase::FirebaseAuthUtils {

/// Asked once for each attempt, since a credential can be used only once.
using CredentialProvider = std::function<Task<Sdk::Credential>()>;

/// Links the credential to the current user, who so keeps their progress. When there is no user, or the link is
/// refused, it signs in with the credential instead.
Task<> TryLinkOrSignIn(CredentialProvider credentialProvider);

} // namespace Integration::Firebase::FirebaseAuthUtils
