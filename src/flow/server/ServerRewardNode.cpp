/*
 * Gathers four server messages that grant rewards into one output, so that a graph can present
 * them in the same way. Purchases and claimed rewards already come as lists; challenges and
 * matches bring a single reward, which is wrapped first.
 */
#include "flow/server/ServerRewardNode.h"

#include "protocol/messages/Challenges.h"
#include "protocol/messages/Match.h"
#include "protocol/messages/Rewards.h"
#include "protocol/messages/Shop.h"

namespace Nodes::Server::inline S2C {

namespace {

// Makes a list of one entry. A null reward is not dropped: the list still has size 1 with a null
// in it, so a reader must test the entry and not just the size.
auto ListOf(const Ref<Protocol::ClaimedReward>& reward) {
    return MakeRef<List<Ref<Protocol::ClaimedReward>>>(1, reward);
}

} // namespace

void ServerRewardNode::Describe(TypeBuilder<ServerRewardNode>& type) {
    type.Field("RewardsToClaim", &ServerRewardNode::RewardsToClaim);
}

void ServerRewardNode::Initialize() {
    Listen(this, &ServerRewardNode::OnPurchase);
    Listen(this, &ServerRewardNode::OnClaimed);
    Listen(this, &ServerRewardNode::OnChallengeClaimed);
    Listen(this, &ServerRewardNode::OnGameEnded);
}

void ServerRewardNode::OnPurchase(const Ref<Protocol::S2CShopItemPurchaseSuccess>& message) {
    RewardsToClaim.ActivateAndDeactivateInstantGlobal(message->claimed_rewards);
}

void ServerRewardNode::OnClaimed(const Ref<Protocol::S2CClaimedUnclaimedRewards>& message) {
    RewardsToClaim.ActivateAndDeactivateInstantGlobal(message->rewards);
}

void ServerRewardNode::OnChallengeClaimed(const Ref<Protocol::S2CChallengeClaimed>& message) {
    RewardsToClaim.ActivateAndDeactivateInstantGlobal(ListOf(message->claimed_reward));
}

void ServerRewardNode::OnGameEnded(const Ref<Protocol::S2CGameEnded>& message) {
    // The same message also feeds ServerGameEndedNode, which publishes the reward as a lasting
    // output instead of a pulse.
    RewardsToClaim.ActivateAndDeactivateInstantGlobal(ListOf(message->reward));
}

} // namespace Nodes::Server::inline S2C
