#pragma once

#include "engine/render/LineRenderer.h"

/// Keeps a pooled object's trail from reaching back to where it was last used.
class ClearTrailOnEnable final : public Component {
    void OnEnable() override { GetComponent<Engine::TrailRenderer>()->Clear(); }
};
