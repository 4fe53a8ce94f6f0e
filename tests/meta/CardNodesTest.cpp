/*
 * Drives single nodes of the card and unit screens with hand-made values and checks what they
 * publish. A test starts a node with StartProbed, sends it a value through On and compares the
 * returned text, in which + and - mark outputs that are on or off, or reads an output's last value
 * through Probed. An empty string means that the node published nothing, which differs from
 * publishing cleared outputs. Tests that need a unit catalogue start it first and then fill it
 * with SendMeta, since SendMeta looks up the running asset named units.
 */
#include "CardsFixture.h"
#include "meta/garden/GardenNodes.h"
#include "model/TypedNodes.h"
#include "model/catalogues/Leagues.h"
#include "model/units/UnitCollectionData.h"
#include "protocol/records/Profile.h"

namespace {

using Protocol::LeagueMetaId;
using Protocol::UnitType;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;
using enum Protocol::UnitBase;

class CardNodesTest : public CardsFixture {
protected:
    // It lists no Items, so the units in it come from the metas that SendMeta supplies, and they
    // use the Fallback entry.
    static constexpr auto Catalogue = "units: { type: UnitCollectionData, Fallback: { Prefab: {} } }";

    /// Units 1 to 12 are ordinary and ever weaker, 13 to 17 leaders, and 18 a boss. Each has a level of its own.
    void SendMeta() {
        // Must run after StartProbed has loaded Catalogue, because the list is handed to the units
        // asset at the end.
        const auto metas = MakeRef<List<Ref<Protocol::UnitMeta>>>();
        for (int id = 1; id <= 18; ++id) {
            // Level equals id, so a test can name the units it expects by their levels. Power is
            // 20 - id: unit 1 has 19, unit 12 has 8 and the boss, unit 18, has 2.
            const UnitType type = id <= 12 ? UnitType::BASIC : id <= 17 ? UnitType::LEADER : UnitType::BOSS;
            metas->push_back(MakeRef<Protocol::UnitMeta>(Protocol::UnitMeta{
                .id = Protocol::UnitMetaId(id), .base = BUD, .power = 20 - id, .level = id, .type = type}));
        }
        Assets::Get<Data::UnitCollectionData>("units")->SetItemsMeta(metas);
    }

    // Reads the card list last published on the named output and keeps its order, so that tests
    // can check sorting as well as membership. The output must hold a Ref<CardList>.
    static List<int> Levels(const std::string& output) {
        List<int> levels;
        for (const auto& card : *Probed(output).Get<Ref<CardList>>())
            levels.push_back(card->Level());
        return levels;
    }
};

// A tier is announced when the card's highest owned tier has exactly one copy. One silver and two
// gold give no new tier: gold is the highest, and the single silver below it does not count. Five
// bronze and one silver do announce silver.
TEST_F(CardNodesTest, OnlyASingleCopyOfTheHighestTierIsANewTier) {
    StartProbed("{ type: CardIsNewTierNode }");
    // The three tier outputs are switched off before one is switched on, so this prefix appears
    // even when no tier is new.
    const std::string cleared = "DiamondTier- GoldTier- SilverTier-";
    EXPECT_EQ(On("node", CardOf({.silver = 1, .gold = 1, .diamond = 1})), cleared + " DiamondTier+");
    EXPECT_EQ(On("node", CardOf({.silver = 1, .gold = 1})), cleared + " GoldTier+");
    EXPECT_EQ(On("node", CardOf({.bronze = 5, .silver = 1})), cleared + " SilverTier+");
    EXPECT_EQ(On("node", CardOf({.silver = 1, .gold = 2})), cleared);
    // A value that is not a card must leave the outputs alone, so even the clearing prefix is
    // missing.
    EXPECT_EQ(On("node", 3), "");
}

TEST_F(CardNodesTest, TheNewBadgeGoesBeforeTheUpgradeBadge) {
    StartProbed("{ type: CollectionIndicatorNode }");
    // The BUD card has ten bronze copies and can be upgraded; the SEED card has one and cannot.
    // Only the first is marked as seen, so the list still holds one new card.
    const auto cards = ListOf({CardOf({.base = BUD, .bronze = 10}), CardOf({.base = SEED, .bronze = 1})});
    (*cards)[0]->SetSeenFlag();
    // The upgradable BUD is in the list, yet its badge stays off while the SEED is unseen. Once
    // both are seen, the upgrade badge may show.
    EXPECT_EQ(On("node", cards), "AtLeastOneIsNew+ AtLeastOneIsUpgradable-");
    (*cards)[1]->SetSeenFlag();
    EXPECT_EQ(On("node", cards), "AtLeastOneIsNew- AtLeastOneIsUpgradable+");
}

// The selector remembers the chosen unit by its base, not by the card object, so a new list with
// another card of the same base moves the selection to that card.
TEST_F(CardNodesTest, TheSelectorFollowsItsBaseIntoANewList) {
    StartProbed("{ type: CollectionUnitSelectorNode }");
    const auto bud = CardOf({.base = BUD}), seed = CardOf({.base = SEED}), grownSeed = CardOf({.base = SEED});
    EXPECT_EQ(On("node.Collection", ListOf({bud, seed})), "");
    // Setting a list selects nothing by itself, so there is no current unit from which to step.
    EXPECT_EQ(On("node.Next"), "");
    On("node.Select", bud, ScopeOf({1}));
    // BUD is first in the list, so stepping back from it wraps round to SEED at the end.
    On("node.Previous");
    EXPECT_EQ(Probed("CurrentUnit"), Value(seed));
    // grownSeed is a different object from seed but has the same base, so it must replace seed as
    // the current unit without a new Select.
    On("node.Collection", ListOf({grownSeed}));
    EXPECT_EQ(Probed("CurrentUnit"), Value(grownSeed));
    // This list has no SEED. The selector publishes nothing for it, and Next has nothing to step
    // from, so BUD is not picked in its place.
    EXPECT_EQ(On("node.Collection", ListOf({bud})), "");
    EXPECT_EQ(On("node.Next"), "");
}

TEST_F(CardNodesTest, ADeckIsCutToItsWeakestTenAndFirstFourButCountsThemAll) {
    StartProbed("{ type: DeckNode, UnitCollection: units }", Catalogue);
    SendMeta();
    const auto deck = Protocol::Deck::WithEmptyLists();
    // Id 19 has no meta and is the one that is logged as unexpected. The deck must still process
    // the other eighteen.
    for (int id = 1; id <= 19; ++id)
        deck->units->push_back(MakeRef<Protocol::DeckUnit>(Protocol::DeckUnit{.unit_id = Protocol::UnitMetaId(id)}));
    // The total covers all known units, including the boss and those cut from the lists: 18 * 20 -
    // (1 + ... + 18) = 360 - 171 = 189.
    EXPECT_THAT(On("node", deck), EndsWith("TotalPower=189 LastMatchTime=0"));
    EXPECT_TRUE(Logged.Take("[DeckNode] Unexpected unit"));
    // Ordinary units are sorted by rising power, from unit 12 with 8 to unit 3 with 17. Units 2
    // and 1, the strongest, are cut.
    EXPECT_THAT(Levels("Units"), ElementsAre(12, 11, 10, 9, 8, 7, 6, 5, 4, 3));
    // Leaders keep the order of the deck and are not sorted by power. The fifth leader, 17, is
    // cut.
    EXPECT_THAT(Levels("Leaders"), ElementsAre(13, 14, 15, 16));
}

// The node starts while the catalogue has no metas, so a correct count can only come from
// filtering again once they arrive. The filter matches level 3 exactly; a limit of up to 3 would
// leave three units.
TEST_F(CardNodesTest, TheCatalogueIsFilteredAgainAfterEachMeta) {
    StartProbed("{ type: UnitCollectionNode, UnitCollection: units, FilterByLevel: 3 }", Catalogue);
    SendMeta();
    EXPECT_EQ(Probed("Units").Count(), 1);
}

TEST_F(CardNodesTest, AUnitTypeOutOfRangeChangesNothing) {
    StartProbed("{ type: UnitTypeNode }");
    EXPECT_EQ(On("node", UnitType::LEADER), "IsBasic- IsLeader+ IsBoss-");
    // The exception must come before any output changes. The empty trace below shows that the
    // flags set for LEADER were not cleared on the way.
    EXPECT_THROW(On("node", UnitType(9)), OutOfRangeError);
    EXPECT_EQ(Trace(), "");
}

TEST_F(CardNodesTest, ALeagueAtTheEndOfTheOrderLacksANeighbour) {
    StartProbed("{ type: LeagueDataNextPrevNode, Leagues: leagues }", R"(
leagues: { type: LeagueCollectionData, Fallback: {}, Items: [bronze, global] }
bronze: { type: LeagueData }
global: { type: LeagueData }
)");
    const auto leagues = Assets::Get<Data::LeagueCollectionData>("leagues");
    // Neighbours come from this order. It does not wrap: bronze has no previous league and global
    // has no next one.
    leagues->LeagueIdOrder = {LeagueMetaId::BRONZE, LeagueMetaId::GLOBAL};
    for (const LeagueMetaId id : leagues->LeagueIdOrder)
        leagues->GetById(id)->SetMeta(MakeRef<Protocol::LeagueMeta>(Protocol::LeagueMeta{.id = id}));

    EXPECT_THAT(On("node", leagues->Items[0]), StartsWith("PrevLeague- NextLeague=global"));
    // The two outputs are checked from both ends of the text because a neighbour that exists adds
    // further text between them.
    EXPECT_THAT(On("node", leagues->Items[1]),
                testing::AllOf(StartsWith("PrevLeague=bronze"), EndsWith("NextLeague-")));
    // A plain number is not a league, so nothing is published and the mistake goes to the log.
    EXPECT_EQ(On("node", 1), "");
    EXPECT_TRUE(Logged.Take("node activated with different arg type"));
}

// Tiers 1 to 4 light one output each. Here 0 and 5 are accepted and clear everything, whereas
// UnitTypeNode throws on a value out of range.
TEST_F(CardNodesTest, ATierOutOfRangeTurnsAllFourOff) {
    StartProbed("{ type: UnitUpgradeTierNode }");
    const std::pair<int, const char*> cases[] = {
        {0, "IsBronze- IsSilver- IsGolden- IsDiamond-"}, {1, "IsBronze+ IsSilver- IsGolden- IsDiamond-"},
        {2, "IsBronze- IsSilver+ IsGolden- IsDiamond-"}, {3, "IsBronze- IsSilver- IsGolden+ IsDiamond-"},
        {4, "IsBronze- IsSilver- IsGolden- IsDiamond+"}, {5, "IsBronze- IsSilver- IsGolden- IsDiamond-"},
    };
    for (const auto& [tier, expected] : cases)
        EXPECT_EQ(On("node", tier), expected);
}

TEST_F(CardNodesTest, CopiesAreCountedByTier) {
    StartProbed("{ type: UnitDuplicatesNode }");
    EXPECT_EQ(On("node", CardOf({.bronze = 7, .silver = 3, .gold = 2})), "Bronze=7 Silver=3 Gold=2 Diamond=0");
}

TEST_F(CardNodesTest, ABossIsNeitherBasicNorLeader) {
    StartProbed("{ type: UnitsSplitterByTypeNode }");
    const auto cards = ListOf({});
    // The level is taken from the count before the card is added, so it records the card's
    // position: 0 leader, 1 basic, 2 boss, 3 basic. The boss at 2 must be in neither list.
    for (const UnitType type : {UnitType::LEADER, UnitType::BASIC, UnitType::BOSS, UnitType::BASIC})
        cards->push_back(MakeRef<CollectionUnitModel>(UnitOf({.level = cards->Count(), .type = type})));
    On("node", cards);
    EXPECT_THAT(Levels("Basic"), ElementsAre(1, 3));
    EXPECT_THAT(Levels("Leaders"), ElementsAre(0));
}

TEST_F(CardNodesTest, ACosmeticBorrowsTheNameAndIconOfItsUnitUnlessItHasItsOwn) {
    StartProbed("{ type: UnitCosmeticNode, Units: units }",
                "units: { type: UnitCollectionData, Fallback: {}, Items: [{ UnitCosmeticCondition: 7 }] }");
    // A reference into the loaded asset, so later changes to look are seen by the node at the next
    // On.
    Data::UnitAppearanceData& look = *Assets::Get<Data::UnitCollectionData>("units")->Items[0];
    look.LocalizeDisplayName = {"Texts", "unit"};
    look.RewardCosmeticName = {"Texts", "hat"};
    look.Icon = Picture("unit");

    // RewardCosmeticName is already filled in here, yet the unit's own name is expected: the
    // override flag decides, not whether the text is set. The icon has no flag, and RewardIcon
    // wins as soon as it is set.
    On("node", Protocol::UnitCosmeticId(7));
    EXPECT_EQ(Probed("Name"), Value(look.LocalizeDisplayName));
    EXPECT_EQ(Probed("Image"), Value(look.Icon));

    look.OverrideRewardCosmeticName = true;
    look.RewardIcon = Picture("hat");
    On("node", Protocol::UnitCosmeticId(7));
    EXPECT_EQ(Probed("Name"), Value(look.RewardCosmeticName));
    EXPECT_EQ(Probed("Image"), Value(look.RewardIcon));

    // No unit has condition 8, so both outputs are cleared and do not keep the hat from the call
    // before.
    EXPECT_EQ(On("node", Protocol::UnitCosmeticId(8)), "Name- Image-");
}

TEST_F(CardNodesTest, AConstantBaseIsPublishedAtStartUp) {
    StartProbed("{ type: UnitBaseConstantNode, Value: SEED }");
    // No input is sent first; the value must already have been published when StartProbed returns.
    EXPECT_EQ(Probed("ValueOutput"), Value(SEED));
}

TEST_F(CardNodesTest, AReceiverTellsALateSubscriberInAnInnerScope) {
    Start("{ mode: { type: GameModeReceiverNode }, lootbox: { type: LootboxReceiverNode } }");
    const auto lootbox = MakeRef<Protocol::Lootbox>();
    On("mode", Protocol::GameMode::BOT_PRACTICE);
    On("lootbox", lootbox);

    List<Value> heard;
    // Generic because the two receivers pass different types, a game mode and a lootbox. Both
    // become a Value, so one list can record them in order.
    const auto hear = [&heard](const auto& value) { heard.push_back(value); };
    // The values were sent before anyone subscribed and outside scope 1. Each subscriber must
    // still be told at once, which is why heard is filled without another On.
    Assets::Get<Nodes::GameModeReceiverNode>("mode")->Subscribe(ScopeOf({1}), hear);
    Assets::Get<Nodes::LootboxReceiverNode>("lootbox")->Subscribe(ScopeOf({1}), hear);
    EXPECT_THAT(heard, ElementsAre(Value(Protocol::GameMode::BOT_PRACTICE), Value(lootbox)));
}

} // namespace
