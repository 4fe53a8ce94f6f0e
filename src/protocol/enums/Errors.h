#pragma once

#include "base/Enum.h"

namespace Protocol {

NAMED_ENUM(AuthErrorCode, UNAUTHORIZED = 1, VERSION_MISMATCH = 2, AUTH_FAILED = 3, TEMPORARY_DISABLED = 4);

/// Why the server refused a request. The server knows more reasons; those arrive as unnamed numbers.
NAMED_ENUM(ErrorCode, NOT_ENOUGH_GOLD = 2, UNKNOWN_SHOP_ITEM = 8, CHALLENGE_NOT_COMPLETED = 14,
           CANNOT_DUEL_YOURSELF = 16, SHOP_ITEM_CAN_NOT_BE_PURCHASED = 20, INVALID_NAME = 25, NOT_ENOUGH_SEEDS = 26,
           INVALID_PROMOCODE = 27, NOT_ENOUGH_BOSS_ATTEMPTS = 29);

} // namespace Protocol
