#pragma once

#include "base/Event.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"

#include <chrono>
#include <optional>

namespace Engine {

/// What the clock on the player's wall reads.
using LocalTime = std::chrono::local_seconds;

LocalTime ToLocalTime(std::chrono::sys_seconds moment);
LocalTime LocalNow();

/// A kind of notification, which the player can silence in the system's settings. A desktop heeds only the id.
struct NotificationChannel {
    enum class Styles { Silent, Sound, Popup };

    std::string Id;
    std::string Name;
    std::string Description;
    bool ShowsBadge = false;
    bool Vibrates = false;
    Styles Style = Styles::Sound;
    bool PublicOnLockScreen = false;
};

struct Notification {
    std::optional<int> Id;
    std::string Channel;
    std::string Title;
    std::string Body;
    std::optional<LocalTime> DeliveryTime;
    std::string SmallIcon;
    std::string LargeIcon;
};

struct PendingNotification {
    Engine::Notification Notification;
    /// Asks a system that drops the schedule while the game is in front to restore it afterwards.
    bool Reschedule = false;
};

/// The device's local notifications. A desktop has no service that outlives the game, so there the schedule lasts for
/// the run, and a notification is delivered to the log.
class NotificationManager final : public Component {
public:
    /// Nothing can be created or scheduled until this has run.
    Routine Initialize(NotificationChannel channel);

    /// An empty one, on the channel.
    std::optional<Notification> CreateNotification() const;

    /// Replaces a pending one of the same id. Empty when it is refused, as one for a time that has passed is.
    Ref<PendingNotification> ScheduleNotification(const Notification& notification);
    void CancelAllNotifications() { _pending.clear(); }

    const List<Ref<PendingNotification>>& PendingNotifications() const { return _pending; }

private:
    Routine DeliverWhenDue();

    std::optional<NotificationChannel> _channel;
    List<Ref<PendingNotification>> _pending;
};

} // namespace Engine
