/*
 * Gives a time of day, with or without a weekday, as plain integers that carry no time zone.
 */
#pragma once

#include "protocol/Record.h"

namespace Protocol {

struct HourMinute : Record<HourMinute> {
    WIRE_FIELD(0, int32_t, hour);
    WIRE_FIELD(1, int32_t, minute);
};

struct WeekdayHourMinute : Record<WeekdayHourMinute> {
    WIRE_FIELD(0, int32_t, weekday);
    WIRE_FIELD(1, int32_t, hour);
    WIRE_FIELD(2, int32_t, minute);
};

} // namespace Protocol
