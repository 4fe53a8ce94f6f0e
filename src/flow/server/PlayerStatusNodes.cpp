/*
 * Copies the player's state from server messages to global outputs: cards, trophy road, currency,
 * cosmetics, leagues, rewards and unit upgrades. Most handlers forward fields as they are. The
 * exceptions are optional fields, a list reduced to a flag, and the upgrade node, which clears
 * itself first and compares two units.
 */
#include "flow/server/PlayerStatusNodes.h"

#include "model/cards/CollectionUnitUtils.h"
#include "protocol/messages/Collection.h"
#include "protocol/messages/Leaderboards.h"
#include "protocol/messages/Rewards.h"
#include "protocol/messages/Shop.h"

namespace Nodes::Server::inline S2C {

void ServerPlayerCollectionNode::Describe(TypeBuilder<ServerPlayerCollectionNode>& type) {
    type.Field("Cards", &ServerPlayerCollectionNode::Cards);
}

void ServerPlayerCollectionNode::OnMessage(const Protocol::S2CCollectionStatus& message) {
    Cards.ActivateGlobal(message.cards);
}

void ServerTrophyRoadStatusNode::Describe(TypeBuilder<ServerTrophyRoadStatusNode>& type) {
    type.Field("Crowns", &ServerTrophyRoadStatusNode::Crowns);
    type.Field("Claimed", &ServerTrophyRoadStatusNode::Claimed);
}

void ServerTrophyRoadStatusNode::OnMessage(const Protocol::S2CTrophyRoadStatus& message) {
    // Both outputs are refreshed by one message, Crowns first; a graph reacting to Crowns may
    // still see the former Claimed.
    Crowns.ActivateGlobal(message.crowns);
    Claimed.ActivateGlobal(message.claimed);
}

void ServerPlayerCurrencyNode::Describe(TypeBuilder<ServerPlayerCurrencyNode>& type) {
    type.Field("Currency", &ServerPlayerCurrencyNode::Currency);
    type.Field("PremiumCurrency", &ServerPlayerCurrencyNode::PremiumCurrency);
    type.Field("SeedsUpdateAt", &ServerPlayerCurrencyNode::SeedsUpdateAt);
}

void ServerPlayerCurrencyNode::OnMessage(const Protocol::S2CCurrencyStatus& message) {
    Currency.ActivateGlobal(message.gold);
    PremiumCurrency.ActivateGlobal(message.seeds);
    // The time of the next seeds can be missing from the message, unlike the two balances, so it
    // goes through SetIfPresent.
    SeedsUpdateAt.SetIfPresent(Board::Scope::Global, message.next_seeds_at);
}

void ServerPlayerUnitCosmeticsStatusNode::Describe(TypeBuilder<ServerPlayerUnitCosmeticsStatusNode>& type) {
    type.Field("Cosmetics", &ServerPlayerUnitCosmeticsStatusNode::Cosmetics);
}

void ServerPlayerUnitCosmeticsStatusNode::OnMessage(const Protocol::S2CUnitCosmeticsStatus& message) {
    Cosmetics.ActivateGlobal(message.unit_cosmetics);
}

void ServerLeagueStatusNode::Describe(TypeBuilder<ServerLeagueStatusNode>& type) {
    type.Field("CurrentLeagueStatus", &ServerLeagueStatusNode::CurrentLeagueStatus);
    type.Field("LastSeenLeagueStatus", &ServerLeagueStatusNode::LastSeenLeagueStatus);
}

void ServerLeagueStatusNode::OnMessage(const Protocol::S2CLeagueStatus& message) {
    // Either league may be missing, and each output is handled on its own: a message with a
    // current league but no last seen one affects the two differently.
    CurrentLeagueStatus.SetIfPresent(Board::Scope::Global, message.current_league);
    LastSeenLeagueStatus.SetIfPresent(Board::Scope::Global, message.last_seen_league);
}

void ServerHasUnclaimedRewardsNode::Describe(TypeBuilder<ServerHasUnclaimedRewardsNode>& type) {
    type.Field("HasUnclaimedRewards", &ServerHasUnclaimedRewardsNode::HasUnclaimedRewards);
}

void ServerHasUnclaimedRewardsNode::OnMessage(const Protocol::S2CUnclaimedRewardsStatus& message) {
    // Only the presence of rewards is published, not the list: three waiting rewards turn the flag
    // on, an empty list turns it off.
    HasUnclaimedRewards.SetActive(Board::Scope::Global, !message.rewards->empty());
}

void ServerUnitUpgradedNode::Describe(TypeBuilder<ServerUnitUpgradedNode>& type) {
    type.Field("OldUnit", &ServerUnitUpgradedNode::OldUnit);
    type.Field("NewUnit", &ServerUnitUpgradedNode::NewUnit);
    type.Field("IsNewTier", &ServerUnitUpgradedNode::IsNewTier);
}

void ServerUnitUpgradedNode::OnMessage(const Protocol::S2CUnitUpgraded& message) {
    // Clears the result of the previous upgrade. Without this, IsNewTier would stay on after a
    // later upgrade within one tier, because the code below only ever turns it on.
    DeactivateOutputs(Board::Scope::Global);
    OldUnit.ActivateGlobal(message.old_unit);
    NewUnit.ActivateGlobal(message.new_unit);
    // Strictly greater: going from tier 1 to tier 2 sets the flag, while an upgrade that stays in
    // tier 2 does not.
    if (CollectionUnitUtils::UpgradeTier(*message.new_unit) > CollectionUnitUtils::UpgradeTier(*message.old_unit))
        IsNewTier.ActivateGlobal();
}

} // namespace Nodes::Server::inline S2C
