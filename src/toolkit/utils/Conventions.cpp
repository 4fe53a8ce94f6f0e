#include "toolkit/utils/Conventions.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "engine/text/Localization.h"

namespace {

/// A number with its unit, as `Common/days` and the like write it in the selected language. Data without those texts,
/// as in a test of the engine alone, gets the English letters.
std::string WithUnit(const std::string& key, std::int64_t count, bool twoDigits, std::string_view letter) {
    std::string number = twoDigits ? Format("{:02}", count) : Format("{}", count);
    if (const auto table = Engine::StringTable::Find("Common"))
        if (const Engine::TextTemplate* text = table->FindText(key))
            return text->Fill({{"N", std::move(number)}});
    return number + std::string(letter);
}

} // namespace

std::string Conventions::TimespanToString(std::chrono::duration<double> span) {
    const auto seconds = Math::Saturate<std::int64_t>(span.count());
    if (seconds < 60)
        return WithUnit("seconds", std::abs(seconds % 60), false, "s");
    const std::int64_t days = seconds / 86400, hours = seconds / 3600 % 24, minutes = seconds / 60 % 60;
    // The largest unit that is not zero comes first; those after it have two digits.
    std::string text;
    if (days > 0)
        text = WithUnit("days", days, false, "d") + " ";
    if (days > 0 || hours > 0)
        text += WithUnit("hours", hours, days > 0, "h") + " ";
    return text + WithUnit("minutes", minutes, days > 0 || hours > 0, "m");
}
