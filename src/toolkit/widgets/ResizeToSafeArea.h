#pragma once

#include "engine/ui/RectTransform.h"

/// Keeps a rectangle whose parent covers the screen clear of the device's cut-outs.
class ResizeToSafeArea final : public Engine::UiComponent {
private:
    void Awake() override;
    void Update() override;

    void Fit();

    Rect _previousCanvasPixelRect;
};
