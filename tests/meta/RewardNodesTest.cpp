/*
 * Feeds rewards, lootboxes and claim results into one node at a time and compares the outputs it
 * fires, written as a trace: a plus for activated, a minus for deactivated and an equals sign for
 * a value. StartNode loads a shared set of catalogues around the node under test. Where the trace
 * is not enough, the tests read the value that a probe holds.
 */
#include "CardsFixture.h"
#include "framework/sounds/SoundTypes.h"
#include "meta/rewards/RewardContentNode.h"
#include "meta/rewards/RewardMeasures.h"
#include "meta/rewards/RewardQueueNode.h"
#include "model/catalogues/Lootboxes.h"
#include "model/units/UnitCollectionData.h"

namespace {

using Protocol::ClaimedReward, Protocol::LootboxAppearance, Protocol::LootboxMetaId, Protocol::UnitBase;
using testing::ElementsAre, testing::HasSubstr;

// The catalogues are small on purpose: BUD has a plain look and one for cosmetic 7, LEO has none
// of its own, and only the silver lootbox look differs from the fallback.
class RewardNodesTest : public CardsFixture {
protected:
    RewardNodesTest() { HVUtils::Sounds::RegisterSoundTypes(Types()); }

    void StartNode(const std::string& node) {
        const auto picture = Picture("picture");
        // The picture must be registered before the load, because the avatar and banner fallbacks
        // refer to it by name.
        Assets::Add(picture->Path(), *picture);
        StartProbed(node, R"(
body: { type: Template }
units:
  type: UnitCollectionData
  Fallback: { Prefab: body }
  Items:
    - { BaseCondition: BUD, UpgradeTierCondition: Bronze, Prefab: body }
    - { BaseCondition: BUD, UpgradeTierCondition: Bronze, UnitCosmeticCondition: 7, Prefab: body }
looks: { type: LootboxAppearanceCollectionData, Fallback: plain, Appearances: [silver] }
plain: { type: LootboxAppearanceData, Prefab: body, LocalizedName: Melons/basic }
silver: { type: LootboxAppearanceData, AppearanceType: SILVER, Prefab: silver-body, OpeningSound: burst }
burst: { type: SoundAsset }
avatars: { type: AvatarCollectionData, Fallback: { Image: picture } }
banners: { type: BannerCollectionData, Fallback: { Image: picture } }
Melons: { type: StringTable, Entries: { basic: { en: Melon, ru: Арбуз } } }
silver-body: { type: Template }
lootboxes: { type: LootboxCollectionData, Fallback: {}, Items: [{ Id: GOLDEN }] }
)");
        const auto metas = MakeRef<List<Ref<Protocol::UnitMeta>>>();
        for (const UnitBase base : {UnitBase::BUD, UnitBase::LEO}) {
            const auto meta = metas->emplace_back(MakeRef<Protocol::UnitMeta>());
            // The count already includes the new entry, so BUD gets id 1 and LEO id 2.
            meta->id = Protocol::UnitMetaId(metas->Count());
            meta->base = base;
            meta->type = base == UnitBase::LEO ? Protocol::UnitType::LEADER : Protocol::UnitType::BASIC;
            meta->level = meta->upgrade_tier = 1;
        }
        Units().SetItemsMeta(metas);
        // Throws away what the node fired while starting, so that a test sees only its own
        // outputs.
        Trace();
    }

    static Data::UnitCollectionData& Units() { return *Assets::Get<Data::UnitCollectionData>("units"); }

    static List<std::string> Summary(const RewardList& rewards) {
        List<std::string> lines;
        for (const Ref<IReward>& reward : rewards) {
            const IReward& kind = *reward;
            // The typeid of a reference to a polymorphic object gives the real class of the
            // reward, not IReward.
            lines.push_back(Format("{} {}", TypeName(typeid(kind)), RewardQuantityVisitor::QuantityOf(kind)));
        }
        return lines;
    }

    // The leading null entry makes the queue tests check as well that a missing reward is passed
    // over.
    static Value Batch(int gold, int teamTokens = 0) {
        const auto reward = ClaimedReward::WithEmptyLists();
        reward->added_gold = gold;
        reward->added_team_tokens = teamTokens;
        return MakeRef<List<Ref<ClaimedReward>>>(List<Ref<ClaimedReward>>{nullptr, reward});
    }

    // The tests give their rewards different amounts, so the quantity is enough to tell which one
    // is on show.
    static int OnShow() { return RewardQuantityVisitor::QuantityOf(*Probed("Reward").Get<Ref<IReward>>()); }
};

TEST_F(RewardNodesTest, AContentIsGroupedAndSortedByPriority) {
    StartNode("{ type: RewardContentNode, UnitCollectionData: units }");
    const auto content = Protocol::RewardContent::WithEmptyLists();
    EXPECT_EQ(On("node", content), "RewardContent- PriorRewordItem- PriorRewardItemQuantity- TeamTokens=0 FirstUnit- "
                                   "FirstAvatar- FirstBanner-");

    content->gold = 100;
    content->seeds = 50;
    content->team_tokens = -1;
    *content->lootboxes = {LootboxMetaId::BASIC, LootboxMetaId::SILVER, LootboxMetaId::BASIC};
    *content->avatars = {Protocol::AvatarMetaId(4)};
    // GHOST has no meta in the catalogue, so its nine copies must not show up in the result.
    for (const auto& [base, copies] : {std::pair{UnitBase::BUD, 3}, {UnitBase::GHOST, 9}, {UnitBase::LEO, 1}})
        content->units->push_back(
            MakeRef<Protocol::RewardUnit>(Protocol::RewardUnit{.base = base, .duplicates = copies}));
    EXPECT_THAT(On("node", content), HasSubstr("PriorRewardItemQuantity=50"));
    // The single unit ahead of the avatar is the leader LEO, while the three copies of the basic
    // BUD come after it. The negative team tokens add no entry.
    EXPECT_THAT(Summary(*Probed("RewardContent").Get<Ref<RewardList>>()),
                ElementsAre("RewardSeeds 50", "RewardUnit 1", "RewardAvatar 1", "RewardUnit 3",
                            "UnclaimedRewardLootbox 2", "UnclaimedRewardLootbox 1", "RewardGold 100"));
    EXPECT_EQ(Probed("FirstUnit").Get<Ref<UnitModel>>()->Base(), UnitBase::LEO);
    // A value that is no reward content leaves the outputs untouched.
    EXPECT_EQ(On("node", 5), "");
}

TEST_F(RewardNodesTest, ANewCosmeticDressesTheCardsGrantedWithItButNotTheLootboxes) {
    StartNode("{ type: RewardNode }");
    const auto bud =
        MakeRef<Protocol::ClaimedRewardUnit>(Protocol::ClaimedRewardUnit{.base = UnitBase::BUD, .duplicates = 2});
    const auto claimed = ClaimedReward::WithEmptyLists();
    claimed->added_gold = 100;
    *claimed->new_cosmetics = {Protocol::UnitCosmeticId(7)};
    *claimed->new_units = {bud};
    // The lootbox holds the very same unit object as the direct grant, so the difference in looks
    // below can only come from how it was granted.
    claimed->new_lootboxes->emplace_back(Protocol::LootboxReward::WithEmptyLists())->unit = bud;

    const RewardList rewards = Nodes::RewardQueueNode::SortedRewardsFromClaimed({claimed}, false, Units(), nullptr);
    ASSERT_THAT(Summary(rewards),
                ElementsAre("RewardCard 2", "RewardUnitCosmetic 1", "RewardLootbox 1", "RewardGold 100"));
    EXPECT_EQ(rewards[0].As<RewardCard>()->Card->Unit->DefaultAppearance()->UnitCosmeticCondition, 7);
    EXPECT_EQ(rewards[2].As<RewardLootbox>()->Unit.UnitData->DefaultAppearance()->UnitCosmeticCondition, 0);
}

TEST_F(RewardNodesTest, TheQueueGivesEachRewardItsFullTime) {
    StartNode("{ type: RewardQueueNode, Units: units, AutomaticallyPlayNextReward: true }");
    // No team competition is active yet, so the 99 tokens are left out and the gold is followed
    // directly by the next batch.
    EXPECT_EQ(On("node.Rewards", Batch(10, 99)), "RewardQueueIsEmpty-");
    On("node.PlayAnimation");
    EXPECT_EQ(OnShow(), 10);

    Advance(3);
    On("node.TeamCompetitionIsActive");
    On("node.Rewards", Batch(20, 30));
    // Stopping and starting the animation in the middle of a reward must neither show it again nor
    // move the queue on.
    Off("node.PlayAnimation");
    EXPECT_EQ(On("node.PlayAnimation"), "");
    EXPECT_EQ(OnShow(), 10);
    // The checks fall at 3, 4.1, 7.9 and 8.1 seconds after the first reward appeared. They fit
    // rewards that last four seconds each, with changes at 4 and 8. A clock that kept running from
    // an earlier reward would cut the second one short.
    Advance(1.1);
    EXPECT_EQ(OnShow(), 20);
    Advance(3.8);
    EXPECT_EQ(OnShow(), 20);
    Advance(0.2);
    EXPECT_EQ(OnShow(), 30);

    Trace();
    // A skip only takes effect in the next frame, so the trace is empty until the step.
    EXPECT_EQ(On("node.SkipReward"), "");
    Step();
    EXPECT_EQ(Trace(), "RewardQueueIsEmpty+ Reward-");
}

TEST_F(RewardNodesTest, AFailureOnTheScreenDoesNotJamTheQueue) {
    StartNode("{ type: RewardQueueNode, Units: units }");
    // The probe stands in for a view that throws while it is being shown. The error must end up in
    // the log, and a skip must still empty the queue afterwards.
    Assets::Get<ProbeNode>("Reward")->OnActivated = [] { throw Exception("broken view"); };
    On("node.PlayAnimation");
    On("node.Rewards", Batch(10));
    EXPECT_EQ(Logged.Take("broken view"), 1);
    On("node.SkipReward");
    Step();
    EXPECT_EQ(Trace(), "RewardQueueIsEmpty+ Reward-");
}

TEST_F(RewardNodesTest, AnUnknownStateCountsAsClaimed) {
    StartNode("{ type: RewardStateNode }");
    EXPECT_EQ(On("node", Protocol::RewardState::LOCKED), "CanBeClaimed- IsClaimed- IsLocked+");
    EXPECT_EQ(On("node", Protocol::RewardState::CAN_BE_CLAIMED), "CanBeClaimed+ IsClaimed- IsLocked-");
    EXPECT_EQ(On("node", static_cast<Protocol::RewardState>(9)), "CanBeClaimed- IsClaimed+ IsLocked-");
}

TEST_F(RewardNodesTest, ALootboxHasTheTemplateOfItsLastLook) {
    StartNode("{ type: RewardLootboxPrefabNode, Appearances: looks, Lootboxes: lootboxes }");
    const auto granted = Protocol::LootboxReward::WithEmptyLists();
    // A granted lootbox without looks takes the fallback look.
    EXPECT_EQ(On("node", granted), "Prefab=body");
    *granted->appearances = {LootboxAppearance::BASIC, LootboxAppearance::SILVER};
    EXPECT_EQ(On("node", granted), "Prefab=silver-body");

    const auto offered = MakeRef<UnclaimedRewardLootbox>(LootboxMetaId::GOLDEN, 1);
    // An offered lootbox finds its looks through the catalogue. Until the item has its meta there
    // are none, and here the output is switched off instead of using the fallback.
    EXPECT_EQ(On("node", offered), "Prefab-");
    Assets::Get<Data::LootboxCollectionData>("lootboxes")
        ->Items[0]
        ->SetMeta(MakeRef<Protocol::LootboxMeta>(Protocol::LootboxMeta{.appearances = granted->appearances}));
    EXPECT_EQ(On("node", offered), "Prefab=silver-body");
}

TEST_F(RewardNodesTest, ARevealWithoutLooksTakesTheFallbackAndNotTheLastSound) {
    StartNode("{ type: RewardLootboxNode, LootboxAppearanceCollectionData: looks }");
    const auto lootbox = [&](LootboxAppearances looks) {
        return Value(MakeRef<RewardLootbox>(std::move(looks), RewardUnit(false, Units().All()[0], 3)));
    };
    // The first lootbox plays a sound, so that a value left over from it would be noticed with the
    // second.
    EXPECT_THAT(On("node.Lootbox", lootbox({LootboxAppearance::SILVER})),
                HasSubstr("FirstAppearance+ LootboxAppearance=silver"));
    EXPECT_THAT(On("node.NextAppearance"), HasSubstr("OpeningSound=burst"));

    EXPECT_THAT(On("node.Lootbox", lootbox({})), HasSubstr("LootboxAppearance=plain Name=Melons/basic"));
    // No looks means no upgrades, so the next step opens the box at once. A further step after
    // that does nothing.
    EXPECT_THAT(Probed("UpgradeCountLeft").Get<int>(), 0);
    const std::string opened = On("node.NextAppearance");
    EXPECT_THAT(opened, HasSubstr("OpenLootbox+"));
    EXPECT_THAT(opened, testing::Not(HasSubstr("burst")));
    EXPECT_EQ(Probed("UnitCount").Get<int>(), 3);
    EXPECT_EQ(On("node.NextAppearance"), "");
}

TEST_F(RewardNodesTest, AGrantedLootboxWithoutLooksIsNamedAndDrawnByTheFallback) {
    StartNode("{ type: RewardItemNode, "
              "NameSelector: { Units: units, Lootboxes: lootboxes, LootboxAppearanceCollectionData: looks }, "
              "PrefabSelector: { LootboxCollectionData: lootboxes, LootboxAppearanceCollectionData: looks }, "
              "SpriteSelector: { Units: units, Avatars: avatars, Banners: banners } }");
    const Ref<IReward> lootbox = MakeRef<RewardLootbox>(LootboxAppearances{}, RewardUnit(false, Units().All()[0], 1));
    EXPECT_THAT(On("node", lootbox), HasSubstr("Name=Melons/basic Image- Prefab=body"));
}

TEST_F(RewardNodesTest, TheUpgradeNodePulsesEachStepAndOpensOnce) {
    StartNode("{ type: LootboxUpgradeNode, LootboxAppearanceCollectionData: looks }");
    const auto looks =
        MakeRef<LootboxAppearances>(LootboxAppearances{LootboxAppearance::BASIC, LootboxAppearance::SILVER});
    // BASIC has no entry of its own and resolves to the fallback look. The outputs that end in a
    // minus right after their value are pulses, whereas FirstAppearanceIsActive stays on until the
    // next step.
    EXPECT_EQ(On("node.LootboxAppearances", looks),
              "LootboxAppearanceData=plain LootboxAppearanceData- Emergence+ Emergence- "
              "UpgradeCountLeft=1 UpgradeCountLeft- FirstAppearanceIsActive+");
    EXPECT_EQ(On("node.UpgradeTrigger"), "LootboxAppearanceData=silver LootboxAppearanceData- Upgrade+ Upgrade- "
                                         "UpgradeCountLeft=0 UpgradeCountLeft- FirstAppearanceIsActive-");
    // Both looks have been shown, so this trigger opens the box and a fourth one is ignored.
    EXPECT_EQ(On("node.UpgradeTrigger"), "Open+ Open-");
    EXPECT_EQ(On("node.UpgradeTrigger"), "");
}

TEST_F(RewardNodesTest, TheGoldenFlagOutlastsItsLootbox) {
    StartNode("{ type: LootboxRewardToShowNode, LootboxCollection: lootboxes }");
    EXPECT_THAT(On("node", LootboxMetaId::GOLDEN), HasSubstr("IsGolden+"));
    // Only icon and name are withdrawn. IsGolden keeps its last value until another lootbox
    // arrives.
    EXPECT_EQ(Off("node"), "Icon- Name-");
}

TEST_F(RewardNodesTest, ALootboxIsSplitIntoItsLooksAndTheCardInside) {
    StartNode("{ type: RewardLootboxInfoNode }");
    const LootboxAppearances looks{LootboxAppearance::BASIC, LootboxAppearance::SILVER};
    const Ref<IReward> lootbox = MakeRef<RewardLootbox>(looks, RewardUnit(true, Units().All()[0], 0));
    // A unit without copies still reports its count, as 0.
    EXPECT_THAT(On("node", lootbox), testing::EndsWith("UnitCount=0"));
    EXPECT_EQ(*Probed("LootboxAppearances").Get<Ref<LootboxAppearances>>(), looks);
    EXPECT_EQ(Probed("UnitInfo").Get<Ref<CollectionUnitModel>>()->Base, UnitBase::BUD);
    // A reward that is no lootbox produces no output.
    EXPECT_EQ(On("node", MakeRef<RewardGold>(1)), "");
}

} // namespace
