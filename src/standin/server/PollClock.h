#pragma once

#include "base/Clock.h"

#include <atomic>

namespace Standin {

/// The time that the server goes by. It moves on when a poll begins, by the time since the last, but by no more than
/// the client's longest frame: when the whole process has stood still (a closed lid, a debugger, a machine that swaps),
/// matches, the queue and the links stand still with it, as the client's own frame time does, instead of racing
/// through what was missed. Dates follow the source, so that what falls due by the day still does.
class PollClock final : public Clock {
public:
    explicit PollClock(const Clock& source);

    double Monotonic() const override { return _now; }
    double UnixTime() const override { return _source.UnixTime(); }

    void Tick();
    /// What the last `Tick` left out, in seconds.
    double Skipped() const { return _skipped; }

private:
    const Clock& _source;
    double _sourceAt;
    std::atomic<double> _now;
    double _skipped = 0;
};

} // namespace Standin
