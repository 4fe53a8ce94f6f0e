#pragma once

#include "base/Color.h"
#include "engine/scene/Transform.h"

namespace Engine {
class Material;
class Renderer;
} // namespace Engine

/// Gives a pooled unit object the materials and scale of one appearance, and takes them off again.
class UnitModelSettings final : public Component {
public:
    static void Describe(TypeBuilder<UnitModelSettings>& type);

    /// Without a material the defaults come back; so does the scale for a factor of 0 or less. The colour is not
    /// applied.
    void SetupModelSettings(Color modelMaterialColor, const Handle<Engine::Material>& material, bool useOriginalTexture,
                            float scaleFactor);
    void SetDefault();
    void RestoreMaterialDefaults();

    List<Handle<Engine::Renderer>> Renderers;
    /// Its own transform unless set.
    Handle<Transform> ScaleTransform;

private:
    struct RendererState {
        Handle<Engine::Renderer> Renderer;
        List<Handle<Engine::Material>> Materials;
    };

    void Awake() override;

    Vec3 _defaultScale{1};
    List<RendererState> _defaultRendererStates;
};
