#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

#include <span>

namespace Engine {

/// The player's ears, for 3-D sounds. The one enabled last counts; without any, all sounds play as 2-D.
class AudioListener final : public Component {
public:
    /// Holds every source that does not ignore it, delays included.
    static void SetPaused(bool paused);
    static bool IsPaused();

    /// Each frame's mix as interleaved stereo, while the game runs without a sound card.
    static Event<std::span<const float>>& Heard();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
