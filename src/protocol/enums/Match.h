#pragma once

#include "base/Enum.h"

namespace Protocol {

NAMED_ENUM(GameMode, BOT_PRACTICE = 0, RANKED_PVP = 1, PVE_LADDER = 2, FANTASY = 3, FANTASY_DUEL = 4, TUTORIAL = 5,
           BOSS_BATTLE_EASY = 6, BOSS_BATTLE_MEDIUM = 7, BOSS_BATTLE_HARD = 8, TRAINING_RANGE = 9);

NAMED_ENUM(QueueType, DEFAULT = 0, RANKED_PVP = 1, BOT_MATCH = 2, PVE_LADDER = 3, FANTASY_MATCH = 4);

NAMED_ENUM(ArenaType, DEFAULT = 0, WINTER = 1, BOSS = 2);

/// What becomes of the units on a field when a round ends.
NAMED_ENUM(GameAfterRoundBehavior, CLEAR = 0, RESET = 1, KEEP = 2);

/// How the player started a unit's spell.
NAMED_ENUM(ActivationSource, SLOT = 0, BUTTON = 1);

/// How a match ended.
NAMED_ENUM(Outcome, DRAW = 0, PLAYER1_WON = 1, PLAYER2_WON = 2, GAME_UPDATE_ERROR = 3, PLAYER1_LEFT = 4,
           PLAYER2_LEFT = 5, PLAYER1_SURRENDER = 6, PLAYER2_SURRENDER = 7);

/// How a match ended for the player who is told.
NAMED_ENUM(PlayerOutcome, DRAW = 0, VICTORY = 1, DEFEAT = 2, SURRENDER = 3, LEFT = 4);

} // namespace Protocol
