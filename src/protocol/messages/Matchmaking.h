/*
 * Moves the player into and out of a match queue. A start request is confirmed with the first
 * player counts, updates follow during the wait, and a stop is confirmed in turn. Tutorial and
 * training range battles have their own requests, without a queue type.
 */
#pragma once

#include "protocol/Record.h"
#include "protocol/enums/Match.h"

namespace Protocol {

struct C2SStartMatchmaking : Record<C2SStartMatchmaking> {
    WIRE_FIELD(0, QueueType, queue_type);
};

struct C2SStopMatchmaking : Record<C2SStopMatchmaking> {};

/// The player is in the queue.
struct S2CStartedMatchMaking : Record<S2CStartedMatchMaking> {
    WIRE_FIELD(0, QueueType, queue_type);
    WIRE_FIELD(1, int32_t, players_total);
    WIRE_FIELD(2, int32_t, players_in_battle);
    WIRE_FIELD(3, int32_t, players_in_matchmaking);
};

/// New counts while the player waits in the queue.
struct S2CMatchmakingUpdate : Record<S2CMatchmakingUpdate> {
    // These counts are numbered one lower than in S2CStartedMatchMaking, which has queue_type at
    // 0.
    WIRE_FIELD(0, int32_t, players_total);
    WIRE_FIELD(1, int32_t, players_in_battle);
    WIRE_FIELD(2, int32_t, players_in_matchmaking);
};

struct S2CStoppedMatchMaking : Record<S2CStoppedMatchMaking> {};

struct C2SStartTutorialMatch : Record<C2SStartTutorialMatch> {};

struct C2SStartTrainingRangeBattle : Record<C2SStartTrainingRangeBattle> {};

} // namespace Protocol
