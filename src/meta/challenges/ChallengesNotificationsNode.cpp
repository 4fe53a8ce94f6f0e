/*
 * Remembers the latest timestamp and player name, and raises NeedReschedule with the pair.
 */
#include "meta/challenges/ChallengesNotificationsNode.h"

void ChallengesNotificationsNode::Describe(TypeBuilder<ChallengesNotificationsNode>& type) {
    type.Port("NextUpdateTimestamp", NextUpdateTimestampPort);
    type.Port("PlayerName", PlayerNamePort);
}

// A value of the wrong type for its port is dropped: it neither replaces the stored one nor raises
// the event.
void ChallengesNotificationsNode::OnPortActivated(const Board::Scope&, int port, const Value& arg) {
    if (port == NextUpdateTimestampPort && arg.Is<std::int64_t>())
        _nextUpdateTimeStamp = arg.Get<std::int64_t>();
    else if (port == PlayerNamePort && arg.Is<std::string>())
        _playerName = arg.Get<std::string>();
    else
        return;
    RescheduleNotifications();
}

// Hands out copies, so subscribers never hold references to the node's own fields.
void ChallengesNotificationsNode::RescheduleNotifications() {
    if (_nextUpdateTimeStamp && _playerName)
        NeedReschedule.Raise(std::int64_t(*_nextUpdateTimeStamp), std::string(*_playerName));
}
