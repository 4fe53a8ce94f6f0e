/*
 * Connects the challenge board to the server in both directions. PlayerChallengesNode listens for
 * status messages and spreads each one over its global outputs, after a single pass over the
 * challenges that works out the daily list and the claim flags. The request nodes go the other
 * way: each takes a challenge state and sends a message with its id.
 */
#include "meta/challenges/ServerChallengeNodes.h"

#include "model/catalogues/Challenges.h"

using namespace Nodes::Server;
using Board::Scope;
using Protocol::ChallengeState;

void PlayerChallengesNode::Describe(TypeBuilder<PlayerChallengesNode>& type) {
    type.Field("Challenges", &PlayerChallengesNode::Challenges).Required();
    type.Field("ChallengesUnlocked", &PlayerChallengesNode::ChallengesUnlocked);
    type.Field("PlayerChallengesState", &PlayerChallengesNode::PlayerChallengesState);
    type.Field("AllChallengesClaimed", &PlayerChallengesNode::AllChallengesClaimed);
    type.Field("HasChallengesToClaim", &PlayerChallengesNode::HasChallengesToClaim);
    type.Field("NoChallengesToClaim", &PlayerChallengesNode::NoChallengesToClaim);
    type.Field("NextDailyUpdateTimestamp", &PlayerChallengesNode::NextDailyUpdateTimestamp);
    type.Field("Completed", &PlayerChallengesNode::Completed);
    type.Field("Required", &PlayerChallengesNode::Required);
    type.Field("FinalRewardContent", &PlayerChallengesNode::FinalRewardContent);
    type.Field("FinalRewardState", &PlayerChallengesNode::FinalRewardState);
}

void PlayerChallengesNode::PostInitialize() {
    Listen(this, &PlayerChallengesNode::OnStatus);
}

void PlayerChallengesNode::OnStatus(const Ref<Protocol::S2CChallengesStatus>& status) {
    const auto daily = MakeRef<List<Ref<ChallengeState>>>();
    // Starts as true, so a status without any challenges reports all claimed and nothing to claim.
    bool allClaimed = true;
    bool canClaim = false;
    for (const Ref<ChallengeState>& state : *status->challenges) {
        const Ref<Protocol::ChallengeMeta> challenge = Challenges->GetById(state->meta_id)->Challenge;
        if (!challenge)
            continue;
        // Only the list is limited to daily challenges; the claim flags below take in the other
        // types too.
        if (challenge->type == Protocol::ChallengeType::DAILY)
            daily->push_back(state);
        // An unfinished challenge also counts as unclaimed. One at 3 of 5 clears allClaimed but
        // leaves canClaim alone; at 5 of 5 it sets canClaim as well.
        if (state->claim_status == Protocol::ChallengeStatus::NOT_CLAIMED) {
            allClaimed = false;
            canClaim |= state->value >= challenge->goal;
        }
    }

    ChallengesUnlocked.SetActive(Scope::Global, status->challenges_unlocked);
    PlayerChallengesState.ActivateGlobal(daily);
    AllChallengesClaimed.SetActive(Scope::Global, allClaimed);
    HasChallengesToClaim.SetActive(Scope::Global, canClaim);
    NoChallengesToClaim.SetActive(Scope::Global, !canClaim);
    NextDailyUpdateTimestamp.ActivateGlobal(status->challenges_expire);
    Completed.ActivateGlobal(status->n_completed);
    Required.ActivateGlobal(status->n_required);
    FinalRewardContent.ActivateGlobal(status->reward);
    FinalRewardState.ActivateGlobal(status->reward_state);
}

// Sends the state's own id; meta_id serves only to look up the catalogue entry.
void GetChallengeRewardNode::OnValue(const Scope&, const Ref<ChallengeState>& state) {
    SendToServer(Protocol::C2SClaimChallenge{.challenge = state->id});
}

void ServerReRollChallengeNode::OnValue(const Scope&, const Ref<ChallengeState>& state) {
    SendToServer(Protocol::C2SRollChallengeForAd{.challenge = state->id});
}
