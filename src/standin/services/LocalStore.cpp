/*
 * Plays the review flow and the player account. Each request waits for Latency and then either
 * fails as rigged or succeeds; the account requests share Answer, which calls exactly one of the
 * two listeners.
 */
#include "standin/services/LocalStore.h"

#include "engine/os/Identifiers.h"
#include "engine/text/Localization.h"
#include "standin/services/LocalDialogNode.h"

namespace Standin {

using enum Sdk::ReviewErrorCode;

Task<Sdk::ReviewRequest> LocalReviews::RequestReviewFlow() {
    co_await Latency();
    co_return Sdk::ReviewRequest{.Error = Rigging.Fails ? PlayStoreNotFound : NoError};
}

Task<Sdk::ReviewLaunch> LocalReviews::LaunchReviewFlow(std::string) {
    co_await Latency();
    if (Rigging.Fails)
        co_return Sdk::ReviewLaunch{.Error = ErrorLaunchingFlow};
    // The answer is dropped on purpose: accepting and declining both count as a successful launch.
    co_await LocalDialogNode::Ask(LocalDialog::Review);
    co_return Sdk::ReviewLaunch{.IsSuccessful = true};
}

std::string LocalPlayGames::PlayerName() {
    const Handle<Engine::StringTable> texts = Engine::StringTable::Find("LocalServices");
    // The name falls back when either the table or the text is absent. LocalAuth shows the same
    // name for users who are not anonymous.
    return texts && texts->FindText("player-name") ? texts->Text("player-name") : "Local player";
}

void LocalPlayGames::RequestServerSideAccess(Sdk::Activity, const std::string&, bool,
                                             Sdk::Listener<std::string> serverAuthCode,
                                             Sdk::Listener<std::string> failure) {
    // The code differs at each call, yet leads to the same account, since LocalAuth looks only at
    // the credential's provider.
    Answer(Engine::NewGuid(), std::move(serverAuthCode), std::move(failure));
}

void LocalPlayGames::GetCurrentPlayer(Sdk::Activity, Sdk::Listener<std::string> displayName,
                                      Sdk::Listener<std::string> failure) {
    Answer(PlayerName(), std::move(displayName), std::move(failure));
}

Task<> LocalPlayGames::Answer(std::string text, Sdk::Listener<std::string> success,
                              Sdk::Listener<std::string> failure) {
    co_await Latency();
    // Rigging is read after the wait, so a test can still choose the outcome while the answer
    // stalls.
    if (Rigging.Fails)
        Tell(failure, "The player is not signed in");
    else
        Tell(success, text);
}

} // namespace Standin
