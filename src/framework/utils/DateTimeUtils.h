#pragma once

#include <chrono>
#include <cstdint>

/// Timestamps, in seconds since 1970-01-01 UTC, on the device's clock and on the game server's.
namespace HVUtils::DateTimeUtils {

using UtcDateTime = std::chrono::sys_seconds;
using TimeSpan = std::chrono::duration<double>;

/// Rounds to whole seconds, ties to even.
UtcDateTime UnixTimestampToUtcDateTime(double timestamp);

double ClientUtcNowTimestamp();
double ServerUtcNowTimestamp();

/// What the device's clock will read when the server's reads this timestamp.
UtcDateTime ServerTimestampToClientUtcDateTime(std::int64_t serverUtcTimestamp);

/// Negative once the moment has passed.
TimeSpan RemainingUntilServerTimestamp(double serverUtcTimestamp);

/// Takes the server's word for the time, unless it is invalid or more than ten minutes off.
void SyncServerTime(std::int64_t serverTimestamp);

} // namespace HVUtils::DateTimeUtils
