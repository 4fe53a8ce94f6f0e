/*
 * Checks the nodes behind daily rewards and challenges by feeding them single records through On
 * or whole server messages through Receive. Challenge tests begin with StartWithChallenges, which
 * loads the catalogue and card prefabs and then attaches the metas that hold the goals. Expected
 * texts often cover just the end or a part of the trace, so a test names the outputs it cares
 * about. Logged.Take is used to count the warnings that bad data must cause.
 */
#include "CardsFixture.h"
#include "model/MetaData.h"
#include "model/catalogues/Challenges.h"
#include "protocol/messages/Challenges.h"
#include "protocol/messages/Rewards.h"
#include "protocol/records/PublicMeta.h"

namespace {

using Protocol::ChallengeMetaId, Protocol::ChallengeState, Protocol::ChallengeStatus, Protocol::DailyRewardItem;
using testing::ElementsAre, testing::EndsWith, testing::HasSubstr;

class DailyNodesTest : public CardsFixture {
protected:
    // Unknown is left out of the catalogue in StartWithChallenges, so looking it up gives the
    // fallback.
    static constexpr auto Daily = ChallengeMetaId::WIN_BATTLES_EASY, Weekly = ChallengeMetaId::WIN_BATTLES_HARD,
                          Unknown = ChallengeMetaId::KILL_UNITS_EASY;

    // The index counts from zero and becomes the id; the node shows it as index + 1.
    static Ref<DailyRewardItem> Day(int index) {
        return MakeRef<DailyRewardItem>(
            DailyRewardItem{.id = Protocol::DailyRewardId(index), .state = Protocol::RewardState::CAN_BE_CLAIMED});
    }

    /// The goal of both challenges is 5.
    void StartWithChallenges(const std::string& node) {
        // Each card prefab is a separate empty template, so a test can tell which one was chosen.
        // X starts at 0 and is to be replaced by the goal.
        StartProbed(node, R"(
challenges: { type: ChallengesCollectionData, Fallback: {}, Items: [win_battles_easy, win_battles_hard] }
win_battles_easy: { type: ChallengeData, LocalizedDescriptionReference: { Key: Challenges/deal, Variables: { X: 0 } } }
Challenges: { type: StringTable, Entries: { deal: { en: "Deal {X} damage", ru: "Нанеси {X} урона" } } }
win_battles_hard: { type: ChallengeData }
cards:
  type: ChallengeCardSettingsData
  CardPrefabDailyEasy: daily
  CardPrefabWeeklyHard: weekly
  CardPrefabBattlePass: pass
  CardPrefabWeeklyReRoll: re-roll
daily: { type: Template }
weekly: { type: Template }
pass: { type: Template }
re-roll: { type: Template }
)");
        using namespace Protocol;
        // The metas are attached after loading because the catalogue text holds no goals. Daily
        // leaves difficulty and type at their defaults, while Weekly sets both.
        for (const ChallengeMeta& meta :
             {ChallengeMeta{.id = Daily, .goal = 5},
              {.id = Weekly, .difficulty = ChallengeDifficulty::HARD, .goal = 5, .type = ChallengeType::WEEKLY}})
            Assets::Get<Data::ChallengesCollectionData>("challenges")
                ->GetById(meta.id)
                ->SetMeta(MakeRef<ChallengeMeta>(meta));
    }
};

TEST_F(DailyNodesTest, ADayThatTheMetaLacksIsShownWithoutItsReward) {
    StartProbed("{ type: DailyRewardItemNode, Meta: meta }", "meta: { type: MetaData }");
    // With no meta loaded, the day still gets its number and state; just the reward is missing,
    // and that is logged.
    EXPECT_THAT(On("node", Day(0)), EndsWith("Number=1 RewardContent- IsLocked- CanBeClaimed+ IsClaimed-"));
    EXPECT_EQ(Logged.Take("Missing daily reward for index 0 in Meta"), 1);

    const auto meta = Protocol::PublicMeta::WithEmptyLists();
    meta->daily_rewards->push_back(Protocol::RewardContent::WithEmptyLists());
    Assets::Get<Data::MetaData>("meta")->SetMeta(meta);
    On("node", Day(0));
    EXPECT_EQ(Probed("RewardContent"), Value(meta->daily_rewards->front()));

    // The meta has one reward, so index 0 is the only valid one. Both -1 and 1 must be caught
    // before the list is read, giving one warning each.
    for (const int index : {-1, 1})
        EXPECT_THAT(On("node", Day(index)), HasSubstr("RewardContent-"));
    // The warning taken earlier is not counted again: the total is 2 and not 3, although this
    // shorter text matches it too.
    EXPECT_EQ(Logged.Take("Missing daily reward"), 2);
}

TEST_F(DailyNodesTest, TheCalendarOpensByItselfOnlyAfterTheFirstDays) {
    StartProbed("{ type: ServerDailyRewardsStatusNode }");
    // Copies the message, but its items member still points to a shared list, which is filled
    // through that pointer below.
    auto status = *Protocol::S2CDailyRewardsStatus::WithEmptyLists();
    status.progress = 2;
    // Progress is far enough for the popup, but with no items there is nothing to claim, so it
    // stays closed. An empty calendar gives MaxProgress=-1 and no final item.
    EXPECT_THAT(Receive(status),
                EndsWith("MaxProgress=-1 ItemsExceptFinal- FinalItem- HasSomethingToClaim- ForceShowPopup-"));
    *status.items = {Day(0), Day(1)};
    // Both days can be claimed and progress is 2, so the popup is forced. The last item, Day(1),
    // is the final one, which leaves one in ItemsExceptFinal.
    EXPECT_THAT(Receive(status), EndsWith("HasSomethingToClaim+ ForceShowPopup+"));
    EXPECT_EQ(Probed("ItemsExceptFinal").Count(), 1);
    status.progress = 1;
    // Something can still be claimed, but progress 1 is too early for the calendar to open by
    // itself.
    EXPECT_THAT(Receive(status), EndsWith("HasSomethingToClaim+ ForceShowPopup-"));
}

TEST_F(DailyNodesTest, AWeeklyChallengeCountsWithoutBeingListedAndAnUnknownOneIsSkipped) {
    StartWithChallenges("{ type: PlayerChallengesNode, Challenges: challenges }");
    const auto status = Protocol::S2CChallengesStatus::WithEmptyLists();
    // Daily has 4 of 5 and is not finished; Weekly has 5 of 5. HasChallengesToClaim therefore
    // comes from Weekly, though the list checked below holds Daily alone.
    for (const auto& [id, value] : {std::pair{Unknown, 9}, {Daily, 4}, {Weekly, 5}})
        status->challenges->push_back(MakeRef<ChallengeState>(ChallengeState{.meta_id = id, .value = value}));

    EXPECT_THAT(Receive(*status), HasSubstr("AllChallengesClaimed- HasChallengesToClaim+ NoChallengesToClaim-"));
    EXPECT_THAT(*Probed("PlayerChallengesState").Get<Ref<List<Ref<ChallengeState>>>>(),
                ElementsAre((*status->challenges)[1]));
    EXPECT_EQ(Logged.Take("Using fallback"), 1);
}

// The cases go from the weakest rule to the strongest: type and difficulty choose the card, a
// battle pass overrides them, and an available re-roll overrides the battle pass.
TEST_F(DailyNodesTest, AReRollGoesBeforeTheBattlePassInTheChoiceOfACard) {
    StartWithChallenges("{ type: ChallengeDataNode, ChallengesCollection: challenges, CardSettings: cards }");
    // Progress is capped at the goal, so 7 of 5 is shown as 5. A claimed challenge cannot be
    // claimed again even at 5 of 5, and the re-roll status also counts as claimed.
    const std::tuple<ChallengeState, const char*, const char*> cases[] = {
        {{.meta_id = Daily, .value = 7},
         "daily",
         "=5 TargetProgressValue=5 CanBeClaimed+ CantBeClaimed- Claimed- NotClaimed+ ReRollAvailable-"},
        {{.meta_id = Weekly, .value = 4},
         "weekly",
         "CanBeClaimed- CantBeClaimed+ Claimed- NotClaimed+ ReRollAvailable-"},
        {{.meta_id = Weekly, .value = 5, .claim_status = ChallengeStatus::CLAIMED, .is_battle_pass = true},
         "pass",
         "CanBeClaimed- CantBeClaimed+ Claimed+ NotClaimed- ReRollAvailable-"},
        {{.meta_id = Weekly, .claim_status = ChallengeStatus::CLAIMED_AND_ROLL_AVAILABLE, .is_battle_pass = true},
         "re-roll",
         "Claimed+ NotClaimed- ReRollAvailable+"},
    };
    for (const auto& [state, card, outputs] : cases) {
        EXPECT_THAT(On("node", MakeRef<ChallengeState>(state)), EndsWith(outputs));
        EXPECT_EQ(Probed("Prefab"), Value(Assets::Get<GameObject>(card)));
    }
}

TEST_F(DailyNodesTest, AGoalIsWrittenInPlainDigits) {
    StartWithChallenges("{ type: ChallengeDataNode, ChallengesCollection: challenges, CardSettings: cards }");
    const auto data = Assets::Get<Data::ChallengesCollectionData>("challenges")->GetById(Daily);
    // Replaces the goal of 5 with one long enough to show a thousands separator, which the text
    // must not contain.
    data->SetMeta(MakeRef<Protocol::ChallengeMeta>(Protocol::ChallengeMeta{.id = Daily, .goal = 12000}));
    // The node writes the goal into X when it receives the state, so the text is read afterwards.
    // The player's own value, 300, must not appear in it.
    On("node", MakeRef<ChallengeState>(ChallengeState{.meta_id = Daily, .value = 300}));
    EXPECT_EQ(data->LocalizedDescriptionReference.Text(), "Deal 12000 damage");
}

} // namespace
