#pragma once

class Clock;

/// The frame's time, in seconds. The clock is read once, when the frame begins.
namespace Time {

inline constexpr float FixedDelta = 0.02f;

/// A longer frame counts as this long in scaled time.
inline constexpr float MaxDelta = 1.0f / 3.0f;

/// Scaled: the length of the last frame, and the sum of those since the start.
float Delta();
float Now();
double NowExact();

/// Real time, neither scaled nor capped.
float UnscaledDelta();
float UnscaledNow();
double UnscaledNowExact();

/// Since 1970-01-01 UTC.
double UnixNow();

/// 0 during start-up.
int FrameCount();

float Scale();
void SetScale(float scale);

/// For the frame loop.
void Start(const Clock& clock);
void BeginFrame();

} // namespace Time
