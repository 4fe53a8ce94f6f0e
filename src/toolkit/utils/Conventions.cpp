#include "toolkit/utils/Conventions.h"

#include "base/Format.h"
#include "base/Numbers.h"

std::string Conventions::TimespanToString(std::chrono::duration<double> span) {
    const auto seconds = Math::Saturate<std::int64_t>(span.count());
    if (seconds < 60)
        return Format("{}s", std::abs(seconds % 60));
    const std::string text = Format("{}d {:02}h {:02}m", seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60);
    // Units that are zero go from the front, with their letters; there is at least one minute.
    return text.substr(text.find_first_not_of(" dhm0"));
}
