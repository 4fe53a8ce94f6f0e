/*
 * Holds one set of time values per run, which BeginFrame advances and the other functions read, so
 * that they stay the same throughout a frame.
 */
#include "engine/scene/Time.h"

#include "base/Clock.h"
#include "base/PerRun.h"

#include <algorithm>

namespace Time {
namespace {

struct FrameTime {
    // The order of the fields matters: Origin and Unix are read from Source as they are
    // initialized.
    const Clock* Source = &Clock::System();
    double Origin = Source->Monotonic();
    double Unix = Source->UnixTime();
    double Scaled = 0;
    double Unscaled = 0;
    float ScaledDelta = 0;
    float UnscaledDelta = 0;
    float Scale = 1;
    int Frame = 0;
};

FrameTime& Current() {
    return PerRun<FrameTime>();
}

} // namespace

float Delta() {
    return Current().ScaledDelta;
}

float Now() {
    return static_cast<float>(Current().Scaled);
}

double NowExact() {
    return Current().Scaled;
}

float UnscaledDelta() {
    return Current().UnscaledDelta;
}

float UnscaledNow() {
    return static_cast<float>(Current().Unscaled);
}

double UnscaledNowExact() {
    return Current().Unscaled;
}

double UnixNow() {
    return Current().Unix;
}

int FrameCount() {
    return Current().Frame;
}

float Scale() {
    return Current().Scale;
}

void SetScale(float scale) {
    // A negative scale becomes 0, which halts scaled time.
    Current().Scale = std::max(0.0f, scale);
}

void Start(const Clock& clock) {
    // Naming only the clock resets the other fields to their defaults, with Origin read from the
    // new clock.
    Current() = {&clock};
}

void BeginFrame() {
    FrameTime& time = Current();
    // Measured from the origin rather than summed, so rounding does not build up.
    const double now = time.Source->Monotonic() - time.Origin;
    time.UnscaledDelta = static_cast<float>(now - time.Unscaled);
    time.Unscaled = now;
    // The cap comes before the scale: a frame of 2 s at scale 0.5 adds 1/6 s of scaled time.
    time.ScaledDelta = std::min(time.UnscaledDelta, MaxDelta) * time.Scale;
    time.Scaled += time.ScaledDelta;
    time.Unix = time.Source->UnixTime();
    ++time.Frame;
}

} // namespace Time
