/*
 * Keeps the signed-in user as an id and a provider in the preferences, beside one owner entry for
 * each provider that says whose account it is. Changes of user go through SetUser, which writes
 * the pair and schedules an announcement. Listeners get no argument, so they have to ask
 * CurrentUser, which reads the preferences afresh at each call.
 */
#include "standin/services/LocalAuth.h"

#include "engine/os/Identifiers.h"
#include "engine/os/Preferences.h"
#include "standin/services/LocalStore.h"

namespace Standin {
namespace {

namespace Preferences = Engine::Preferences;

constexpr std::string_view UserKey = "StandIn/User";
constexpr std::string_view ProviderKey = "StandIn/Provider";
constexpr std::string_view Anonymous = "anonymous";

/// Holds the id of the user to whom the device's account with that provider belongs.
std::string OwnerKey(const std::string& provider) {
    return "StandIn/Owner/" + provider;
}

std::string NewId() {
    return Engine::Md5Hex(Engine::NewGuid());
}

} // namespace

std::optional<Sdk::User> LocalAuth::CurrentUser() const {
    Sdk::User user{.UserId = Preferences::GetString(UserKey), .ProviderId = Preferences::GetString(ProviderKey)};
    user.IsAnonymous = user.ProviderId == Anonymous;
    if (!user.IsAnonymous)
        user.DisplayName = LocalPlayGames::PlayerName();
    // Signing out writes empty strings instead of deleting the keys, so an empty id is what means
    // that nobody is signed in.
    return user.UserId.empty() ? std::nullopt : std::optional(user);
}

void LocalAuth::AddStateListener(const Callback<>& handler) {
    _stateChanged.Subscribe(handler);
    // The newcomer learns the present state this way, in a later frame; listeners already
    // subscribed are told again as well.
    AnnounceSoon();
}

Task<> LocalAuth::SignInAnonymouslyAsync() {
    // A guest keeps the same id when this is called again, and nothing is announced.
    if (const auto user = CurrentUser(); !user || !user->IsAnonymous)
        SetUser(NewId(), Anonymous);
    co_return;
}

Task<Sdk::User> LocalAuth::SignInWithCredentialAsync(Sdk::Credential credential) {
    const auto guest = CurrentUser();
    const std::string firstOwner = guest && guest->IsAnonymous ? guest->UserId : NewId();
    // The stored owner wins over the guest. If guest "a1" opens an account without an owner, "a1"
    // becomes its owner and only the provider changes. If "b2" owns it already, the user becomes
    // "b2".
    const std::string id = Preferences::GetString(OwnerKey(credential.Provider), firstOwner);
    Preferences::SetString(OwnerKey(credential.Provider), id);
    SetUser(id, credential.Provider);
    co_return RequireUser();
}

Sdk::Credential LocalAuth::GetPlayGamesCredential(std::string serverAuthCode) {
    return {"play-games", std::move(serverAuthCode)};
}

Task<Sdk::Credential> LocalAuth::GetGameCenterCredentialAsync() {
    co_return Sdk::Credential{"game-center", NewId()};
}

Task<std::string> LocalAuth::RefreshTokenAsync() {
    co_return RequireUser().UserId + "." + NewId();
}

Task<> LocalAuth::LinkWithCredentialAsync(Sdk::Credential credential) {
    const std::string id = RequireUser().UserId;
    // The current id is the default, so an account without an owner passes and only a different
    // owner throws, before anything is written.
    if (Preferences::GetString(OwnerKey(credential.Provider), id) != id)
        throw Sdk::FirebaseException("The credential belongs to another user");
    Preferences::SetString(OwnerKey(credential.Provider), id);
    SetUser(id, credential.Provider);
    co_return;
}

Task<> LocalAuth::ReauthenticateAsync(Sdk::Credential credential) {
    // There is no default here, so an account without an owner throws too: RequireUser never
    // returns an empty id.
    if (Preferences::GetString(OwnerKey(credential.Provider)) != RequireUser().UserId)
        throw Sdk::FirebaseException("The credential is not this user's");
    co_return;
}

Task<> LocalAuth::DeleteUserAsync() {
    // This has to come before SignOut, which clears the provider that the key is built from.
    Preferences::DeleteKey(OwnerKey(RequireUser().ProviderId));
    SignOut();
    co_return;
}

Sdk::User LocalAuth::RequireUser() const {
    if (const auto user = CurrentUser())
        return *user;
    throw Sdk::FirebaseException("Nobody is signed in");
}

void LocalAuth::SetUser(const std::string& id, std::string_view provider) {
    Preferences::SetString(UserKey, id);
    Preferences::SetString(ProviderKey, provider);
    AnnounceSoon();
}

Task<> LocalAuth::AnnounceSoon() {
    if (std::exchange(_isAnnouncing, true))
        co_return;
    co_await NextFrame();
    // The flag is cleared before raising, so a listener that changes the user gets a further
    // announcement. Changes made while one is pending share it.
    _isAnnouncing = false;
    _stateChanged.Raise();
}

} // namespace Standin
