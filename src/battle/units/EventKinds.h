/*
 * Lets callers treat an event and its `_CRIT` form as one kind, for attacks and hits.
 */
#pragma once

#include "model/field/BattleTypes.h"

inline bool IsAttack(const BattleEvent& e) {
    return e.Name == Protocol::EventType::ATK || e.Name == Protocol::EventType::ATK_CRIT;
}

inline bool IsHit(const BattleEvent& e) {
    return e.Name == Protocol::EventType::HIT || e.Name == Protocol::EventType::HIT_CRIT;
}
