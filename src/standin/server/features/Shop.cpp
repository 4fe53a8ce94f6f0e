/*
 * Keeps a list of offers and sells from it. OnTick draws a new selection when the update is due,
 * then drops offers that no longer hold and clears cooldowns that have run out. PayForUpdate draws
 * one for gold without moving the time of the daily update. Purchase looks an offer up by its id,
 * takes the gold, grants the reward and then renews or erases the offer, and Report shows the
 * client what is left in _state.
 */
#include "protocol/messages/Shop.h"
#include "standin/server/features/Feature.h"

namespace Standin {
namespace {

using namespace Protocol;

constexpr int64_t Day = 24 * 3600;

/// The shop's standing items, and a selection that is drawn anew each day or for gold.
class Shop final : public Feature {
public:
    explicit Shop(Session& session) : Feature(session) {
        Handle(&Shop::Purchase);
        Handle(&Shop::PayForUpdate);
    }

    void OnTick() override {
        if (_state.next_update <= _session.Now()) {
            // Counted from now, so several missed days lead to one draw, not to one for each day.
            _state.next_update = NextUpdateTime();
            DrawSelection();
        }
        // Done on each tick, because the player may come by a unit or an avatar between draws.
        // ToInstance also relies on it, as it needs an item for each offer.
        _state.offers.RemoveAll([this](const Offer& offer) { return !IsStillGood(offer); });
        for (Offer& offer : _state.offers)
            if (offer.cooldown_until && *offer.cooldown_until <= _session.Now())
                offer.cooldown_until.reset();
    }

    void Report() override {
        const auto fill = [&](ShopItemInstance& item, int index) { item = ToInstance(_state.offers[index]); };
        _session.SendIfChanged(S2CShopStatus{.items = Reused(_items, _state.offers.Count(), fill),
                                             .next_update = _state.next_update,
                                             .update_cost = Settings().update_cost});
    }

private:
    struct Offer {
        /// Good for one purchase, so that a request that is sent twice buys once.
        WIRE_FIELD(0, ShopItemInstanceId, id);
        WIRE_FIELD(1, ShopItemMetaId, meta_id);
        // Stored with the offer, so that the player gets the very thing that was shown and not a
        // fresh draw.
        WIRE_FIELD(2, Ref<RewardContent>, reward);
        WIRE_FIELD(3, std::optional<int64_t>, cooldown_until);
    };

    struct State {
        WIRE_FIELD(0, List<Offer>, offers);
        WIRE_FIELD(1, int, last_offer_id);
        WIRE_FIELD(2, int64_t, next_update);
        WIRE_FIELD(3, List<ShopItemMetaId>, one_time_purchases);
    };

    // Standing items stay on offer after a purchase and through each draw. Offers of other items
    // are erased once bought.
    static bool IsStanding(const ShopItemMeta& item) {
        return item.behavior == ShopItemBehavior::DEFAULT || item.behavior == ShopItemBehavior::GARDEN_LOOTBOX;
    }

    static bool IsOneTime(const ShopItemMeta& item) {
        using enum ShopItemBehavior;
        return item.behavior == STARTER_PACK || item.behavior == CEPHEUS || item.behavior == OLD_PLAYERS_BONUS;
    }

    void Purchase(const C2SShopItemPurchase& request) {
        const auto offer = std::ranges::find(_state.offers, *request.instance_id, &Offer::id);
        // Both ids have to fit, so a request for an offer that has been replaced meanwhile is
        // refused.
        Require(offer != _state.offers.end() && offer->meta_id == *request.meta_id, ErrorCode::UNKNOWN_SHOP_ITEM);
        Require(!offer->cooldown_until, ErrorCode::SHOP_ITEM_CAN_NOT_BE_PURCHASED);
        const ShopItemMeta& item = *ItemOf(*offer);
        if (item.purchase_type == ShopItemPurchaseType::GOLD)
            Pay(item.price_gold);
        // Comes after Pay, so that nothing is handed out when the gold falls short, and before the
        // erase below, which would take the reward away with the offer.
        const Ref<ClaimedReward> claimed = Grant(*offer->reward);

        // Erasing the offer alone would let the item return with the next draw. DrawReward looks
        // the id up here and then offers nothing.
        if (IsOneTime(item))
            _state.one_time_purchases.push_back(item.id);
        if (IsStanding(item)) {
            offer->id = NextOfferId();
            if (item.cooldown_seconds)
                offer->cooldown_until = _session.Now() + *item.cooldown_seconds;
        } else {
            // The iterator is invalid from here on, so the reply uses only claimed.
            _state.offers.erase(offer);
        }
        _session.Send(S2CShopItemPurchaseSuccess{.claimed_rewards = Shared(List<Ref<ClaimedReward>>{claimed})});
    }

    void PayForUpdate(const C2SShopUpdate&) {
        Pay(Settings().update_cost);
        DrawSelection();
    }

    void Pay(int gold) {
        Require(_profile.gold >= gold, ErrorCode::NOT_ENOUGH_GOLD);
        AddTo(_profile.gold, -gold);
    }

    /// Standing offers stay as they are, with their cooldowns.
    void DrawSelection() {
        // Offers whose item no longer exists go as well. That test has to come first, because
        // IsStanding needs an item.
        _state.offers.RemoveAll([this](const Offer& offer) { return !ItemOf(offer) || !IsStanding(*ItemOf(offer)); });
        for (const Ref<ShopItemMeta>& item : *_meta.shop_items) {
            // Standing offers have survived the step above and would otherwise be listed twice.
            if (std::ranges::count(_state.offers, *item->id, &Offer::meta_id) > 0)
                continue;
            if (const Ref<RewardContent> reward = DrawReward(*item))
                _state.offers.push_back({.id = NextOfferId(), .meta_id = item->id, .reward = reward});
        }
    }

    /// Empty when there is nothing left to offer.
    Ref<RewardContent> DrawReward(const ShopItemMeta& item) {
        const ProfileSettings& cosmetics = *_meta.profile_settings;
        switch (item.behavior) {
        case ShopItemBehavior::DISABLED:
            return nullptr;
        case ShopItemBehavior::NEW_UNIT:
            return DrawUnit(*Settings().new_units_pool, false, 1);
        case ShopItemBehavior::UNIT_DUPLICATES:
            return DrawUnit(_content.BasesOf(UnitType::BASIC), true, Settings().n_duplicates);
        case ShopItemBehavior::RANDOM_AVATAR:
            return DrawCosmetic(&RewardContent::avatars, *cosmetics.all_avatars, _profile.avatars,
                                *cosmetics.exclude_avatars_from_shop);
        case ShopItemBehavior::RANDOM_BANNER:
            return DrawCosmetic(&RewardContent::banners, *cosmetics.all_banners, _profile.banners,
                                *cosmetics.exclude_banners_from_shop);
        default:
            // Only one-time items ever enter this list, so standing items get their fixed reward
            // each time.
            return _state.one_time_purchases.Contains(item.id) ? nullptr : item.reward;
        }
    }

    // Picks one unit from the bases that the player owns or, with owned false, from those still
    // missing. If the player has A but not B, owned true leaves A and owned false leaves B. The
    // list is taken by value, so removing entries does not change the caller's pool.
    Ref<RewardContent> DrawUnit(List<UnitBase> bases, bool owned, int duplicates) {
        bases.RemoveAll([&](UnitBase base) { return !!_profile.FindCard(base) != owned; });
        // Offers added earlier in the same draw count too, so two items that draw from one pool do
        // not show the same unit.
        for (const Offer& offer : _state.offers)
            for (const Ref<RewardUnit>& unit : *offer.reward->units)
                bases.Remove(unit->base);
        if (bases.empty())
            return nullptr;
        const Ref<RewardContent> reward = RewardContent::WithEmptyLists();
        reward->units->push_back(MakeRef<RewardUnit>(RewardUnit{.base = _dice.Pick(bases), .duplicates = duplicates}));
        return reward;
    }

    // Picks one avatar or banner that the player lacks, that is not excluded and that no other
    // offer shows. The member pointer kind names the list of the reward that is both searched in
    // the present offers and filled in the new one.
    template <class Id>
    Ref<RewardContent> DrawCosmetic(Ref<List<Id>> RewardContent::*kind, List<Id> ids, const List<Id>& owned,
                                    const List<Id>& excluded) {
        ids.RemoveAll([&](const Id& id) { return owned.Contains(id) || excluded.Contains(id); });
        for (const Offer& offer : _state.offers)
            for (const Id& id : *((*offer.reward).*kind))
                ids.Remove(id);
        if (ids.empty())
            return nullptr;
        const Ref<RewardContent> reward = RewardContent::WithEmptyLists();
        ((*reward).*kind)->push_back(_dice.Pick(ids));
        return reward;
    }

    /// Not once its time is up, or the player has come by the same thing in another way.
    bool IsStillGood(const Offer& offer) const {
        const Ref<ShopItemMeta> item = ItemOf(offer);
        // A limit of 0 means none. Otherwise the offer ends at the very second of the limit.
        if (!item || (item->time_limit_seconds > 0 && TimeLimitOf(*item) <= _session.Now()))
            return false;
        switch (item->behavior) {
        case ShopItemBehavior::NEW_UNIT:
        case ShopItemBehavior::CEPHEUS:
            // Needs at least one unit in the reward. DrawUnit puts one there, and for CEPHEUS the
            // configured reward has to contain it.
            return !_profile.FindCard(offer.reward->units->front()->base);
        case ShopItemBehavior::RANDOM_AVATAR:
            return !_profile.avatars.Contains(offer.reward->avatars->front());
        case ShopItemBehavior::RANDOM_BANNER:
            return !_profile.banners.Contains(offer.reward->banners->front());
        default:
            return true;
        }
    }

    ShopItemInstance ToInstance(const Offer& offer) const {
        const ShopItemMeta& item = *ItemOf(offer);
        return ShopItemInstance{
            .id = offer.id,
            .meta_id = item.id,
            .name = item.name,
            .group = item.group,
            .reward = offer.reward,
            .order = item.order,
            .purchase_type = item.purchase_type,
            .price_gold = item.price_gold,
            .time_limit_until = item.time_limit_seconds > 0 ? std::optional(TimeLimitOf(item)) : std::nullopt,
            .cooldown_until = offer.cooldown_until,
            .discount_percentage = item.discount_percentage,
            .bonus_label = item.bonus_label,
            .prefab = item.prefab,
            .show_new_label = item.behavior == ShopItemBehavior::NEW_UNIT,
            .art = item.art,
            .one_time_purchase = IsOneTime(item),
            .click_behavior = item.click_behavior,
            .description = item.description,
        };
    }

    /// The next time that the player's clock shows the hour of the update.
    int64_t NextUpdateTime() const {
        const HourMinute& at = *Settings().update_at;
        const int64_t sinceUpdate = _session.Now() + _session.UtcOffset() - (at.hour * 60 + at.minute) * 60;
        // With the update at 6:00 and a local time of 5:00, the last update was 82800 seconds ago,
        // so the next is 86400 - 82800 = 3600 seconds away. At exactly 6:00 the result is a full
        // day ahead, never now. The second remainder keeps the value from 0 to Day - 1 even if
        // sinceUpdate is negative.
        return _session.Now() + Day - (sinceUpdate % Day + Day) % Day;
    }

    // Runs from the day the player joined, so each player has a deadline of their own.
    int64_t TimeLimitOf(const ShopItemMeta& item) const { return _profile.joined + item.time_limit_seconds; }
    // The counter goes on through draws and purchases, so an old request cannot hit a newer offer
    // by its id.
    ShopItemInstanceId NextOfferId() { return ShopItemInstanceId(++_state.last_offer_id); }
    const ShopSettings& Settings() const { return *_meta.shop_settings; }

    Ref<ShopItemMeta> ItemOf(const Offer& offer) const {
        return FindBy(_meta.shop_items, &ShopItemMeta::id, Required<ShopItemMetaId>(offer.meta_id));
    }

    State& _state = Saved<State>("shop");
    Ref<List<Ref<ShopItemInstance>>> _items;
};

} // namespace

std::unique_ptr<Feature> MakeShop(Session& session) {
    return std::make_unique<Shop>(session);
}

} // namespace Standin
