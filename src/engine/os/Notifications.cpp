/*
 * Keeps the scheduled notifications in memory and writes each to the log once its local time has
 * come. Initialize stores the channel and starts the loop that delivers; until then, creating and
 * scheduling are refused. Both scheduling and delivery compare against LocalNow.
 */
#include "engine/os/Notifications.h"

#include "base/Numbers.h"
#include "engine/Core.h"
#include "engine/os/Platform.h"
#include "engine/tasks/Routine.h"

namespace Engine {

LocalTime ToLocalTime(std::chrono::sys_seconds moment) {
    const std::chrono::seconds utc = moment.time_since_epoch();
    // The offset is looked up for this very moment, so summer time counts: 12:00 UTC at an offset
    // of 3600 reads 13:00.
    return LocalTime(utc + std::chrono::seconds(Platform::UtcOffsetSeconds(static_cast<double>(utc.count()))));
}

LocalTime LocalNow() {
    return ToLocalTime(std::chrono::sys_seconds(std::chrono::seconds(Math::Saturate<std::int64_t>(Time::UnixNow()))));
}

Routine NotificationManager::Initialize(NotificationChannel channel) {
    // Only the first call finds no earlier channel; later ones swap the channel without starting a
    // second loop.
    if (!std::exchange(_channel, std::move(channel)))
        StartRoutine(DeliverWhenDue());
    co_return;
}

std::optional<Notification> NotificationManager::CreateNotification() const {
    if (!_channel)
        return std::nullopt;
    return Notification{.Channel = _channel->Id};
}

Ref<PendingNotification> NotificationManager::ScheduleNotification(const Notification& notification) {
    // An empty optional compares less than any time, so a notification without a delivery time is
    // refused too.
    if (!_channel || notification.Channel != _channel->Id || notification.DeliveryTime < LocalNow())
        return nullptr;
    if (notification.Id)
        _pending.RemoveAll([&](const auto& earlier) { return earlier->Notification.Id == notification.Id; });
    return _pending.emplace_back(MakeRef<PendingNotification>(PendingNotification{notification}));
}

Routine NotificationManager::DeliverWhenDue() {
    for (;;) {
        co_await DelayUnscaled(1);
        const LocalTime now = LocalNow();
        for (int i = 0; i < _pending.Count();) {
            if (const Notification& next = _pending[i]->Notification; next.DeliveryTime > now) {
                ++i;
            } else {
                Log::Info("[Notification] {}: {}", next.Title, next.Body);
                // Removal moves the next entry to this index, so i stays; it also ends the use of
                // `next`, hence the log comes first.
                _pending.RemoveAt(i);
            }
        }
    }
}

} // namespace Engine
