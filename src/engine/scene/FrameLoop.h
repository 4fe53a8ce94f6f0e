#pragma once

#include "base/Event.h"

/// The steps of a frame, in order. The engine's systems hang their work on these.
enum class Phase {
    Events,     ///< The window's events are read.
    Input,      ///< Pointer events are delivered.
    FixedStep,  ///< Zero or more times, after the components' `FixedUpdate`: physics.
    Update,     ///< After the components' `Update` and the coroutines that were waiting.
    Animation,  ///< Clips and particles.
    LateUpdate, ///< After the components' `LateUpdate`.
    Layout,     ///< The UI settles.
    Render,
    EndOfFrame, ///< Before destroyed objects are freed.
};

namespace FrameLoop {

/// What a handler throws is logged, and the next one runs.
Event<>& On(Phase phase);

/// Runs one frame.
void Step();

/// Calls `OnGui` on the running components. The renderer does, inside its GUI pass.
void RunGuiHooks();

/// Calls `OnApplicationPause` on the running components.
void RunPauseHooks(bool paused);

} // namespace FrameLoop
