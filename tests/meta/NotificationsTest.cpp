/*
 * Drives the notification scheduler of a small scene through its node and reads the result back
 * from the pending list of the notification manager. The fixture fixes the time zone and the clock
 * before the scene starts; the times of day then come from the meta and the next change from the
 * node. A batch appears only once meta, timestamp and player name are all there.
 */
#include "meta/challenges/ChallengeTypes.h"
#include "meta/challenges/GameNotificationScheduler.h"
#include "model/MetaData.h"
#include "protocol/records/PublicMeta.h"
#include "support/BoardTest.h"

using namespace std::chrono;

namespace {

struct NotificationsTest : BoardTest {
    /// Midnight before 10 May 2024, in the zone below.
    static constexpr std::int64_t May10 = 1715292000;

    NotificationsTest() {
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        // This is 23:00 on 9 May, an hour before the first delivery.
        TestClock.SetUnixTime(May10 - 3600);
        RegisterChallengeTypes(Types());
        Types().Add<Data::MetaData>();
        Start(R"(
meta: { type: MetaData }
node: { type: ChallengesNotificationsNode }
Texts: { type: StringTable, Entries: { title: { en: News, ru: News }, body: { en: "Hi {PlayerName}", ru: "{PlayerName}" } } }
scene:
  type: Template
  NotificationManager: {}
  GameNotificationScheduler: { Node: node, Meta: meta, Title: Texts/title, Body: { Key: Texts/body, Variables: { PlayerName: "" } } }
)");
        Step();
    }

    ~NotificationsTest() override { unsetenv("TZ"); }

    void Schedule(const List<std::pair<int, int>>& times, std::int64_t nextChange) {
        const auto meta = Protocol::PublicMeta::WithEmptyLists();
        for (const auto& [hour, minute] : times)
            meta->daily_challenges_update_local_times->push_back(
                MakeRef<Protocol::HourMinute>(Protocol::HourMinute{.hour = hour, .minute = minute}));
        // The meta goes in first, since the timestamp sets off the rescheduling that reads it.
        Assets::Get<Data::MetaData>("meta")->SetMeta(meta);
        On("node.NextUpdateTimestamp", nextChange);
    }

    static const auto& Pending() { return Find<Engine::NotificationManager>("scene")->PendingNotifications(); }
};

TEST_F(NotificationsTest, AWeekIsScheduledOnceTheNameIsKnownAndReplacedWhenItChanges) {
    Schedule({{0, 0}, {12, 0}}, May10);
    EXPECT_TRUE(Pending().empty());

    // The second name has braces of its own, which must reach the body unchanged and not be taken
    // for another variable.
    for (const std::string name : {"Ann", "{Bob}"}) {
        On("node.PlayerName", name);
        // Two times a day over seven days, 10 to 16 May, make 14.
        ASSERT_EQ(Pending().Count(), 14);
        const Engine::Notification& first = Pending().front()->Notification;
        EXPECT_EQ(first.Id, 1395921894);
        EXPECT_EQ(first.Title + ": " + first.Body, "News: Hi " + name);
        EXPECT_TRUE(first.DeliveryTime == local_days(2024y / May / 10));
        EXPECT_TRUE(Pending().back()->Notification.DeliveryTime == local_days(2024y / May / 16) + 12h);
    }

    // One second past midnight the first delivery is behind the clock, which leaves 13.
    TestClock.Advance(3601);
    Step();
    EXPECT_EQ(Pending().Count(), 13);
}

TEST_F(NotificationsTest, DaysFollowTheCalendarAndWhatIsNoTimeIsSkipped) {
    On("node.PlayerName", "Ann");
    On("node.NextUpdateTimestamp", May10);
    EXPECT_EQ(Logged.Take("Meta is null while rescheduling"), 1);

    // 23:30 on 24 October. The clocks go back on the 27th.
    Schedule({{0, 0}, {24, 0}, {3, 60}, {-1, 0}}, 1729805400);
    // Only 0:00 is a valid time here. Of the seven midnights from the 24th on, the first is
    // already past at 23:30, so the 25th to the 30th remain. Steps of 24 hours would miss the last
    // local midnight by an hour.
    ASSERT_EQ(Pending().Count(), 6);
    EXPECT_TRUE(Pending().back()->Notification.DeliveryTime == local_days(2024y / October / 30));

    // Six notifications are pending at this point, so an empty list shows that the old ones are
    // dropped too.
    for (const std::int64_t impossible : {INT64_MAX, INT64_MIN}) {
        Schedule({{0, 0}}, impossible);
        EXPECT_TRUE(Pending().empty());
    }
}

TEST_F(NotificationsTest, WithoutAManagerNothingIsScheduled) {
    const auto lonely = GameObject::Create("lonely");
    // The object stays inactive until its node is set, so the scheduler does not wake without one.
    lonely->SetActive(false);
    const auto scheduler = lonely->AddComponent<GameNotificationScheduler>();
    scheduler->Node = Find<GameNotificationScheduler>("scene")->Node;
    Scene::Find("scene")->SetActive(false);
    lonely->SetActive(true);
    Step();
    EXPECT_EQ(Logged.Take("Notifications are not available"), 1);

    On("node.PlayerName", "Ann");
    Schedule({{0, 0}}, May10);
    EXPECT_TRUE(Pending().empty());
}

} // namespace
