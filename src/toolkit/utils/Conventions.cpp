#include "toolkit/utils/Conventions.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "engine/text/Localization.h"

namespace {

/// The short name of a unit of time in the player's language, or the English letter where the data has none.
std::string Unit(const std::string& key, const char* english) {
    const Handle<Engine::StringTable> texts = Engine::StringTable::Find("Common");
    return texts && texts->FindText(key) ? texts->Text(key) : english;
}

} // namespace

std::string Conventions::TimespanToString(std::chrono::duration<double> span) {
    const auto seconds = Math::Saturate<std::int64_t>(span.count());
    if (seconds < 60)
        return Format("{}{}", std::abs(seconds % 60), Unit("seconds-short", "s"));
    const std::int64_t days = seconds / 86400, hours = seconds / 3600 % 24, minutes = seconds / 60 % 60;
    const std::string d = Unit("days-short", "d"), h = Unit("hours-short", "h"), m = Unit("minutes-short", "m");
    // Units that are zero go from the front; there is at least one minute.
    if (days > 0)
        return Format("{}{} {:02}{} {:02}{}", days, d, hours, h, minutes, m);
    if (hours > 0)
        return Format("{}{} {:02}{}", hours, h, minutes, m);
    return Format("{}{}", minutes, m);
}
