/*
 * Attaches a credential to the current Firebase user, and signs in with one when there is no user
 * or the attempt is refused. The provider is asked again for the fallback, so it must cope with
 * two runs in one call.
 */
#include "services/firebase/FirebaseAuthUtils.h"

#include "base/Log.h"

namespace Integration::Firebase::FirebaseAuthUtils {
namespace {

Task<> Link(Ref<Sdk::IAuth> auth, std::string currentProvider, CredentialProvider credentialProvider) {
    const Sdk::Credential credential = co_await credentialProvider();
    // Firebase refuses to link a provider that the user already has, so that case reauthenticates
    // instead.
    if (credential.Provider == currentProvider) {
        co_await auth->ReauthenticateAsync(credential);
        Log::Info("[FirebaseAuthUtils] Already signed in with this provider");
    } else {
        co_await auth->LinkWithCredentialAsync(credential);
        Log::Info("[FirebaseAuthUtils] Successfully linked");
    }
}

} // namespace

Task<> TryLinkOrSignIn(CredentialProvider credentialProvider) {
    const Ref<Sdk::IAuth> auth = Sdk::Get<Sdk::IAuth>();
    const std::optional<Sdk::User> user = auth->CurrentUser();
    std::string refusal;
    if (user) {
        Log::Info("[FirebaseAuthUtils] Trying to link to existing user...");
        // Only a FirebaseException leads to the fallback; other exceptions leave the function.
        try {
            co_await Link(auth, user->ProviderId, credentialProvider);
            co_return;
        } catch (const Sdk::FirebaseException& error) {
            // C++ does not allow co_await in a handler, so only the text is kept and the fallback
            // runs afterwards.
            refusal = DescribeException(error);
        }
    }

    const Sdk::Credential credential = co_await credentialProvider();
    if (user) {
        Log::Warning("[FirebaseAuthUtils] Failed to link: {0}", refusal);
        Log::Info("[FirebaseAuthUtils] Trying to sign in...");
    } else {
        Log::Info("[FirebaseAuthUtils] Not current user, signing in...");
    }
    co_await auth->SignInWithCredentialAsync(credential);
    Log::Info("[FirebaseAuthUtils] Successfully signed in");
}

} // namespace Integration::Firebase::FirebaseAuthUtils
