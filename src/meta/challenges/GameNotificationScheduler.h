/*
 * Declares the component that links a ChallengesNotificationsNode to the device's notifications.
 * The node's event supplies the expiry time and player name, the meta supplies the times of day,
 * and the localized title and body supply the wording. The resolved texts are cached in two
 * strings, which the next schedule reads.
 */
#pragma once

#include "engine/os/Notifications.h"
#include "engine/text/Localization.h"
#include "framework/debugger/Logger.h"

class ChallengesNotificationsNode;

namespace Data {
class MetaData;
}

/// Keeps a notification scheduled for each change of the daily challenges in the days ahead, with the
/// `NotificationManager` on its object.
class GameNotificationScheduler final : public Component {
public:
    // Start initializes the manager with this channel id and the test entries send to it, so the
    // two must match.
    static constexpr const char* NotificationChannelId = "Daily Challenges";
    static constexpr const char* TitlePrefix = "";

    static void Describe(TypeBuilder<GameNotificationScheduler>& type);

    void Reschedule(std::int64_t nextUpdateTimestamp, const std::string& playerName);
    /// Replaces every notification of the game.
    void UpdateNotifications(std::int64_t challengesExpireTimestampUtc, const std::string& playerName);
    // Builds the list without scheduling it, though it does set the player name on Body. Empty if
    // the meta is not loaded.
    List<Engine::Notification> CreateNotifications(const Engine::NotificationManager& manager,
                                                   std::int64_t challengesExpireTimestampUtc,
                                                   const std::string& playerName);

    Handle<ChallengesNotificationsNode> Node;
    // Calendar days, counting the day of the expiry itself: 7 covers that day and the six after
    // it.
    int NotificationDays = 7;
    Engine::LocalizedString Title;
    /// It may name the variable `PlayerName`.
    Engine::LocalizedString Body;
    Handle<Data::MetaData> Meta;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Only stores the text; a changed title does not start a new schedule by itself.
    void OnTitleChanged(const std::string& text) { _localizedTitleValue = text; }
    void OnBodyChanged(const std::string& text) { _localizedBodyValue = text; }
    void LogPendingNotifications() const;
    void AddTestEntry(std::string_view path, const char* smallIcon, const char* largeIcon);

    std::string _localizedBodyValue;
    std::string _localizedTitleValue;
    HVUtils::Debugger::Logger _logger;
    // Null until Start has run, and afterwards if the object has no such component.
    Handle<Engine::NotificationManager> _notificationsManager;
};
