#pragma once

#include "toolkit/ServerNodes.h"

namespace Nodes::Server::inline S2C {

/// Pulses a list of `ClaimedReward` for every message that grants some. A match without one gives an empty entry.
class ServerRewardNode final : public Board::SourceNode {
public:
    static void Describe(TypeBuilder<ServerRewardNode>& type);

    void Initialize() override;

    Board::Output RewardsToClaim;

private:
    void OnPurchase(const Ref<Protocol::S2CShopItemPurchaseSuccess>& message);
    void OnClaimed(const Ref<Protocol::S2CClaimedUnclaimedRewards>& message);
    void OnChallengeClaimed(const Ref<Protocol::S2CChallengeClaimed>& message);
    void OnGameEnded(const Ref<Protocol::S2CGameEnded>& message);
};

} // namespace Nodes::Server::inline S2C
