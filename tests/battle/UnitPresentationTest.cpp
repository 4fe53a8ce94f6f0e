/*
 * Plays battle events on real unit views and HUD, then looks at what is on the screen: effects,
 * popups, bars, spell buttons and named objects. The fixture builds two fields of slot models,
 * binds a view to each slot and hands the fields to the board that feeds the HUD. Tests then act
 * as the server, replacing unit states or firing events between a source and a target, and advance
 * the clock to see delayed results. Several of them check that pooled objects are given back and
 * reused.
 */
#include "battle/field/SlotUnitContainer.h"
#include "battle/hud/DamagePopups.h"
#include "battle/hud/UnitBars.h"
#include "engine/assets/Assets.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "model/TypedNodes.h"
#include "model/VFXData.h"
#include "model/field/GameTime.h"
#include "model/units/UnitCollectionData.h"
#include "support/GameTest.h"

using Protocol::EventType, Protocol::UnitBase, Protocol::UnitType;

namespace {

// The two receivers are empty until `MakeField` sends a field into them, and the HUD parts take
// them as their `own`, `enemy` and `field` inputs.
constexpr const char* Stage = R"(
own: { type: FieldReceiverNode }
enemy: { type: FieldReceiverNode }
slot: { type: Template, SlotUnitContainer: { Units: units/catalogue, UnitDeathFx: effects/death } }
test-scene:
  type: Template
  children:
    camera: { Transform: { Position: [0, 16.5, -13.6], Rotation: [52, 0, 0] }, Camera: { FieldOfView: 30, Background: $leaf } }
    canvas:
      RectTransform: {}
      Canvas: {}
      children:
        slots: { use: battle/hud/slots, with: { own: own, enemy: enemy } }
        spells: { use: battle/hud/spells, with: { field: own } }
)";

// Game time equals client time here, so a cooldown or hit stamped with the current game time runs
// out exactly as the test advances its clock.
struct FrameClock final : GameEventProcessing::IGameTimePredictor {
    float PredictGameTimeAt(float clientTime) const override { return clientTime; }
};

/// The real units and HUD on two hand-made fields of two ranks and four lanes, with the test in the server's place.
struct UnitPresentationTest : GameTest {
    // Every unit gets this delay between firing and hitting, so tests can look just before and
    // just after 0.5 seconds.
    static constexpr float HitDelay = 0.5f;
    // Slots are numbered rank by rank: index 1 is rank 0, lane 1, and index 4 is rank 1, lane 0.
    static constexpr int Lanes = 4, SlotCount = 8, LeaderSlot = 1;

    void SetUp() override {
        StartScene(Stage);
        GameTime::SetGameTimePredictor(MakeRef<FrameClock>());
        const auto metas = MakeRef<List<Ref<Protocol::UnitMeta>>>();
        // Each base gets a meta, so `Put` can create a unit of whichever base a test names. LEO
        // and CEPHEUS are the leaders, and the tests put them on `LeaderSlot`.
        for (const UnitBase base : EnumValues<UnitBase>()) {
            const auto meta = metas->emplace_back(MakeRef<Protocol::UnitMeta>());
            meta->id = Protocol::UnitMetaId(static_cast<int>(base));
            meta->base = base;
            meta->type = base == UnitBase::LEO || base == UnitBase::CEPHEUS ? UnitType::LEADER : UnitType::BASIC;
            meta->level = meta->upgrade_tier = 1;
            meta->base_hp = 300;
            meta->hit_delay = HitDelay;
        }
        Units()->SetItemsMeta(metas);
        Assets::Get<Board::ReceiverNode>("battle/hud/has-leader")->OnPortActivated({}, 0, {});
        Own = MakeField(Side::Player);
        Enemy = MakeField(Side::Opponent);
    }

    static Handle<Data::UnitCollectionData> Units() { return Assets::Get<Data::UnitCollectionData>("units/catalogue"); }

    static Ref<FieldModel> MakeField(Side side) {
        const bool isEnemy = side == Side::Opponent;
        FieldModel::Slots slots;
        for (int i = 0; i < SlotCount; ++i) {
            const auto meta = MakeRef<Protocol::SlotMeta>();
            meta->id = static_cast<Protocol::SlotMetaId>(i);
            meta->position_x = i / Lanes;
            meta->position_y = i % Lanes;
            meta->unit_type = i == LeaderSlot ? UnitType::LEADER : UnitType::BASIC;
            const auto slot = slots[meta->id] = MakeRef<SlotModel>(side, meta, 1, UnitCosmetics(), Units());
            // Lanes lie 1.4 apart and centred on zero: lane 0 is at x -2.1 and lane 3 at 2.1. The
            // enemy's places are negated, which turns its field to face ours and reverses its
            // lanes, so enemy lane 2 at x -0.7 faces our lane 1.
            const Vec3 place = Vec3(meta->position_y * 1.4f - 2.1f, 0, meta->position_x * 1.2f - 2.1f);
            Instantiate(Assets::Get<GameObject>("slot"), nullptr, Pose{isEnemy ? -place : place})
                ->GetComponent<ISlotView>()
                ->BindModel(slot);
        }
        // The corners are inclusive: ranks 0 to 1 and lanes 0 to 3.
        const auto field = MakeRef<FieldModel>(MakeRef<Protocol::FieldMeta>(), nullptr,
                                               FieldTransform::ForField(0, 0, 1, Lanes - 1, isEnemy), 1, side, slots);
        // Sending the field into its receiver is what makes the HUD show it; a second call for the
        // same side replaces the earlier field there.
        Assets::Get<Nodes::FieldReceiverNode>(isEnemy ? "enemy" : "own")->OnPortActivated({}, 0, field);
        return field;
    }

    static Ref<SlotModel> At(const Ref<FieldModel>& field, int index) {
        return field->GetSlot(static_cast<Protocol::SlotMetaId>(index));
    }

    // Places a unit as a server update would, at full health. `is_original` has to be set for the
    // unit to get a spell button, as `SpellButtonsFollowTheirUnits` shows.
    static Ref<SlotModel> Put(const Ref<FieldModel>& field, int index, UnitBase base) {
        const auto state = Units()->TryGetWithCosmetics(base, {})->CreateDefaultState();
        state->hp_max = state->hp;
        state->is_original = true;
        At(field, index)->SetState(state, SetupSource::ServerUpdate);
        return At(field, index);
    }

    // Edits a copy, so the slot still holds its old state when the new one arrives, and `SetState`
    // sees a real change instead of an object that was altered in place.
    static void Change(const Ref<SlotModel>& slot, const std::function<void(Protocol::UnitState&)>& edit) {
        const auto state = MakeRef<Protocol::UnitState>(*slot->State());
        edit(*state);
        slot->SetState(state, SetupSource::ServerUpdate);
    }

    // The source hears of the event before the target. With the same slot as both, as for DEATH
    // and INIT, that slot gets the two calls in turn.
    void Play(EventType name, const Ref<SlotModel>& source, const Ref<SlotModel>& target, float value = 0) const {
        const auto fieldOf = [&](const Ref<SlotModel>& slot) { return slot->Side == Side::Player ? Own : Enemy; };
        const BattleEvent e{
            GameTime::PredictedGameTime(), name, value, fieldOf(source), source, fieldOf(target), target};
        source->OnFiredEvent(e);
        target->OnReceivedEvent(e);
    }

    /// The roots of the pooled effects, whether in use or not.
    static List<Handle<GameObject>> Effects(bool includeIdle = false) {
        // Takes the root objects with a particle system, and drops the inactive ones unless idle
        // effects are asked for too.
        List<Handle<GameObject>> effects = Scene::Roots();
        effects.RemoveAll([&](const Handle<GameObject>& root) {
            return !root->GetComponent<Engine::ParticleSystem>() || !(includeIdle || root->IsActiveSelf());
        });
        return effects;
    }

    static bool IsShown(const char* path) { return static_cast<bool>(Scene::Find(path)); }

    Ref<FieldModel> Own, Enemy;
};

TEST_F(UnitPresentationTest, TheWholeCastFightsAndEverythingReturnsToItsPool) {
    using enum UnitBase;
    // The order matters: LEO at 1 and CEPHEUS at 9 land on the leader slots of the two fields, as
    // index 9 is slot 1 of the enemy.
    const UnitBase cast[] = {GHOST, LEO,     SUNNY,         DA_BOMB,     BUD,   DUMMY, BUMBLE_BEE, SHROOMI,
                             PANDA, CEPHEUS, HEALTHY_ANGEL, SPICY_DEVIL, SHELL, CACTO, SEED,       ANGRY_STUMP_BOSS_4};
    List<Ref<SlotModel>> slots;
    for (int i = 0; i < 2 * SlotCount; ++i)
        slots.push_back(Put(i < SlotCount ? Own : Enemy, i % SlotCount, cast[i]));
    const auto everyone = [&](EventType name, float value = 0) {
        // Shifting by nine makes each slot fire once and be hit once. Slot 0 hits 9 on the other
        // side, while 7 wraps round to 0 on its own side.
        for (int i = 0; i < slots.Count(); ++i)
            Play(name, slots[i], slots[(i + SlotCount + 1) % slots.Count()], value);
    };
    const auto fight = [&](bool looks) {
        for (const EventType name : EnumValues<EventType>()) {
            // A death would hide the units before the events that follow it.
            if (name == EventType::DEATH)
                continue;
            everyone(name, 25);
            // Together with the wait below this gives each event 1.46 seconds, well past the hit
            // delay, so its hits land before the next event begins. The comparison with
            // `SPELL_CAST` relies on the order of the enum.
            Advance(0.26);
            if (looks && (name == EventType::ATK || name == EventType::HIT || name >= EventType::SPELL_CAST))
                Screenshot("units-" + EnumName(name));
            Advance(1.2);
        }
        Own->OnMatchPhaseChanged(MatchPhase::RoundEnded);
        Enemy->OnMatchPhaseChanged(MatchPhase::RoundEnded);
        Advance(3);
    };

    fight(true);
    EXPECT_THAT(Effects(), testing::IsEmpty());
    EXPECT_THAT(Scene::FindComponents<UIPopup>(), testing::IsEmpty());

    // The first fight has filled the pools by now. A second one with the same events must manage
    // with those objects, so a higher count would mean that something was not given back or not
    // reused.
    const int effects = Effects(true).Count(), popups = Scene::FindComponents<UIPopup>(true).Count();
    fight(false);
    EXPECT_EQ(Effects(true).Count(), effects);
    EXPECT_EQ(Scene::FindComponents<UIPopup>(true).Count(), popups);
}

TEST_F(UnitPresentationTest, AShotLandsWithItsHitThoughTheShooterDies) {
    const auto bee = Put(Own, 4, UnitBase::BUMBLE_BEE), victim = Put(Enemy, 0, UnitBase::BUD);
    Play(EventType::ATK, bee, victim);
    Play(EventType::DEATH, bee, bee);
    Advance(0.15);
    const Handle<GameObject> sting = Effects().back();
    // The clock is now at 0.45 seconds, just before the hit: the shooter is already hidden, yet
    // its sting is within one unit of the victim. At 0.55 the sting must be back in its pool.
    Advance(HitDelay - 0.2);
    EXPECT_FALSE(IsShown("bumble-bee"));
    EXPECT_LT(glm::distance(sting->GetTransform().Position(), victim->WorldSpaceBodyCenter()), 1.0f);
    Advance(0.1);
    EXPECT_FALSE(sting->IsActiveSelf());
}

TEST_F(UnitPresentationTest, AHiddenUnitIsRevivedAndFiresItsRayAgain) {
    const auto owl = Put(Own, LeaderSlot, UnitBase::CEPHEUS);
    // Enemy slot 2 shares x -0.7 with our leader slot, while enemy slot 0 is across at 2.1. The
    // ray appears for the target straight ahead and not for the other.
    const auto ahead = Put(Enemy, 2, UnitBase::BUD), aside = Put(Enemy, 0, UnitBase::BUD);
    Play(EventType::ATK, owl, aside);
    EXPECT_FALSE(IsShown("cepheus/ray"));
    Play(EventType::ATK, owl, ahead);
    EXPECT_TRUE(IsShown("cepheus/ray"));

    Play(EventType::DEATH, owl, owl);
    Advance(0.3);
    EXPECT_FALSE(IsShown("cepheus"));
    // A second death on a unit that is already hidden must not keep INIT from showing it again,
    // and the ray that was on when it died must not come back with it.
    Play(EventType::DEATH, owl, owl);
    Play(EventType::INIT, owl, owl);
    EXPECT_TRUE(IsShown("cepheus"));
    EXPECT_FALSE(IsShown("cepheus/ray"));

    Advance(1);
    Play(EventType::ATK, owl, ahead);
    Advance(0.6);
    EXPECT_TRUE(IsShown("cepheus/ray"));
    Screenshot("units-ray");
}

TEST_F(UnitPresentationTest, LastingEffectsGoWithTheirUnitOrTheirField) {
    const auto leader = Put(Own, LeaderSlot, UnitBase::LEO), chili = Put(Own, 4, UnitBase::SPICY_DEVIL);
    // Each new number of charges replaces the effect of the one before, so the count stays at 1
    // instead of growing.
    for (const int charges : {1, 3, 4}) {
        Change(leader, [&](auto& state) { state.spell_charges = charges; });
        EXPECT_EQ(Effects().Count(), 1);
    }
    Play(EventType::SPELL_HIT, chili, leader);
    Play(EventType::SPELL_HIT, chili, At(Own, 7));
    // One effect for the charges and one for each of the two spell hits, the second of them on a
    // slot without a unit.
    EXPECT_EQ(Effects().Count(), 3);

    // Detaching the leader ends both effects that hang on it. The effect on the empty slot belongs
    // to the field and lasts until `Dispose`.
    leader->DetachUnit(SetupSource::ServerUpdate);
    EXPECT_EQ(Effects().Count(), 1) << "the one on the empty slot";
    Own->Dispose();
    EXPECT_THAT(Effects(), testing::IsEmpty());
}

TEST_F(UnitPresentationTest, ABarSurvivesAMissingMaximumAndPopupsRoundToEven) {
    const auto slot = At(Own, 4);
    // Unlike `Put`, this leaves `hp_max` as the default state has it, and the bar must still come
    // out full.
    slot->PlaceUnitByUserInteraction(Units()->TryGetWithCosmetics(UnitBase::BUD, {}));
    Step();
    const auto bar = Scene::FindComponent<UnitBar>();
    EXPECT_EQ(bar->GetColor().g, 1);

    // Health 58 of 232 is a quarter. Red takes the new share of 0.25 at once, while green trails
    // behind and needs time to sink to it.
    Change(slot, [](auto& state) { state.hp_max = 4 * (state.hp = 58); });
    // Halves go to the even neighbour, so 2.5 shows 2 and 3.5 shows 4, and a hit of 0 makes no
    // popup. The 58 stays, since an event carries damage but does not change the state.
    for (const float damage : {2.5f, 3.5f, 0.0f})
        Play(EventType::HIT, slot, slot, damage);
    Advance(0.2);
    EXPECT_EQ(TextOf("slots"), "58 | 2 | 4");
    EXPECT_EQ(bar->GetColor().r, 0.25f);
    EXPECT_GT(bar->GetColor().g, 0.5f);
    Advance(2);
    EXPECT_NEAR(bar->GetColor().g, 0.25f, 0.01f);

    Play(EventType::DEATH, slot, slot);
    EXPECT_FALSE(IsShown("slots/health"));
}

TEST_F(UnitPresentationTest, SpellButtonsFollowTheirUnits) {
    const auto bud = Put(Own, 4, UnitBase::BUD), pip = Put(Own, 5, UnitBase::SEED);
    int clicks = 0;
    bud->Clicked.Subscribe([&](const Ref<SlotModel>&) { ++clicks; });
    // A unit that is not original gets no button, which leaves one for the two units.
    Change(pip, [](auto& state) { state.is_original = false; });
    Change(bud, [](auto& state) {
        state.activation_cooldown_started = GameTime::PredictedGameTime();
        state.activation_cooldown_ends = state.activation_cooldown_started + 1;
    });
    EXPECT_EQ(Target("unit-spell").Matches().Count(), 1);
    Advance(0.9);
    EXPECT_FALSE(IsShown("unit-spell/ready"));
    Advance(0.2);
    EXPECT_TRUE(IsShown("unit-spell/ready"));
    Tap("unit-spell/cast");
    EXPECT_EQ(clicks, 1);

    Change(bud, [](auto& state) { state.is_muted = true; });
    EXPECT_FALSE(IsShown("unit-spell/cast"));
}

TEST_F(UnitPresentationTest, APooledLeaderViewLetsGoOfItsOldSlot) {
    const auto oldLeader = Put(Own, LeaderSlot, UnitBase::LEO);
    // The new field takes over the HUD while `oldLeader` keeps the old slot alive. If the reused
    // view still listened to that slot, highlighting it would show the arrow for the wrong leader.
    Own = MakeField(Side::Player);
    const auto leader = Put(Own, LeaderSlot, UnitBase::CEPHEUS);
    Change(leader, [](auto& state) { state.spell_charges = 2; });
    Advance(0.5);
    EXPECT_EQ(TextOf("leader-spell"), "2");

    oldLeader->SetHighlightMode(SlotHighlightMode::Active);
    EXPECT_FALSE(IsShown("leader-spell/arrow"));
    leader->SetHighlightMode(SlotHighlightMode::Active);
    EXPECT_TRUE(IsShown("leader-spell/arrow"));
}

} // namespace
