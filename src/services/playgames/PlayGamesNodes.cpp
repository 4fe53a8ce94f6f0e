/*
 * Runs two Play Games flows for the board, both through the callbacks of PlayGamesServicesAndroid.
 * The first obtains a server auth code, exchanges it for a Firebase credential and signs in; the
 * second starts the library and publishes the player's name. Each holds InProgress on from the
 * request until its success or failure handler has run.
 */
#include "services/playgames/PlayGamesNodes.h"

#include "framework/debugger/Debugger.h"
#include "services/ServiceSettings.h"
#include "services/playgames/PlayGamesServicesAndroid.h"
#include "services/sdk/Firebase.h"

namespace Integration::PlayGames {

void PlayGamesFirebaseAuthNode::Describe(TypeBuilder<PlayGamesFirebaseAuthNode>& type) {
    type.Field("Success", &PlayGamesFirebaseAuthNode::Success);
    type.Field("InProgress", &PlayGamesFirebaseAuthNode::InProgress);
    type.Field("Error", &PlayGamesFirebaseAuthNode::Error);
}

void PlayGamesFirebaseAuthNode::Initialize() {
    // The debugger entry starts the same sign-in as an activation of the node.
    HVUtils::Debugger::Display("Firebase/Login/GPGS", {this, &PlayGamesFirebaseAuthNode::DoGooglePlayGameServicesAuth});
}

void PlayGamesFirebaseAuthNode::DoGooglePlayGameServicesAuth() {
    Log::Info("[PlayGamesFirebaseAuth] Obtaining GPGS Server Auth Code...");
    InProgress.ActivateGlobal();
    try {
        // The answer comes later through one of the two callbacks. An exception thrown by the call
        // itself is sent to OnFailure as well, so both kinds of failure finish alike.
        PlayGamesServicesAndroid::GetServerAuthCode(ServiceSettings::Current().PlayGamesWebClientId, false,
                                                    {this, &PlayGamesFirebaseAuthNode::OnServerAuthCode},
                                                    {this, &PlayGamesFirebaseAuthNode::OnFailure});
    } catch (const std::exception& error) {
        OnFailure(DescribeException(error));
    }
}

void PlayGamesFirebaseAuthNode::OnServerAuthCode(const std::string& code) {
    Log::Info("[PlayGamesFirebaseAuth] Received Server auth code");
    DoFirebaseAuth(code);
}

void PlayGamesFirebaseAuthNode::OnFailure(const std::string& failure) {
    Log::Error("[PlayGamesFirebaseAuth] Failed to GetServerAuthCode: {}", failure);
    Finish(Error);
}

// The code is taken by value because a coroutine can outlive the string that its caller's
// reference points to.
Task<> PlayGamesFirebaseAuthNode::DoFirebaseAuth(std::string code) {
    Log::Info("[PlayGamesFirebaseAuth] Signing in firebase using server auth code");
    try {
        const Ref<Sdk::IAuth> auth = Sdk::Get<Sdk::IAuth>();
        const Sdk::Credential credential = auth->GetPlayGamesCredential(code);
        co_await auth->SignInWithCredentialAsync(credential);
    } catch (const std::exception& error) {
        Log::Warning("[PlayGamesFirebaseAuth] Failed to authorize in firebase using GPGS: {0}",
                     DescribeException(error));
        Finish(Error);
        co_return;
    }
    Log::Info("[PlayGamesFirebaseAuth] Success");
    Finish(Success);
}

void PlayGamesFirebaseAuthNode::Finish(Board::Output& outcome) {
    // The outcome is a pulse, not a lasting state. InProgress goes off after it and outside the
    // guard, so listeners to the outcome still find it on.
    Log::Guard(this, [&] { outcome.ActivateAndDeactivateInstantGlobal(); });
    InProgress.DeactivateGlobal();
}

void PlayGamesServicesNode::Describe(TypeBuilder<PlayGamesServicesNode>& type) {
    type.Field("DisplayName", &PlayGamesServicesNode::DisplayName);
    type.Field("InProgress", &PlayGamesServicesNode::InProgress);
}

void PlayGamesServicesNode::InitializeGooglePlayGameServices() {
    // Comes before the player request and before InProgress, so an exception here leaves that
    // output untouched.
    PlayGamesServicesAndroid::Initialize();
    InProgress.ActivateGlobal();
    try {
        PlayGamesServicesAndroid::GetCurrentPlayer({this, &PlayGamesServicesNode::OnDisplayName},
                                                   {this, &PlayGamesServicesNode::OnFailure});
    } catch (const std::exception& error) {
        OnFailure(DescribeException(error));
    }
}

void PlayGamesServicesNode::OnDisplayName(const std::string& name) {
    DisplayName.ActivateGlobal(name);
    InProgress.DeactivateGlobal();
}

void PlayGamesServicesNode::OnFailure(const std::string& failure) {
    // There is no error output here: a failure is logged, and DisplayName stays as it was.
    Log::Warning("[PlayGamesServicesNode] Failed to GetCurrentPlayer: {}", failure);
    InProgress.DeactivateGlobal();
}

} // namespace Integration::PlayGames
