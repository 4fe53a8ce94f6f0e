/*
 * Turns the source's monotonic readings into a time that grows by at most `Time::MaxDelta` a tick;
 * a gap of `MaxDelta` + 2 leaves `Skipped` at 2.
 */
#include "standin/server/PollClock.h"

#include "engine/scene/Time.h"

#include <algorithm>

namespace Standin {

PollClock::PollClock(const Clock& source) : _source(source), _sourceAt(source.Monotonic()), _now(_sourceAt) {}

void PollClock::Tick() {
    const double now = _source.Monotonic();
    const double gap = std::max(0.0, now - std::exchange(_sourceAt, now));
    const double counted = std::min<double>(gap, Time::MaxDelta);
    _now = _now + counted;
    _skipped = gap - counted;
}

} // namespace Standin
