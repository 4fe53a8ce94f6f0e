#pragma once

#include "base/Callback.h"

namespace GameEventProcessing {

/// Decides when the events that the server sends are shown. Client time is the engine's unscaled time, game time the
/// server's match clock, and the time scale the game seconds in a real one.
template <class T>
class IGameEventProcessor {
public:
    /// Takes a game time and a payload.
    using Handler = Callback<float, T>;

    virtual ~IGameEventProcessor() = default;

    virtual void Start(float clientTime, float gameTime, float timeScale) = 0;
    virtual void OnGameEventReceivedFromServer(float clientTime, float gameTime, T payload) = 0;
    virtual void OnTimeScaleChangedReceivedFromServer(float clientTime, float gameTime, float timeScale) = 0;
    virtual void End(float clientTime) = 0;
};

} // namespace GameEventProcessing
