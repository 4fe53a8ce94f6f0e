/*
 * Turns the state of one challenge into what its card shows. OnValue finds the catalogue entry by
 * the state's meta_id, sends the texts, prefab, reward and progress, and then switches the outputs
 * that tell the claim stage. ByDifficulty and CardFor choose among the values in the card
 * settings. The node stores nothing of its own between calls, so each state is worked out afresh.
 */
#include "meta/challenges/ChallengeDataNode.h"

#include "model/catalogues/Challenges.h"

using Protocol::ChallengeDifficulty;
using Protocol::ChallengeStatus;

namespace {

// Returns one of its arguments by reference, so the three values must outlive the use of the
// result. A difficulty other than EASY or HARD gets the normal value.
template <class T>
const T& ByDifficulty(const Protocol::ChallengeMeta& challenge, const T& easy, const T& normal, const T& hard) {
    if (challenge.difficulty == ChallengeDifficulty::EASY)
        return easy;
    return challenge.difficulty == ChallengeDifficulty::HARD ? hard : normal;
}

Handle<GameObject> CardFor(const Protocol::ChallengeState& state, const Protocol::ChallengeMeta& challenge,
                           const Data::ChallengeCardSettingsData& cards) {
    const bool isWeekly = challenge.type == Protocol::ChallengeType::WEEKLY;
    // The order of these tests is the priority: a battle pass challenge that can be rolled again
    // gets a re-roll card, and the battle pass card disregards type and difficulty.
    if (state.claim_status == ChallengeStatus::CLAIMED_AND_ROLL_AVAILABLE)
        return isWeekly ? cards.CardPrefabWeeklyReRoll : cards.CardPrefabDailyReRoll;
    if (state.is_battle_pass)
        return cards.CardPrefabBattlePass;
    if (isWeekly)
        return ByDifficulty(challenge, cards.CardPrefabWeeklyEasy, cards.CardPrefabWeeklyNormal,
                            cards.CardPrefabWeeklyHard);
    return ByDifficulty(challenge, cards.CardPrefabDailyEasy, cards.CardPrefabDailyNormal, cards.CardPrefabDailyHard);
}

} // namespace

void ChallengeDataNode::Describe(TypeBuilder<ChallengeDataNode>& type) {
    type.Port("ChallengeState", ChallengeStatePort);
    type.Field("ChallengesCollection", &ChallengeDataNode::ChallengesCollection).Required();
    type.Field("CardSettings", &ChallengeDataNode::CardSettings).Required();
    type.Field("CanBeClaimed", &ChallengeDataNode::CanBeClaimed);
    type.Field("CantBeClaimed", &ChallengeDataNode::CantBeClaimed);
    type.Field("CurrentProgressValue", &ChallengeDataNode::CurrentProgressValue);
    type.Field("TargetProgressValue", &ChallengeDataNode::TargetProgressValue);
    type.Field("NotClaimed", &ChallengeDataNode::NotClaimed);
    type.Field("Claimed", &ChallengeDataNode::Claimed);
    type.Field("ReRollAvailable", &ChallengeDataNode::ReRollAvailable);
    type.Field("LocalizedChallengeDifficulty", &ChallengeDataNode::LocalizedChallengeDifficulty);
    type.Field("Reward", &ChallengeDataNode::Reward);
    type.Field("LocalizedDescription", &ChallengeDataNode::LocalizedDescription);
    type.Field("Prefab", &ChallengeDataNode::Prefab);
}

void ChallengeDataNode::OnValue(const Board::Scope& scope, const Ref<Protocol::ChallengeState>& state) {
    const Handle<Data::ChallengeData> data = ChallengesCollection->GetById(state->meta_id);
    const Ref<Protocol::ChallengeMeta> challenge = data->Challenge;
    const Data::ChallengeCardSettingsData& cards = *CardSettings;
    const int goal = data->Goal();
    // Set before the description is sent below, and on the catalogue entry's own text, not on a
    // copy.
    data->LocalizedDescriptionReference.SetVariable("X", std::to_string(goal));

    LocalizedChallengeDifficulty.Activate(scope, ByDifficulty(*challenge, cards.DifficultyNameEasy,
                                                              cards.DifficultyNameNormal, cards.DifficultyNameHard));
    LocalizedDescription.Activate(scope, data->LocalizedDescriptionReference);
    Prefab.Activate(scope, CardFor(*state, *challenge, cards));
    Reward.Activate(scope, data->Reward());
    // Progress beyond the goal is cut off: a value of 7 with a goal of 5 is sent as 5.
    CurrentProgressValue.Activate(scope, std::min(state->value, goal));
    TargetProgressValue.Activate(scope, goal);

    const bool isOpen = state->claim_status == ChallengeStatus::NOT_CLAIMED;
    // A challenge that was claimed at 5 of 5 is no longer open, so it turns on CantBeClaimed and
    // Claimed together.
    const bool canClaim = isOpen && state->value >= goal;
    CanBeClaimed.SetActive(scope, canClaim);
    CantBeClaimed.SetActive(scope, !canClaim);
    Claimed.SetActive(scope, !isOpen);
    NotClaimed.SetActive(scope, isOpen);
    ReRollAvailable.SetActive(scope, state->claim_status == ChallengeStatus::CLAIMED_AND_ROLL_AVAILABLE);
}
