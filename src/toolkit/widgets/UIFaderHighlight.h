#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {
class Material;
}

/// Tells a dimming material which rectangles to leave bright, and marks each with a labelled box.
class UIFaderHighlight final : public Component {
public:
    static void Describe(TypeBuilder<UIFaderHighlight>& type);

    Handle<Engine::Material> Material;
    /// The material keeps its last value for one that is unset.
    Handle<Engine::RectTransform> Rect1, Rect2, Rect3;

private:
    void Update() override;
    void OnGui() override;
};
