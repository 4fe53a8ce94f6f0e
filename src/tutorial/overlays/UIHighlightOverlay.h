#pragma once

#include "engine/Core.h"
#include "engine/render/Properties.h"

namespace Engine {
class Material;
class RectTransform;
} // namespace Engine

namespace Tutorial {

/// Dims the screen but for a few rounded rectangles, which its material's shader leaves clear.
class UIHighlightOverlay final : public Component {
public:
    static constexpr int MaxShaderHighlights = 4;
    static constexpr Engine::PropertyId BaseAlpha = "_BaseAlpha";

    static void Describe(TypeBuilder<UIHighlightOverlay>& type);

    /// Returns the highlight's id; -1, which the other methods ignore, when all are taken. A roundness of 1 makes the
    /// shorter sides half circles.
    int ShowHighlight(const Engine::RectTransform& target, float roundness);
    void UpdateHighlight(int id, const Engine::RectTransform& target, float roundness);
    void HideHighlight(int id);
    bool AtLeastOneActive() const;

    void FadeIn();
    void FadeOut();

    Handle<Engine::Material> Material;
    float FadeAlpha = 0.7f;
    float FadeAnimationTime = 0.5f;
    /// May be unset.
    Handle<GameObject> TargetImage;

private:
    struct ShaderHighlight {
        Engine::PropertyId ShaderPropertyId;
        Engine::PropertyId ShaderCornerRadiusPropertyId;
        bool IsActive = false;
    };

    static bool IsSlot(int id) { return id >= 0 && id < MaxShaderHighlights; }

    void Awake() override;

    void SetShaderData(int id, Vec2 center, Vec2 halfSize, float roundness);
    void StartFade(float targetAlpha, bool hidesImage);
    Routine Fade(float targetAlpha, bool hidesImage);

    std::array<ShaderHighlight, MaxShaderHighlights> _shaderHighlights;
    Handle<RoutineRunner> _activeAnimation;
    float _currentAlpha = 0;
};

} // namespace Tutorial
