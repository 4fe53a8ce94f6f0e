#pragma once

#include "base/OrderedMap.h"
#include "battle/outline/RenderGroup.h"
#include "engine/render/Camera.h"

namespace Outline {

/// Has every camera draw the outlines of a group into the global texture "_StateTex", for a shader to show.
class DepthNormalBufferRender final : public Component {
public:
    static void Describe(TypeBuilder<DepthNormalBufferRender>& type);

    Handle<RenderGroup> Group;
    /// Draws a member's silhouette, with "_IdInGroup" counting from 1.
    Handle<Engine::Material> Material;
    /// Pass 0 finds the edges; pass 1 widens them along "_InflateOffset".
    Handle<Engine::Material> OutlinerMaterial;
    /// Gets the edges before they are widened. May be unset.
    Handle<Engine::RenderTexture> PreviewRT;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnPreRender(const Handle<Engine::Camera>& camera);
    void SetupCommandBuffer(Engine::CommandBuffer& buffer, const Engine::Camera& camera) const;

    OrderedMap<Handle<Engine::Camera>, Ref<Engine::CommandBuffer>> _buffers;
    int _lastGroupGeneration = -1;
};

/// Makes the camera on its object produce the texture of depths and normals.
class CameraEnableDepthNormal final : public Component {
    void Start() override;
};

} // namespace Outline
