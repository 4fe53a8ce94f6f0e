#pragma once

#include "standin/server/Dice.h"
#include "standin/server/PollClock.h"

#include <functional>
#include <optional>
#include <vector>

namespace Standin {

class Content;
struct Profile;

/// What tests may bend.
struct Rigging {
    /// 1 or 2; otherwise it is drawn for each match.
    std::optional<int> PlayerIndex;
    /// Every message is held back by `Delay` and up to `Jitter` more, in seconds. Their order is kept.
    float Delay = 0;
    float Jitter = 0;
    /// Called at each login, before anything is sent.
    std::function<void(Profile&)> PrepareProfile;
    /// Given each message that a session sends, returns what goes out in its place, in that order.
    std::function<std::vector<std::vector<uint8_t>>(std::vector<uint8_t>)> Tamper;
    int64_t LastRemoteConfigUpdate = 0;
};

/// What all sessions share.
struct World {
    const Standin::Content& Content;
    const PollClock& Clock;
    Standin::Dice Dice;
    Standin::Rigging Rigging;
};

} // namespace Standin
