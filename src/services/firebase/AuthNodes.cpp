/*
 * Connects Firebase Auth to the board. FirebaseAuthNode takes the auth service when its ready port
 * fires and mirrors the user through a state listener, so a sign-in made by one of the task nodes
 * reaches the outputs by way of that listener. The task nodes fetch the service for each run and
 * keep nothing between runs.
 */
#include "services/firebase/AuthNodes.h"

#include "framework/debugger/Debugger.h"

namespace Integration::Firebase {

namespace Debugger = HVUtils::Debugger;

void FirebaseAuthNode::Describe(TypeBuilder<FirebaseAuthNode>& type) {
    type.Port("FirebaseReady", FirebaseReadyPort);
    type.Port("Logout", LogoutPort);
    type.Port("DeleteUser", DeleteUserPort);
    type.Field("UserId", &FirebaseAuthNode::UserId);
    type.Field("UserName", &FirebaseAuthNode::UserName);
}

// Until FirebaseReady has arrived _auth is unset, and the logout and delete ports do nothing.
// Unlisted port numbers are ignored.
void FirebaseAuthNode::OnPortActivated(const Board::Scope&, int port, const Value&) {
    if (port == FirebaseReadyPort)
        OnFirebaseReady();
    else if (port == LogoutPort)
        DoLogout();
    else if (port == DeleteUserPort)
        DoDeleteUser();
}

void FirebaseAuthNode::OnFirebaseReady() {
    // A repeated ready signal must drop the earlier listener first, or each change would be
    // handled twice.
    if (_auth)
        _auth->RemoveStateListener({this, &FirebaseAuthNode::AuthOnStateChanged});
    _auth = Sdk::Get<Sdk::IAuth>();
    if (_auth)
        _auth->AddStateListener({this, &FirebaseAuthNode::AuthOnStateChanged});
}

void FirebaseAuthNode::DoLogout() {
    // The outputs are not cleared here; AuthOnStateChanged does that once the service reports the
    // change.
    if (_auth)
        _auth->SignOut();
}

void FirebaseAuthNode::DoDeleteUser() {
    if (_auth && _auth->CurrentUser())
        _auth->DeleteUserAsync();
}

void FirebaseAuthNode::AuthOnStateChanged() {
    // No null test is needed, since the listener is added only after _auth is set.
    const std::optional<Sdk::User> current = _auth->CurrentUser();
    // When nobody is signed in a default user stands in, so the same lines below also clear the
    // outputs and the debugger entries.
    const Sdk::User user = current.value_or(Sdk::User());
    // The two outputs follow different conditions: a signed-in player without a display name turns
    // UserId on and UserName off.
    UserName.SetActive(Board::Scope::Global, !user.DisplayName.empty(), user.DisplayName);
    UserId.SetActive(Board::Scope::Global, current.has_value(), user.UserId);
    if (current)
        Log::Info("[Firebase] Logged in as {} ({})", user.UserId, user.DisplayName);
    else
        Log::Info("[Firebase] Logged out");

    Debugger::Display("Firebase/User/Id", user.UserId);
    Debugger::Display("Firebase/User/Diplay Name", user.DisplayName);
    // Left empty when signed out, because "false" would read as a signed-in account that is not
    // anonymous.
    Debugger::Display("Firebase/User/Is Anon", current ? ToText(user.IsAnonymous) : "");
    Debugger::Display("Firebase/User/Provider", user.ProviderId);
}

void FirebaseAuthAnonymousNode::Initialize() {
    Debugger::Display("Firebase/Login/Anonymously", {this, &FirebaseAuthAnonymousNode::StartTask});
}

Task<bool> FirebaseAuthAnonymousNode::Task() {
    // An exception from the sign-in skips the co_return, so true is given only after it has
    // completed.
    co_await Sdk::Get<Sdk::IAuth>()->SignInAnonymouslyAsync();
    co_return true;
}

Task<std::string> FirebaseAuthTokenNode::Task() {
    const Ref<Sdk::IAuth> auth = Sdk::Get<Sdk::IAuth>();
    // A token belongs to a user, so without one the task ends in an exception before any request
    // is made.
    if (!auth->CurrentUser())
        throw Exception("Firebase user is not Authorized");
    Log::Info("[Firebase] Requesting Auth Token");
    co_return co_await auth->RefreshTokenAsync();
}

void GameCenterFirebaseAuthNode::Initialize() {
    Debugger::Display("Firebase/Login/Game Center", {this, &GameCenterFirebaseAuthNode::StartTask});
}

Task<bool> GameCenterFirebaseAuthNode::Task() {
    const Ref<Sdk::IAuth> auth = Sdk::Get<Sdk::IAuth>();
    Log::Info("[GameCenterFirebaseAuth] GetCredentialAsync");
    Log::Info("[GameCenterFirebaseAuth] SignInWithCredentialAsync");
    // The awaits must stay in this order, as the second signs in with what the first fetched.
    const Sdk::Credential credential = co_await auth->GetGameCenterCredentialAsync();
    co_await auth->SignInWithCredentialAsync(credential);
    Log::Info("[GameCenterFirebaseAuth] Success");
    co_return true;
}

void GameCenterNode::Describe(TypeBuilder<GameCenterNode>& type) {
    type.Field("Active", &GameCenterNode::Active);
    type.Field("DisplayName", &GameCenterNode::DisplayName);
    type.Field("Alias", &GameCenterNode::Alias);
    type.Field("IsUnderage", &GameCenterNode::IsUnderage);
    type.Field("IsMultiplayerGamingRestricted", &GameCenterNode::IsMultiplayerGamingRestricted);
    type.Field("IsPersonalizedCommunicationRestricted", &GameCenterNode::IsPersonalizedCommunicationRestricted);
    type.Field("Error", &GameCenterNode::Error);
    type.Field("InProgress", &GameCenterNode::InProgress);
}

void GameCenterNode::OnPortActivated(const Board::Scope&, int port, const Value&) {
    // Other ports are ignored. The task started here waits one frame and touches no output.
    if (port == 0)
        InitGkLocalPlayer();
}

} // namespace Integration::Firebase
