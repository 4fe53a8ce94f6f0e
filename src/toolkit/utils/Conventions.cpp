#include "toolkit/utils/Conventions.h"

#include "base/Format.h"
#include "base/Numbers.h"

std::string Conventions::TimespanToString(std::chrono::duration<double> span, const TimeUnits& units) {
    const auto seconds = Math::Saturate<std::int64_t>(span.count());
    if (seconds < 60)
        return Format("{}{}", std::abs(seconds % 60), units.Seconds);
    const auto days = seconds / 86400, hours = seconds / 3600 % 24, minutes = seconds / 60 % 60;
    if (days > 0)
        return Format("{}{} {:02}{} {:02}{}", days, units.Days, hours, units.Hours, minutes, units.Minutes);
    if (hours > 0)
        return Format("{}{} {:02}{}", hours, units.Hours, minutes, units.Minutes);
    return Format("{}{}", minutes, units.Minutes);
}
