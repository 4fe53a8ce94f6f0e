#include "CardsFixture.h"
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
    static constexpr auto Catalogue = "units: { type: UnitCollectionData, Fallback: { Prefab: {} } }";

    /// Units 1 to 12 are ordinary and ever weaker, 13 to 17 leaders, and 18 a boss. Each has a level of its own.
    void SendMeta() {
        const auto metas = MakeRef<List<Ref<Protocol::UnitMeta>>>();
        for (int id = 1; id <= 18; ++id) {
            const UnitType type = id <= 12 ? UnitType::BASIC : id <= 17 ? UnitType::LEADER : UnitType::BOSS;
            metas->push_back(MakeRef<Protocol::UnitMeta>(Protocol::UnitMeta{
                .id = Protocol::UnitMetaId(id), .base = BUD, .power = 20 - id, .level = id, .type = type}));
        }
        Assets::Get<Data::UnitCollectionData>("units")->SetItemsMeta(metas);
    }

    static List<int> Levels(const std::string& output) {
        List<int> levels;
        for (const auto& card : *Probed(output).Get<Ref<CardList>>())
            levels.push_back(card->Level());
        return levels;
    }
};

TEST_F(CardNodesTest, OnlyASingleCopyOfTheHighestTierIsANewTier) {
    StartProbed("{ type: CardIsNewTierNode }");
    const std::string cleared = "DiamondTier- GoldTier- SilverTier-";
    EXPECT_EQ(On("node", CardOf({.silver = 1, .gold = 1, .diamond = 1})), cleared + " DiamondTier+");
    EXPECT_EQ(On("node", CardOf({.silver = 1, .gold = 1})), cleared + " GoldTier+");
    EXPECT_EQ(On("node", CardOf({.bronze = 5, .silver = 1})), cleared + " SilverTier+");
    EXPECT_EQ(On("node", CardOf({.silver = 1, .gold = 2})), cleared);
    EXPECT_EQ(On("node", 3), "");
}

TEST_F(CardNodesTest, TheNewBadgeGoesBeforeTheUpgradeBadge) {
    StartProbed("{ type: CollectionIndicatorNode }");
    const auto cards = ListOf({CardOf({.base = BUD, .bronze = 10}), CardOf({.base = SEED, .bronze = 1})});
    (*cards)[0]->SetSeenFlag();
    EXPECT_EQ(On("node", cards), "AtLeastOneIsNew+ AtLeastOneIsUpgradable-");
    (*cards)[1]->SetSeenFlag();
    EXPECT_EQ(On("node", cards), "AtLeastOneIsNew- AtLeastOneIsUpgradable+");
}

TEST_F(CardNodesTest, TheSelectorFollowsItsBaseIntoANewList) {
    StartProbed("{ type: CollectionUnitSelectorNode }");
    const auto bud = CardOf({.base = BUD}), seed = CardOf({.base = SEED}), grownSeed = CardOf({.base = SEED});
    EXPECT_EQ(On("node.Collection", ListOf({bud, seed})), "");
    EXPECT_EQ(On("node.Next"), "");
    On("node.Select", bud, ScopeOf({1}));
    On("node.Previous");
    EXPECT_EQ(Probed("CurrentUnit"), Value(seed));
    On("node.Collection", ListOf({grownSeed}));
    EXPECT_EQ(Probed("CurrentUnit"), Value(grownSeed));
    EXPECT_EQ(On("node.Collection", ListOf({bud})), "");
    EXPECT_EQ(On("node.Next"), "");
}

TEST_F(CardNodesTest, ADeckIsCutToItsWeakestTenAndFirstFourButCountsThemAll) {
    StartProbed("{ type: DeckNode, UnitCollection: units }", Catalogue);
    SendMeta();
    const auto deck = Protocol::Deck::WithEmptyLists();
    for (int id = 1; id <= 19; ++id)
        deck->units->push_back(MakeRef<Protocol::DeckUnit>(Protocol::DeckUnit{.unit_id = Protocol::UnitMetaId(id)}));
    EXPECT_THAT(On("node", deck), EndsWith("TotalPower=189 LastMatchTime=0"));
    EXPECT_TRUE(Logged.Take("[DeckNode] Unexpected unit"));
    EXPECT_THAT(Levels("Units"), ElementsAre(12, 11, 10, 9, 8, 7, 6, 5, 4, 3));
    EXPECT_THAT(Levels("Leaders"), ElementsAre(13, 14, 15, 16));
}

TEST_F(CardNodesTest, TheCatalogueIsFilteredAgainAfterEachMeta) {
    StartProbed("{ type: UnitCollectionNode, UnitCollection: units, FilterByLevel: 3 }", Catalogue);
    SendMeta();
    EXPECT_EQ(Probed("Units").Count(), 1);
}

TEST_F(CardNodesTest, AUnitTypeOutOfRangeChangesNothing) {
    StartProbed("{ type: UnitTypeNode }");
    EXPECT_EQ(On("node", UnitType::LEADER), "IsBasic- IsLeader+ IsBoss-");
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
    leagues->LeagueIdOrder = {LeagueMetaId::BRONZE, LeagueMetaId::GLOBAL};
    for (const LeagueMetaId id : leagues->LeagueIdOrder)
        leagues->GetById(id)->SetMeta(MakeRef<Protocol::LeagueMeta>(Protocol::LeagueMeta{.id = id}));

    EXPECT_THAT(On("node", leagues->Items[0]), StartsWith("PrevLeague- NextLeague=global"));
    EXPECT_THAT(On("node", leagues->Items[1]),
                testing::AllOf(StartsWith("PrevLeague=bronze"), EndsWith("NextLeague-")));
    EXPECT_EQ(On("node", 1), "");
    EXPECT_TRUE(Logged.Take("node activated with different arg type"));
}

} // namespace
