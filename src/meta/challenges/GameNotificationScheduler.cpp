/*
 * Schedules local notifications for the coming changes of the daily challenges. The node's
 * NeedReschedule event leads through Reschedule to UpdateNotifications, which cancels everything
 * and schedules what CreateNotifications builds from the expiry time, the times of day in the meta
 * and the current texts. Those texts come from the Title and Body subscriptions, which live from
 * OnEnable to OnDisable. Start has to find the manager first; without one, updates do nothing.
 */
#include "meta/challenges/GameNotificationScheduler.h"

#include "engine/tasks/Routine.h"
#include "framework/debugger/Debugger.h"
#include "framework/utils/DateTimeUtils.h"
#include "meta/challenges/ChallengesNotificationsNode.h"
#include "model/MetaData.h"
#include "protocol/records/PublicMeta.h"

using namespace std::chrono;
using Engine::LocalTime;
using Engine::Notification;

namespace {

constexpr const char* SmallIcon = "icon_small";
constexpr const char* LargeIcon = "icon_large";

/// The pattern takes the year, month, day, hour, minute and second, and the year without its century.
std::string FormatTime(Pattern pattern, LocalTime time) {
    // Rounds down to midnight, also for times before 1970, so the remainder is a time of day from
    // 0 up to 24 hours.
    const local_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    const int fullYear = static_cast<int>(date.year());
    return Format(pattern, fullYear, static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  clock.hours().count(), clock.minutes().count(), clock.seconds().count(), fullYear % 100);
}

/// A hash of the time as "yyMMddHHmm": the same in every run, so that a notification scheduled again replaces itself.
int IdFor(LocalTime time) {
    const std::string digits = FormatTime("{6:02}{1:02}{2:02}{3:02}{4:02}", time);
    std::array<std::uint32_t, 2> halves{5381, 5381};
    // Digits at even positions feed the first half and those at odd positions the second. A
    // leading '2' (code 50) turns 5381 into 177573 ^ 50 = 177559. The arithmetic is unsigned
    // because it is meant to wrap, which would be undefined for int.
    for (std::size_t i = 0; i < digits.size(); ++i)
        halves[i % 2] = (halves[i % 2] * 33) ^ static_cast<std::uint32_t>(digits[i]);
    const std::uint32_t hash = halves[0] + halves[1] * 1566083941u;
    // Negates while still unsigned, where wrapping is defined: 0xFFFFFFFB, which is -5 as an int,
    // becomes 5.
    return static_cast<int>(static_cast<int>(hash) < 0 ? 0 - hash : hash);
}

std::string DescriptionOf(const Notification& notification) {
    const std::optional<LocalTime> time = notification.DeliveryTime;
    return Format("{0} {1} {2} SmallIcon={3} LargeIcon={4}", notification.Id,
                  time ? FormatTime("{0}-{1:02}-{2:02} {3:02}:{4:02}:{5:02} Local", *time) : "", notification.Title,
                  notification.SmallIcon, notification.LargeIcon);
}

/// The changes from `first` on, over that many calendar days. Whatever is no date or no time of day is skipped.
List<LocalTime> ChangesFrom(sys_seconds first, const List<Ref<Protocol::HourMinute>>& timesOfDay, int dayCount) {
    // Checked before any calendar arithmetic, so a timestamp outside these dates yields an empty
    // schedule.
    if (first < sys_days(1y / January / 1) || first > sys_days(9999y / December / 31))
        return {};
    const LocalTime start = Engine::ToLocalTime(first);
    List<LocalTime> changes;
    for (int day = 0; day < dayCount; ++day) {
        for (const Ref<Protocol::HourMinute>& at : timesOfDay) {
            if (at->hour < 0 || at->hour > 23 || at->minute < 0 || at->minute > 59)
                continue;
            // Days are counted from the local midnight of the first day, not from the expiry time.
            // With a start on the 10th at 15:00, times of 9:00 and 18:00 and two days, the results
            // are the 10th at 18:00 and the 11th at 9:00 and 18:00.
            const LocalTime change = floor<days>(start) + days(day) + hours(at->hour) + minutes(at->minute);
            // Drops the times of the first day that lie before the start. A change exactly at the
            // start is kept.
            if (change >= start)
                changes.push_back(change);
        }
    }
    return changes;
}

} // namespace

void GameNotificationScheduler::Describe(TypeBuilder<GameNotificationScheduler>& type) {
    type.Field("Node", &GameNotificationScheduler::Node).Required();
    // The limit bounds how many notifications one update can create: this many days times the
    // number of daily changes. Zero or less creates none.
    type.Field("NotificationDays", &GameNotificationScheduler::NotificationDays).AtMost(365);
    type.Field("Title", &GameNotificationScheduler::Title);
    type.Field("Body", &GameNotificationScheduler::Body);
    type.Field("Meta", &GameNotificationScheduler::Meta).Required();
}

void GameNotificationScheduler::Start() {
    // The logger and the manager have to be set before LogPendingNotifications, which uses both.
    _logger = HVUtils::Debugger::CreateLogger("Logs/Notifications", 100, false);
    _notificationsManager = GetComponent<Engine::NotificationManager>();
    LogPendingNotifications();
    if (!_notificationsManager)
        return;
    // Added only after the check above, because the test entries use the manager without testing
    // it again.
    AddTestEntry("Test/Notification Small", SmallIcon, "");
    AddTestEntry("Test/Notification Large", "", LargeIcon);
    AddTestEntry("Test/Notification Both", SmallIcon, LargeIcon);
    StartRoutine(_notificationsManager->Initialize({.Id = NotificationChannelId,
                                                    .Name = "Daily challenges",
                                                    .Description = "Generic notifications",
                                                    .ShowsBadge = true,
                                                    .Vibrates = true,
                                                    .Style = Engine::NotificationChannel::Styles::Popup,
                                                    .PublicOnLockScreen = true}));
}

void GameNotificationScheduler::OnEnable() {
    Node->NeedReschedule.Subscribe({this, &GameNotificationScheduler::Reschedule});
    Title.Subscribe({this, &GameNotificationScheduler::OnTitleChanged});
    Body.Subscribe({this, &GameNotificationScheduler::OnBodyChanged});
}

// Mirrors OnEnable with the same object and method pairs. Node is tested because it may already be
// gone by now, whereas Title and Body are members and live as long as this component.
void GameNotificationScheduler::OnDisable() {
    if (Node)
        Node->NeedReschedule.Unsubscribe({this, &GameNotificationScheduler::Reschedule});
    Title.Unsubscribe({this, &GameNotificationScheduler::OnTitleChanged});
    Body.Unsubscribe({this, &GameNotificationScheduler::OnBodyChanged});
}

void GameNotificationScheduler::Reschedule(std::int64_t nextUpdateTimestamp, const std::string& playerName) {
    UpdateNotifications(nextUpdateTimestamp, playerName);
}

void GameNotificationScheduler::UpdateNotifications(std::int64_t challengesExpireTimestampUtc,
                                                    const std::string& playerName) {
    if (!_notificationsManager)
        return;
    Engine::NotificationManager& manager = *_notificationsManager;
    // Cancelling comes first, so the new schedule never mixes with the old one. If
    // CreateNotifications then returns an empty list, nothing stays scheduled.
    manager.CancelAllNotifications();
    _logger.Info("Cleared all notifications");
    for (const Notification& notification : CreateNotifications(manager, challengesExpireTimestampUtc, playerName)) {
        // Scheduling may yield no pending notification; that one is then neither logged nor
        // flagged, and the loop goes on with the next.
        if (const auto pending = manager.ScheduleNotification(notification)) {
            _logger.Info("Scheduled {}", DescriptionOf(notification));
            pending->Reschedule = true;
        }
    }
}

List<Notification> GameNotificationScheduler::CreateNotifications(const Engine::NotificationManager& manager,
                                                                  std::int64_t challengesExpireTimestampUtc,
                                                                  const std::string& playerName) {
    if (!Meta->Meta()) {
        Log::Error("[GameNotificationScheduler] Meta is null while rescheduling, can not proceed");
        return {};
    }
    // Has to come before the loop, which copies _localizedBodyValue; only OnBodyChanged writes
    // that value. A body that does not use the variable is left as it is.
    if (Body.HasVariable("PlayerName"))
        Body.SetVariable("PlayerName", playerName);

    const sys_seconds expiry = HVUtils::DateTimeUtils::ServerTimestampToClientUtcDateTime(challengesExpireTimestampUtc);
    List<Notification> schedule;
    // The server's timestamp has become client UTC time above, and ChangesFrom turns it into local
    // time, since the update times in the meta are local times of day.
    for (const LocalTime time :
         ChangesFrom(expiry, *Meta->Meta()->daily_challenges_update_local_times, NotificationDays)) {
        std::optional<Notification> notification = manager.CreateNotification();
        // The manager may supply no notification to fill in; that change is then skipped without
        // ending the schedule.
        if (!notification)
            continue;
        notification->Id = IdFor(time);
        notification->Title = _localizedTitleValue;
        notification->Body = _localizedBodyValue;
        notification->DeliveryTime = time;
        notification->SmallIcon = SmallIcon;
        notification->LargeIcon = LargeIcon;
        schedule.push_back(*notification);
    }
    return schedule;
}

void GameNotificationScheduler::LogPendingNotifications() const {
    if (!_notificationsManager) {
        _logger.Info("Notifications are not available");
        return Log::Warning("[GameNotificationScheduler] Notifications are not available");
    }
    for (const auto& pending : _notificationsManager->PendingNotifications())
        _logger.Tagged(Type().Name).Info("Pending {}", DescriptionOf(pending->Notification));
}

void GameNotificationScheduler::AddTestEntry(std::string_view path, const char* smallIcon, const char* largeIcon) {
    // The delivery time is worked out when the entry is used, five seconds from that moment, not
    // from Start. The lambda keeps the icon pointers and not copies of the text, so the names must
    // outlive the entry, as constants and literals do.
    const auto schedule = [this, smallIcon, largeIcon] {
        _notificationsManager->ScheduleNotification({.Channel = NotificationChannelId,
                                                     .Title = "This is title",
                                                     .Body = "This is Body",
                                                     .DeliveryTime = Engine::LocalNow() + 5s,
                                                     .SmallIcon = smallIcon,
                                                     .LargeIcon = largeIcon});
    };
    HVUtils::Debugger::Display(path, Callback<>(this, schedule));
}
