/*
 * Reads the steady clock for elapsed time and the system clock for the date, both as fractional
 * seconds, through one shared instance made at first use.
 */
#include "base/Clock.h"

#include <chrono>

namespace {

class SystemClock final : public Clock {
public:
    double Monotonic() const override { return Seconds(std::chrono::steady_clock::now().time_since_epoch()); }
    double UnixTime() const override { return Seconds(std::chrono::system_clock::now().time_since_epoch()); }

private:
    static double Seconds(std::chrono::duration<double> duration) { return duration.count(); }
};

} // namespace

const Clock& Clock::System() {
    static const SystemClock clock;
    return clock;
}
