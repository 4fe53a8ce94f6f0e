#pragma once

#include "protocol/Forward.h"
#include "protocol/Record.h"
#include "protocol/enums/Match.h"

namespace Standin {

/// What one side's units have done.
struct MatchStats {
    int DamageDealt = 0;
    /// The most that one unit dealt in one round.
    int BestUnitDamage = 0;
    int DamageReceived = 0;
    int DamageReturned = 0;
    int Healing = 0;
    int Kills = 0;
    int DamageIncreased = 0;
    int HpIncreased = 0;
};

/// How a match went for the player.
struct MatchResult {
    Protocol::GameMode Mode{};
    Protocol::PlayerOutcome Outcome{};
    Ref<Protocol::PublicProfile> Opponent;
    int RoundsWon = 0;
    int RoundsLost = 0;
    int RoundsDrawn = 0;
    /// Won without losing a unit.
    int FlawlessRounds = 0;
    MatchStats Stats;
    Ref<Protocol::RewardContent> Reward;
};

} // namespace Standin
