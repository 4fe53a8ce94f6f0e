#pragma once

#include "protocol/messages/Challenges.h"
#include "toolkit/ServerNodes.h"

namespace Data {
class ChallengesCollectionData;
}

/// The player's challenges. Only the daily ones are listed, but the weekly ones count as something to claim. One that
/// the meta lacks is left out altogether.
class PlayerChallengesNode final : public Board::SourceNode {
public:
    static void Describe(TypeBuilder<PlayerChallengesNode>& type);

    void PostInitialize() override;

    Handle<Data::ChallengesCollectionData> Challenges;
    Board::Output ChallengesUnlocked;
    Board::Output PlayerChallengesState;
    Board::Output AllChallengesClaimed;
    Board::Output HasChallengesToClaim;
    Board::Output NoChallengesToClaim;
    Board::Output NextDailyUpdateTimestamp;
    Board::Output Completed;
    Board::Output Required;
    Board::Output FinalRewardContent;
    Board::Output FinalRewardState;

private:
    void OnStatus(const Ref<Protocol::S2CChallengesStatus>& status);
};

using ChallengeRequestNode = Board::ValueNode<Ref<Protocol::ChallengeState>, Board::Mismatch::Ignore>;

class GetChallengeRewardNode final : public ChallengeRequestNode {
    void OnValue(const Board::Scope&, const Ref<Protocol::ChallengeState>& state) override;
};

/// Swaps a claimed challenge for a new one. The board shows an advertisement first.
class ServerReRollChallengeNode final : public ChallengeRequestNode {
    void OnValue(const Board::Scope&, const Ref<Protocol::ChallengeState>& state) override;
};

class ServerChallengesClaimFinalNode final : public Nodes::Server::RequestNode<Protocol::C2SChallengesClaimFinal> {};
