/*
 * Feeds claimed rewards to the client as server messages and checks the order, wording and pace in
 * which the reward page shows them. The fixture builds small rewards that tests combine into a
 * batch, then grants them and taps through the page. Much of the file is about timing: a tap may
 * move on only after a reward has stood long enough, so the tests advance the clock by chosen
 * amounts between taps. The last test starts from a gift on the home screen instead.
 */
#include "engine/assets/Assets.h"
#include "meta/rewards/RewardQueueNode.h"
#include "protocol/messages/Rewards.h"
#include "support/SessionTest.h"

namespace {

using namespace Protocol;
using testing::HasSubstr;

class RewardTest : public SessionTest {
protected:
    void Grant(const Ref<ClaimedReward>& reward) {
        // Each call is a batch of its own with a single reward, so several calls in a row put
        // several batches in the queue.
        Receive(S2CClaimedUnclaimedRewards{.rewards = Standin::Shared(List<Ref<ClaimedReward>>{reward})});
    }

    static Ref<ClaimedReward> Gold(int amount) {
        const auto reward = ClaimedReward::WithEmptyLists();
        reward->added_gold = amount;
        return reward;
    }

    static Ref<ClaimedRewardUnit> Copies(UnitBase base, int count, bool isNew = true) {
        return MakeRef<ClaimedRewardUnit>(
            ClaimedRewardUnit{.base = base, .duplicates = count, .is_new_for_player = isNew});
    }

    // The looks are the stages that the melon passes through, in order. Whatever they are, it
    // holds 14 copies of CACTO; a caller can add gold, seeds or units to the result before
    // granting it.
    static Ref<ClaimedReward> Lootbox(List<LootboxAppearance> looks, bool isNew = true) {
        const auto reward = ClaimedReward::WithEmptyLists();
        reward->new_lootboxes->push_back(MakeRef<LootboxReward>(LootboxReward{
            .appearances = Standin::Shared(std::move(looks)), .unit = Copies(UnitBase::CACTO, 14, isNew)}));
        return reward;
    }

    void TapAndWait(double seconds) {
        Tap("reward-page");
        Advance(seconds);
    }
};

TEST_F(RewardTest, EveryKindIsShownInItsTurn) {
    StartAtMenu();
    // The port is activated by hand before the grant, since the reward below also carries team
    // tokens, whose turn comes last.
    Assets::Get<Board::Node>("rewards/queue")
        ->OnPortActivated({}, Nodes::RewardQueueNode::TeamCompetitionIsActivePortId, {});
    const auto reward = Gold(1250);
    reward->added_seeds = 3;
    reward->added_team_tokens = 12;
    *reward->new_units = {Copies(UnitBase::SUNNY, 5), Copies(static_cast<UnitBase>(999), 1)};
    *reward->new_avatars = {AvatarMetaId(7)};
    *reward->new_banners = {BannerMetaId(3)};
    *reward->new_titles = {TitleMetaId(3)};
    *reward->new_cosmetics = {UnitCosmeticId(1)};
    Grant(reward);

    // The order here is the order on the page, not that in which the reward was filled. Unit 999
    // has no turn: the one card is SUNNY's, and the cosmetic must follow it directly.
    const std::pair<const char*, const char*> turns[] = {
        {"seeds", "Seeds! | +3"},  {"card", "NEW | Cards! | +5"}, {"cosmetic", "Party hat"}, {"avatar", "New avatar!"},
        {"banner", "New banner!"}, {"title", "New title! | "},    {"gold", "+1 250"},        {"team-tokens", "+12"}};
    for (const auto& [kind, text] : turns) {
        Advance(0.7);
        EXPECT_THAT(TextOf(Format("reward-page/{}", kind)), HasSubstr(text));
        Screenshot(Format("reward-{}", kind));
        Advance(2.8); // A tap goes on once the reward has stood long enough to be read.
        Tap("reward-page");
    }
    WaitUntilGone("reward-page");
}

TEST_F(RewardTest, NeitherADoubleTapNorALaterBatchCutsARewardShort) {
    StartAtMenu();
    Grant(Gold(10));
    Grant(Gold(20));
    Grant(Gold(30));
    // Six seconds without a tap must leave the first reward in place, even with two more batches
    // behind it. Of the two quick taps one may count: were both to, the page would show +30.
    Advance(6);
    EXPECT_EQ(TextOf("reward-page/gold/caption"), "+10");
    Tap("reward-page");
    Tap("reward-page");
    Advance(1);
    EXPECT_EQ(TextOf("reward-page/gold/caption"), "+20");
}

TEST_F(RewardTest, AMelonGrowsThroughItsLooksAndBursts) {
    StartAtMenu();
    using enum LootboxAppearance;
    for (int round = 0; round < 2; ++round) { // The second time, every object comes from its pool.
        const bool isNew = round == 0;
        // Three looks take three taps: the first turns basic into silver, the second silver into
        // golden, and the third bursts the melon. The hint changes from watering to opening at the
        // last look.
        Grant(Lootbox({BASIC, SILVER, GOLDEN}, isNew));
        Advance(1.3);
        EXPECT_EQ(TextOf("reward-page"), "Melon | Tap to water it!");
        Screenshot("melon-1");
        TapAndWait(0.2);
        Screenshot("melon-2");
        Advance(0.5);
        EXPECT_EQ(TextOf("reward-page"), "Silver Melon | Tap to water it!");
        TapAndWait(1);
        EXPECT_EQ(TextOf("reward-page"), "Golden Melon | It's ripe! Tap to open");
        Screenshot("melon-3");

        const auto piece = FindObject("melon-place/whole")->GetTransform().Parent()->Find("pieces/top");
        // Checks that the piece is in its closed position before the burst. In the second round
        // this also shows that a pooled melon was put back together after its pieces flew apart.
        EXPECT_NEAR(piece->LocalPosition().y, 1.7f, 0.01f);
        TapAndWait(0.5);
        for (int shot = 4; shot < 8; ++shot) {
            Screenshot(Format("melon-{}", shot));
            Advance(0.22);
        }
        // By now 0.5 and four times 0.22 seconds have passed since the tap, 1.38 in all, and the
        // top piece must have risen from 1.7 to above 2.5.
        EXPECT_GT(piece->LocalPosition().y, 2.5f);
        WaitFor("reward-page/go-on");
        EXPECT_THAT(TextOf("harvest"), testing::AllOf(HasSubstr("Cacto"), HasSubstr("+14")));
        EXPECT_EQ(TextOf("harvest").find("NEW") != std::string::npos, isNew) << "as a card from the shop is marked";
        Screenshot("melon-8");
        Tap("reward-page");
        WaitUntilGone("reward-page");
    }
}

// The guide asks for taps until the melon bursts: a player who keeps tapping still sees what it gave.
TEST_F(RewardTest, TapsThatKeepComingLeaveTheMelonsCardInSight) {
    StartAtMenu();
    Grant(Lootbox({LootboxAppearance::BASIC, LootboxAppearance::SILVER}));
    double cardShown = 0;
    // The limit of 40 taps, 12 seconds in all, ends the loop even if the page never closes, and
    // the check after it then fails. Visibility is sampled once per tap, so the time is counted in
    // steps of 0.3 seconds.
    for (int taps = 0; taps < 40 && IsVisible("reward-page"); ++taps) {
        Tap("reward-page");
        Advance(0.3);
        if (IsVisible("harvest/face/name"))
            cardShown += 0.3;
    }
    EXPECT_FALSE(IsVisible("reward-page"));
    EXPECT_GE(cardShown, 1.2) << "the card had landed for only a moment";
}

// Tapping on at the pace of the taps that burst the melon, and at one a little faster, the player still reads
// each thing that it and the rest of the batch give before a tap takes it away.
TEST_F(RewardTest, ATapGoesOnOnlyFromWhatHasStoodLongEnoughToRead) {
    StartAtMenu();
    for (const double pace : {1.2, 0.9}) {
        const auto reward = Lootbox({LootboxAppearance::BASIC, LootboxAppearance::SILVER});
        reward->added_gold = 100;
        reward->added_seeds = 3;
        reward->new_units->push_back(Copies(UnitBase::SUNNY, 5));
        Grant(reward);
        WaitFor("reward-page");
        // The heading alone tells the shop's card from the melon's.
        const List<std::string> shown = {"reward-page/card/heading", "harvest/face", "reward-page/seeds",
                                         "reward-page/gold"};
        List<Target> targets;
        for (const std::string& path : shown)
            targets.push_back(path);
        List<std::string> texts(shown.size());
        // The clock is set up before the first tap, so that it covers the whole batch. Its indexes
        // are those of targets, shown and texts, which must keep the same order.
        ReadingClock clock(*this, targets);
        for (int taps = 0; taps < 40 && IsVisible("reward-page"); ++taps) {
            Tap("reward-page");
            // Time passes frame by frame instead of in one jump, and the text of each visible
            // target is noted as it goes. What remains is the last text each one showed, which
            // sets the reading time it needs.
            for (const double end = TestClock.Monotonic() + pace; TestClock.Monotonic() < end; Step())
                for (int i = 0; i < targets.Count(); ++i)
                    if (IsVisible(targets[i]))
                        texts[i] = TextOf(targets[i]);
        }
        EXPECT_FALSE(IsVisible("reward-page"));
        for (int i = 0; i < targets.Count(); ++i) {
            EXPECT_FALSE(texts[i].empty()) << shown[i] << " was never shown";
            EXPECT_GE(clock.SecondsOf(i), TimeToRead(texts[i]))
                << shown[i] << ", \"" << texts[i] << "\", at a tap every " << pace << " s";
        }
    }
}

TEST_F(RewardTest, AMelonWithoutLooksTakesTheFallback) {
    StartAtMenu();
    // With an empty list there is nothing to water: the melon is ripe from the start.
    Grant(Lootbox({}));
    Advance(1);
    EXPECT_EQ(TextOf("reward-page"), "Melon | It's ripe! Tap to open");
    TakeRewards();
}

TEST_F(RewardTest, AWaitingGiftIsClaimedFromTheHomeScreen) {
    StartAtMenu();
    EXPECT_FALSE(IsVisible("home-page/gifts"));
    // The gift is placed in the server's profile while the game runs, and the button must appear
    // without a restart. Claiming it takes the button away again.
    Server().Player().Profile().unclaimed_rewards = {RewardMetaId::LEAGUE_JOIN_BRONZE};
    Tap("home-page/gifts");
    Advance(1);
    EXPECT_EQ(TextOf("reward-page/gold/caption"), "+100");
    TakeRewards();
    EXPECT_FALSE(IsVisible("home-page/gifts"));
}

} // namespace
