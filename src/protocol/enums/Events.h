/*
 * Tags each battle event with its kind, and the amount it may carry with a kind of its own. The
 * two enums number shared names differently: HEAL is 8 as an EventType but 1 as an
 * EventChangeType, so never cast between them.
 */
#pragma once

#include "base/Enum.h"

namespace Protocol {

NAMED_ENUM(EventType, INIT = 0, ACTION = 1, DEATH = 2, KILL = 3, ATK = 4, ATK_CRIT = 5, HIT = 6, HIT_CRIT = 7, HEAL = 8,
           DMG_RET = 9, INC_DMG = 10, DEC_DMG = 11, INC_RATE = 12, DEC_RATE = 13, INC_HP_MAX = 14, DEC_HP_MAX = 15,
           INC_PRIORITY = 16, DEC_PRIORITY = 17, STUN = 18, MUTE = 19, ACTIVATION = 20, HEAL_CRIT = 21,
           PASSIVE_ABILITY_PROC = 22, SPAWN_NEW_UNIT = 23, SPELL_CAST = 24, SPELL_HIT = 25,
           REDUCE_ACTIVATION_COOLDOWN = 26);

NAMED_ENUM(EventChangeType, DAMAGE = 0, HEAL = 1, MOD_HP_MAX = 2, MUL_HP_MAX = 3, MOD_ATK_DMG = 4, MUL_ATK_DMG = 5,
           MOD_RATE = 6, MUL_RATE = 7, MOD_PRIORITY = 8, MUTE = 9, STUN = 10, RESPAWN = 11, SET_UNIT = 12,
           REDUCE_ACTIVATION_COOLDOWN = 13);

} // namespace Protocol
