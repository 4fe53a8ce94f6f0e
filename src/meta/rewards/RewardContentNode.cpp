/*
 * Turns the contents of an offer into one sorted reward list and publishes that list along with
 * details picked from it. Input on the content port leads to OnValue, where Expand builds the
 * list. The outputs then read from the sorted result, so what counts as first depends on the
 * priorities in RewardPriorityVisitor. Only the team token output bypasses the list and takes its
 * number straight from the content.
 */
#include "meta/rewards/RewardContentNode.h"

#include "meta/rewards/RewardMeasures.h"
#include "model/units/UnitCollectionData.h"

namespace Nodes {

namespace {

/// A field of the first reward of its kind, or the absent value.
template <class Kind, class Field>
Value FirstOf(const RewardList& rewards, Field Kind::*field) {
    const Ref<Kind> reward = RewardContentNode::FindReward<Kind>(rewards);
    return reward ? Value((*reward).*field) : Value();
}

} // namespace

void RewardContentNode::Describe(TypeBuilder<RewardContentNode>& type) {
    type.Port("RewardContent", RewardContentPort);
    type.Field("UnitCollectionData", &RewardContentNode::UnitCollectionData).Required();
    type.Field("RewardContent", &RewardContentNode::RewardContent);
    type.Field("PriorRewordItem", &RewardContentNode::PriorRewordItem);
    type.Field("PriorRewardItemQuantity", &RewardContentNode::PriorRewardItemQuantity);
    type.Field("TeamTokens", &RewardContentNode::TeamTokens);
    type.Field("FirstUnit", &RewardContentNode::FirstUnit);
    type.Field("FirstAvatar", &RewardContentNode::FirstAvatar);
    type.Field("FirstBanner", &RewardContentNode::FirstBanner);
}

void RewardContentNode::OnPortActivated(const Board::Scope& scope, int port, const Value& arg) {
    if (port == RewardContentPort)
        ValueNode::OnPortActivated(scope, port, arg);
}

void RewardContentNode::OnValue(const Board::Scope& scope, const Ref<Protocol::RewardContent>& content) {
    // A target may activate this node again and refill the published list.
    const RewardList rewards = Expand(*content);
    *_rewards = rewards;

    const Ref<IReward> first = rewards.empty() ? nullptr : rewards.front();
    // An empty list gives quantity 0, which keeps PriorRewardItemQuantity off, as a quantity of 1
    // does.
    const int quantity = first ? RewardQuantityVisitor::QuantityOf(*first) : 0;
    RewardContent.SetActive(scope, !rewards.empty(), _rewards);
    PriorRewordItem.SetIfPresent(scope, first);
    PriorRewardItemQuantity.SetActive(scope, quantity > 1, quantity);
    TeamTokens.Activate(scope, content->team_tokens);
    // The list is in priority order, so a LEADER wins over other units that the offer names before
    // it.
    FirstUnit.SetIfPresent(scope, FirstOf(rewards, &RewardUnit::UnitData));
    FirstAvatar.SetIfPresent(scope, FirstOf(rewards, &RewardAvatar::AvatarMetaId));
    FirstBanner.SetIfPresent(scope, FirstOf(rewards, &RewardBanner::BannerMetaId));
}

RewardList RewardContentNode::Expand(const Protocol::RewardContent& content) const {
    RewardList rewards;
    AppendAmount<RewardSeeds>(rewards, content.seeds);

    for (const auto& unit : *content.units) {
        // A unit that the collection does not know is logged and left out; the others still go in.
        if (const auto model = UnitCollectionData->TryGetWithCosmetics(unit->base, *content.unit_cosmetics))
            rewards.push_back(MakeRef<RewardUnit>(false, model, unit->duplicates));
        else
            Log::Info("[{0}] Skipping unknown unit {1}", "RewardContentNode", unit);
    }

    // Folds equal ids into one reward with a count: ids 7, 3, 7 give an entry of 2 for 7 and an
    // entry of 1 for 3.
    OrderedMap<Protocol::LootboxMetaId, int> lootboxCounts;
    for (const Protocol::LootboxMetaId id : *content.lootboxes)
        ++lootboxCounts[id];
    for (const auto& [id, count] : lootboxCounts)
        rewards.push_back(MakeRef<UnclaimedRewardLootbox>(id, count));

    // These four kinds share priority 2, so the stable sort keeps them in the order of these
    // lines. Gold still ends up before team tokens, 10 against 15, although it is appended later.
    AppendEach<RewardAvatar>(rewards, *content.avatars);
    AppendEach<RewardBanner>(rewards, *content.banners);
    AppendEach<RewardUnitCosmetic>(rewards, *content.unit_cosmetics);
    AppendEach<RewardTitle>(rewards, *content.titles);
    AppendAmount<RewardTeamTokens>(rewards, content.team_tokens);
    AppendAmount<RewardGold>(rewards, content.gold);
    RewardPriorityVisitor::Sort(rewards);
    return rewards;
}

} // namespace Nodes
