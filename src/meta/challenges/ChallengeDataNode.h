/*
 * Declares the node that takes a challenge state on its single port and spreads it over many
 * outputs. The catalogue supplies the goal, reward and description, and the card settings supply
 * the prefabs and difficulty names, so both handles are required.
 */
#pragma once

#include "board/NodeBases.h"
#include "protocol/records/Challenges.h"

namespace Data {
class ChallengeCardSettingsData;
class ChallengesCollectionData;
} // namespace Data

/// What the card of one challenge shows. The description may name the goal as `{X}`.
class ChallengeDataNode final : public Board::ValueNode<Ref<Protocol::ChallengeState>, Board::Mismatch::Warn> {
public:
    static constexpr int ChallengeStatePort = 0;
    static void Describe(TypeBuilder<ChallengeDataNode>& type);

    Handle<Data::ChallengesCollectionData> ChallengesCollection;
    Handle<Data::ChallengeCardSettingsData> CardSettings;
    Board::Output CanBeClaimed;
    Board::Output CantBeClaimed;
    Board::Output CurrentProgressValue;
    Board::Output TargetProgressValue;
    Board::Output NotClaimed;
    Board::Output Claimed;
    Board::Output ReRollAvailable;
    Board::Output LocalizedChallengeDifficulty;
    Board::Output Reward;
    Board::Output LocalizedDescription;
    Board::Output Prefab;

private:
    // Claimed and NotClaimed are opposites, as are CanBeClaimed and CantBeClaimed; ReRollAvailable
    // comes on only together with Claimed.
    void OnValue(const Board::Scope& scope, const Ref<Protocol::ChallengeState>& state) override;
};
