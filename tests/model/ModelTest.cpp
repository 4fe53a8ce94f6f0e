/*
 * Checks the rules of the game model without a server: levels and upgrades of cards, the choice of
 * looks, fallbacks and pools of the catalogues, slot events and spell targeting. ModelTest loads
 * small catalogues and gives them metas, and Slot and State build field data from them. The pure
 * collection rules need none of this and run without the engine.
 */
#include "model/ModelTypes.h"
#include "model/VFXData.h"
#include "model/cards/CollectionUnitUtils.h"
#include "model/cards/Sorters.h"
#include "model/catalogues/Leagues.h"
#include "model/field/FieldModel.h"
#include "model/field/Targeting.h"
#include "model/units/UnitCollectionData.h"
#include "support/EngineTest.h"

using namespace Data;
using Protocol::CollectionUnit, Protocol::UnitBase, Protocol::UnitMetaId;

namespace {

// Writes its events into a string shared with the other listeners, so that their order can be
// compared: plus for attached, equals for a new state, minus for detached. The string must outlive
// the listener, which only refers to it.
struct Listener final : Trackable, ISlotEventListener {
    Listener(std::string& calls, std::string name) : Calls(calls), Name(std::move(name)) {}

    void OnUnitAttachedToSlot(const Ref<SlotModel>&, SetupSource) override { Calls += "+" + Name; }
    void OnUnitStateChanged(const Ref<Protocol::UnitState>&) override { Calls += "=" + Name; }
    void OnUnitDetachedFromSlot() override { Calls += "-" + Name; }

    std::string& Calls;
    std::string Name;
};

struct ModelTest : EngineTest {
    ModelTest() {
        RegisterModelTypes(Types());
        Load(R"(
body: { type: Template }
units:
  type: UnitCollectionData
  Fallback: { Prefab: { Transform: { Scale: 2 } } }
  Items:
    - { BaseCondition: BUD, UpgradeTierCondition: Bronze, Prefab: body }
    - { BaseCondition: BUD, UpgradeTierCondition: Bronze, UnitCosmeticCondition: 7, Prefab: body }
    - { BaseCondition: BUD, UpgradeTierCondition: Locked, Prefab: body }
bare: { type: UnitAppearanceData, BaseCondition: BUD }
leagues: { type: LeagueCollectionData, Fallback: {}, Items: [gold] }
gold: { type: LeagueData }
spark: { type: VFXData, ParticleSystem: { ParticleSystem: { Burst: 1, Duration: 0.1, Life: 0.1 } } }
)");
        Units = Assets::Get<UnitCollectionData>("units");
        const auto metas = MakeRef<List<Ref<Protocol::UnitMeta>>>();
        for (const UnitBase base : {UnitBase::BUD, UnitBase::LEO}) {
            const auto meta = metas->emplace_back(MakeRef<Protocol::UnitMeta>());
            // The entry is already counted, so BUD gets id 1 and LEO id 2. The tests and State
            // look units up by these numbers.
            meta->id = UnitMetaId(metas->Count());
            meta->base = base;
            meta->type = base == UnitBase::LEO ? Protocol::UnitType::LEADER : Protocol::UnitType::BASIC;
            meta->level = meta->upgrade_tier = meta->base_hp = 1;
        }
        Units->SetItemsMeta(metas);
    }

    Ref<SlotModel> Slot(Side side, int x, int y) const {
        const auto meta = MakeRef<Protocol::SlotMeta>(Protocol::SlotMeta{.position_x = x, .position_y = y});
        return MakeRef<SlotModel>(side, meta, 1, UnitCosmetics(), Units);
    }

    // Starts from the default state of a catalogue unit and changes only the hit points, so the id
    // must be one of those set in the constructor.
    Ref<Protocol::UnitState> State(int id, int hp) const {
        const auto state = Units->TryGetById(UnitMetaId(id))->CreateDefaultState();
        state->hp = hp;
        return state;
    }

    Handle<UnitCollectionData> Units;
};

TEST(CollectionRules, LevelsFollowFromCopiesAndTheHighestTierUpgradesFirst) {
    // Turning a level into copies and back must give the same level over this whole range.
    for (int level = 1; level <= 112; ++level)
        EXPECT_EQ(CollectionUnitUtils::GetLevel(*CollectionUnitUtils::FromLevel(UnitBase::BUD, level, 1)), level);
    EXPECT_EQ(CollectionUnitUtils::GetLevel({.silver = 5, .gold = 2}), 28);
    EXPECT_EQ(CollectionUnitUtils::GetLevel({}), 0);

    // Ten of the twelve silver copies become one gold one. The 25 bronze copies stay, because only
    // one tier is upgraded per call and the higher one comes first.
    const auto upgraded = CollectionUnitUtils::TryUpgrade({.bronze = 25, .silver = 12});
    EXPECT_EQ(std::tuple(upgraded->bronze, upgraded->silver, upgraded->gold), std::tuple(25, 2, 1));
    // With a diamond copy there is no upgrade, even though the bronze copies are as many as
    // before.
    EXPECT_FALSE(CollectionUnitUtils::TryUpgrade({.bronze = 25, .diamond = 1}));
}

TEST_F(ModelTest, ACardFindsItsLookByLevelCosmeticAndLock) {
    // The card has silver copies only, but the catalogue has no silver look, so the bronze one has
    // to serve.
    const CollectionUnit card{.base = UnitBase::BUD, .silver = 4};
    const auto plain = Units->TryGetWithCosmetics(card, {Protocol::UnitCosmeticId(0)});
    EXPECT_TRUE(plain == Units->TryGetById(UnitMetaId(1)));
    EXPECT_TRUE(Units->TryGetWithCosmetics(card, {Protocol::UnitCosmeticId(7)})->DefaultAppearance() ==
                Units->Items[1]);
    // A card without copies is not owned and finds nothing. The locked look has to be asked for by
    // its own method.
    EXPECT_FALSE(Units->TryGetWithCosmetics(CollectionUnit{.base = UnitBase::BUD}, {}));

    const auto locked = MakeRef<CollectionUnitModel>(Units->TryGetLocked(UnitBase::BUD));
    const auto owned = MakeRef<CollectionUnitModel>(MakeRef<CollectionUnit>(card), plain);
    const auto leader = MakeRef<CollectionUnitModel>(Units->TryGetById(UnitMetaId(2)));
    // The leader comes first although it was passed in last, and the locked card goes to the end.
    EXPECT_TRUE(SorterByUnit().Sort({locked, owned, leader}) == (CardList{leader, owned, locked}));
    EXPECT_TRUE(owned->IsNew());
    owned->SetSeenFlag();
    EXPECT_FALSE(owned->IsNew());
}

TEST_F(ModelTest, WhatTheCataloguesLackFallsBack) {
    // LEO has no look in the catalogue and gets the fallback, which the scale of 2 gives away.
    const auto look = Units->TryGetById(UnitMetaId(2))->DefaultAppearance();
    const auto object = Units->GetUnitGameObjectFromPool(look);
    EXPECT_EQ(object->GetTransform().LocalScale(), Vec3(2));
    Units->ReturnObjectToPool(look, object);
    // The returned object is handed out again instead of a new one.
    EXPECT_TRUE(Units->GetUnitGameObjectFromPool(look) == object);
    // A look without a prefab gives no object and logs an error, but does not throw.
    EXPECT_FALSE(Units->GetUnitGameObjectFromPool(Assets::Get<UnitAppearanceData>("bare")));
    EXPECT_EQ(Logged.Take("Missing prefab for unit BUD"), 1);

    const auto leagues = Assets::Get<LeagueCollectionData>("leagues");
    EXPECT_EQ(leagues->GetById(Protocol::LeagueMetaId::GOLD)->Name(), "gold");
    const auto silver = leagues->GetById(Protocol::LeagueMetaId::SILVER);
    // The missing league gets an object of its own that is kept for later calls, so the warning
    // below is logged once for both lookups. Its id stays at the default and does not take the key
    // that was asked for.
    EXPECT_TRUE(silver != leagues->Fallback && silver == leagues->GetById(Protocol::LeagueMetaId::SILVER));
    EXPECT_FALSE(silver->DuelsAllowed());
    EXPECT_EQ(silver->Id(), Protocol::LeagueMetaId{});
    EXPECT_EQ(Logged.Take("for key SILVER. Using fallback"), 1);
}

TEST_F(ModelTest, AnEffectReturnsToItsPoolWhenItHasPlayed) {
    const auto spark = Assets::Get<VFXData>("spark");
    // Two effects run at once in each round. The second round must reuse the pair of the first, so
    // two particle systems exist at the end and not four, and none of them is active.
    for (int round = 0; round < 2; ++round) {
        spark->PlayOnceUntilStop(Vec3(0));
        spark->PlayOnceUntilStop(Vec3(1));
        // One second is well beyond the 0.1 seconds of duration and life, so both effects have
        // ended.
        Advance(1);
    }
    EXPECT_EQ(Scene::FindComponents<Engine::ParticleSystem>(true).Count(), 2);
    EXPECT_FALSE(Scene::FindComponent<Engine::ParticleSystem>());
}

TEST_F(ModelTest, ASlotTellsItsListenersLastFirstAndKeepsAUnitOfTheSameId) {
    std::string calls;
    // The string is declared before the listeners, so it is destroyed after them.
    Listener a(calls, "a"), b(calls, "b");
    const auto slot = Slot(Side::Player, 0, 0);
    slot->UnitBecameAlive.Subscribe([&](const Ref<SlotModel>&) { calls += "!"; });
    slot->Subscribe(a, SetupSource::ServerUpdate);
    slot->SetState(State(1, 0), SetupSource::ServerUpdate);
    // The slot already holds a unit, so the new listener is told about it at once.
    slot->Subscribe(b, SetupSource::ServerUpdate);
    // Placing the unit that is already there causes no event.
    slot->PlaceUnitByUserInteraction(slot->Unit());
    EXPECT_EQ(std::exchange(calls, {}), "+a=a+b=b");
    // With the same id the unit stays and only its state changes. Its hit points rise from 0 to 5,
    // which fires UnitBecameAlive after the listeners have been told.
    slot->SetState(State(1, 5), SetupSource::ServerUpdate);
    slot->SetState(State(2, 5), SetupSource::ServerUpdate);
    // Another id replaces the unit: both listeners are detached, then both attached, then both get
    // the state, with b ahead of a each time. The new unit arrives alive, so there is no second
    // exclamation mark.
    EXPECT_EQ(calls, "=b=a!-b-a+b+a=b=a");
}

TEST_F(ModelTest, SpellsReachTheirOwnSideAndShape) {
    using enum Protocol::SpellTargetType;
    // Each picture shows the opposing field row by row, aimed at the middle slot. The 2x2 area
    // reaches from there towards higher x and y.
    const std::pair<Protocol::SpellTargetType, const char*> cases[] = {
        {ENEMY_AREA_2X2, "... .## .## "},        {ENEMY_AREA_3X3, "### ### ### "},
        {ENEMY_AREA_VERTICAL_3, ".#. .#. .#. "}, {ENEMY_AREA_HORIZONTAL_3, "... ### ... "},
        {ENEMY_ALIVE_UNIT, "xxx x#x xxx "},      {ALLY_AREA_3X3, "xxx xxx xxx "},
    };
    const auto centre = Slot(Side::Opponent, 1, 1);
    // Only the middle slot has a living unit, so a spell for living units rejects the other eight.
    // The area spells accept empty slots as well.
    centre->SetState(State(1, 1), SetupSource::ServerUpdate);
    for (const auto& [type, expected] : cases) {
        std::string picture;
        for (int i = 0; i < 9; ++i) {
            const auto slot = i == 4 ? centre : Slot(Side::Opponent, i % 3, i / 3);
            // The numeric value of the match type picks the character, so the order of "x.#" must
            // follow that enum: 0 for a slot the spell cannot use, 1 for one outside the hit area
            // and 2 for a hit.
            picture += "x.#"[static_cast<int>(Targeting::SlotTargetingMatchType(slot, Side::Player, type, centre))];
            picture += i % 3 == 2 ? " " : "";
        }
        EXPECT_EQ(picture, expected) << ToText(type);
    }
    EXPECT_EQ(FieldTransform::ForField(0, 0, 3, 3, true).ToWorldSpace({3, 3}), Vec2Int(4, 0));
}

} // namespace
