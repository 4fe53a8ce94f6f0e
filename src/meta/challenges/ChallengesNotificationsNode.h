#pragma once

#include "board/NodeBases.h"

/// Asks for a new schedule of notifications whenever either of its inputs arrives, once both have.
class ChallengesNotificationsNode final : public Board::ActionNode {
public:
    static constexpr int NextUpdateTimestampPort = 0, PlayerNamePort = 1;
    static void Describe(TypeBuilder<ChallengesNotificationsNode>& type);

    void OnPortActivated(const Board::Scope&, int port, const Value& arg) override;
    void RescheduleNotifications();

    /// When the challenges next change, on the server's clock, and the player's name.
    Event<std::int64_t, std::string> NeedReschedule;

private:
    std::optional<std::int64_t> _nextUpdateTimeStamp;
    std::optional<std::string> _playerName;
};
