/*
 * Trades several copies of a card's tier for one of the next tier up, and drops cards that no
 * longer count. Upgrade changes the profile's own card and answers at once, while the full lists
 * go out through Report.
 */
#include "protocol/messages/Collection.h"
#include "standin/server/features/Feature.h"

namespace Standin {
namespace {

using namespace Protocol;

/// Cards, their upgrades and their cosmetics.
class Collection final : public Feature {
public:
    explicit Collection(Session& session) : Feature(session) { Handle(&Collection::Upgrade); }

    void OnTick() override {
        // Upgrade depends on this: it uses the unit found for a card without a null check.
        _profile.cards.RemoveAll(
            [&](const auto& card) { return LevelOf(*card) == 0 || !_content.FindUnit(card->base); });
    }

    void Report() override {
        _session.SendIfChanged(S2CUnitCosmeticsStatus{.unit_cosmetics = Reused(_cosmetics, _profile.cosmetics)});
        _session.SendIfChanged(S2CCollectionStatus{.cards = Reused(_cards, _profile.cards)});
    }

private:
    void Upgrade(const C2SUpgradeUnit& request) {
        const Ref<CollectionUnit> card = _profile.FindCard(request.unit);
        if (!card || card->diamond > 0 || _content.FindUnit(card->base)->Kind.type != UnitType::BASIC)
            return;
        // The card is changed in place, so the old counts have to be copied first. The highest
        // tier that can be paid for wins, and one request makes one step at most.
        const Ref<CollectionUnit> before = MakeRef<CollectionUnit>(*card);
        const InfusionSettings& price = *_meta.infusion_settings;
        if (Infuse(card->gold, card->diamond, price.units_required_for_t3) ||
            Infuse(card->silver, card->gold, price.units_required_for_t2) ||
            Infuse(card->bronze, card->silver, price.units_required_for_t1))
            _session.Send(S2CUnitUpgraded{.old_unit = before, .new_unit = card});
    }

    static bool Infuse(int& lower, int& higher, int price) {
        if (lower < price)
            return false;
        // With a price of 5, a lower count of 7 becomes 2 and the higher count grows by 1.
        lower -= price;
        AddTo(higher, 1);
        return true;
    }

    Ref<List<UnitCosmeticId>> _cosmetics;
    Ref<List<Ref<CollectionUnit>>> _cards;
};

} // namespace

std::unique_ptr<Feature> MakeCollection(Session& session) {
    return std::make_unique<Collection>(session);
}

} // namespace Standin
