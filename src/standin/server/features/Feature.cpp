/*
 * Turns a reward into changes to the profile and a record of what the player got. Grant is the
 * hub: it adds the currencies, passes units to GrantUnit, opens lootboxes and adds the looks not
 * yet owned. It sends nothing itself, so a caller puts the record in its own answer or uses
 * GrantAndTell.
 */
#include "standin/server/features/Feature.h"

#include "protocol/messages/Rewards.h"

namespace Standin {

using namespace Protocol;

namespace {

/// Returns those that were not yet owned.
template <class Id>
Ref<List<Id>> AddMissing(List<Id>& owned, const List<Id>& granted) {
    List<Id> added;
    for (const Id& id : granted) {
        // Looks at the growing list, so an id granted twice in one reward is added and reported
        // once.
        if (!owned.Contains(id)) {
            owned.push_back(id);
            added.push_back(id);
        }
    }
    return Shared(std::move(added));
}

} // namespace

// The content has to be bound before the meta data, which is read from it; the order of the
// members in the class decides this.
Feature::Feature(Session& session)
    : _session(session), _profile(session.Profile()), _content(session.World().Content), _meta(_content.Meta),
      _dice(session.World().Dice) {}

Ref<ClaimedReward> Feature::Grant(const RewardContent& reward) {
    const Ref<ClaimedReward> claimed = ClaimedReward::WithEmptyLists();
    AddTo(_profile.gold, claimed->added_gold = reward.gold);
    AddTo(_profile.seeds, claimed->added_seeds = reward.seeds);
    AddTo(_profile.team_tokens, claimed->added_team_tokens = reward.team_tokens);
    for (const Ref<RewardUnit>& unit : *reward.units)
        claimed->new_units->push_back(GrantUnit(unit->base, unit->duplicates));
    // Lootboxes are opened on the spot, not stored. Their ids must be in the meta data, as the
    // result of the search is dereferenced.
    for (const LootboxMetaId id : *reward.lootboxes)
        claimed->new_lootboxes->push_back(Open(*FindBy(_meta.lootboxes, &LootboxMeta::id, id)));
    claimed->new_avatars = AddMissing(_profile.avatars, *reward.avatars);
    claimed->new_titles = AddMissing(_profile.titles, *reward.titles);
    claimed->new_banners = AddMissing(_profile.banners, *reward.banners);
    claimed->new_cosmetics = AddMissing(_profile.cosmetics, *reward.unit_cosmetics);
    return claimed;
}

void Feature::GrantAndTell(const List<Ref<RewardContent>>& rewards) {
    List<Ref<ClaimedReward>> claimed;
    for (const Ref<RewardContent>& reward : rewards)
        claimed.push_back(Grant(*reward));
    _session.Send(S2CClaimedUnclaimedRewards{.rewards = Shared(std::move(claimed))});
}

Ref<ClaimedRewardUnit> Feature::GrantUnit(UnitBase base, int duplicates) {
    // Has to be asked before CardFor supplies the card, or no unit would count as new.
    const bool isNew = !_profile.FindCard(base);
    AddTo(_profile.CardFor(base, _session.Now()).bronze, duplicates);
    return MakeRef<ClaimedRewardUnit>(
        ClaimedRewardUnit{.base = base, .duplicates = duplicates, .is_new_for_player = isNew});
}

Ref<LootboxReward> Feature::Open(const LootboxMeta& lootbox) {
    const LootboxItemMeta& item = *_dice.Pick(*lootbox.items);
    return MakeRef<LootboxReward>(
        LootboxReward{.appearances = lootbox.appearances,
                      .unit = GrantUnit(item.unit, _dice.Between(item.min_duplicates, item.max_duplicates))});
}

Ref<RewardContent> Feature::ContentOf(RewardMetaId reward) const {
    return FindBy(_meta.rewards, &RewardMeta::id, reward)->content;
}

bool Feature::IsUnlocked(TrophyRoadItemType step) const {
    const Ref<TrophyRoadItemMeta> item = FindBy(_meta.trophy_road_items, &TrophyRoadItemMeta::type, step);
    // A step that the trophy road lacks counts as unlocked. The answer follows the current crowns
    // and can turn false again, so a feature that must stay unlocked stores that itself, as
    // DailyRewards does.
    return !item || _profile.crowns >= item->required;
}

} // namespace Standin
