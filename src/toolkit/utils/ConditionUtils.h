#pragma once

#include "base/OrderedMap.h"

#include <string>

namespace ConditionUtils {

/// Evaluates comparisons of named numbers, all of which must hold, as in "gamesTotal >= 3, sinceLast > 1.5". It never
/// fails: a malformed condition, and an item with an unknown name, hold with a warning.
bool Check(std::string_view condition, const OrderedMap<std::string, float>& state);

} // namespace ConditionUtils
