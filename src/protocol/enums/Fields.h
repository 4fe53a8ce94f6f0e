/*
 * Numbers the battle fields and their slots. A slot's number is (row - 1) * 5 + (column - 1), so
 * SLOT_3_2 is 2 * 5 + 1 = 11, on a 4x4 field too.
 */
#pragma once

#include "base/Enum.h"

namespace Protocol {

NAMED_ENUM(FieldMetaId, FIELD_4X4 = 1, FIELD_3X4_NO_LEADERS = 2, FIELD_5X5 = 3);

/// SLOT_row_column, in rows of five on every field.
NAMED_ENUM(SlotMetaId, SLOT_1_1 = 0, SLOT_1_2 = 1, SLOT_1_3 = 2, SLOT_1_4 = 3, SLOT_1_5 = 4, SLOT_2_1 = 5, SLOT_2_2 = 6,
           SLOT_2_3 = 7, SLOT_2_4 = 8, SLOT_2_5 = 9, SLOT_3_1 = 10, SLOT_3_2 = 11, SLOT_3_3 = 12, SLOT_3_4 = 13,
           SLOT_3_5 = 14, SLOT_4_1 = 15, SLOT_4_2 = 16, SLOT_4_3 = 17, SLOT_4_4 = 18, SLOT_4_5 = 19, SLOT_5_1 = 20,
           SLOT_5_2 = 21, SLOT_5_3 = 22, SLOT_5_4 = 23, SLOT_5_5 = 24);

} // namespace Protocol
