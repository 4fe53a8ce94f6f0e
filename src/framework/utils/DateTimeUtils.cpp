/*
 * Converts between the device's clock and the server's by means of one shared offset, the seconds
 * by which the server is ahead. SyncServerTime sets it, and the other server functions add or
 * subtract it; until the first sync it is 0 and both clocks agree.
 */
#include "framework/utils/DateTimeUtils.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/PerRun.h"
#include "engine/scene/Time.h"

namespace HVUtils::DateTimeUtils {
namespace {

constexpr double MaxClockDifference = 600;

struct ServerClock {
    double IsAheadBySeconds = 0;
};

double& ServerIsAheadBySeconds() {
    return PerRun<ServerClock>().IsAheadBySeconds;
}

} // namespace

UtcDateTime UnixTimestampToUtcDateTime(double timestamp) {
    // Saturate keeps a timestamp beyond the integer range at its limit, where a plain cast would
    // be undefined.
    return UtcDateTime(std::chrono::seconds(Math::Saturate<std::int64_t>(std::nearbyint(timestamp))));
}

double ClientUtcNowTimestamp() {
    return Time::UnixNow();
}

double ServerUtcNowTimestamp() {
    return ClientUtcNowTimestamp() + ServerIsAheadBySeconds();
}

UtcDateTime ServerTimestampToClientUtcDateTime(std::int64_t serverUtcTimestamp) {
    // With the server 60 seconds ahead, its 1060 is the device's 1000.
    return UnixTimestampToUtcDateTime(static_cast<double>(serverUtcTimestamp) - ServerIsAheadBySeconds());
}

TimeSpan RemainingUntilServerTimestamp(double serverUtcTimestamp) {
    return TimeSpan(serverUtcTimestamp - ServerUtcNowTimestamp());
}

void SyncServerTime(std::int64_t serverTimestamp) {
    // Cleared first, so a rejected timestamp falls back to the device's clock and not to an
    // earlier offset.
    ServerIsAheadBySeconds() = 0;
    if (serverTimestamp <= 0)
        return Log::Warning("Server timestamp is invalid, sticking to client time");
    const double diff = static_cast<double>(serverTimestamp) - ClientUtcNowTimestamp();
    // The limit applies in both directions, and a difference of exactly 600 is still accepted.
    if (std::abs(diff) > MaxClockDifference)
        return Log::Warning("Difference between server and client time is too big, sticking to client time");
    Log::Info("Synchronizing client time with server time. Server is ahead by {0} seconds", diff);
    ServerIsAheadBySeconds() = diff;
}

} // namespace HVUtils::DateTimeUtils
