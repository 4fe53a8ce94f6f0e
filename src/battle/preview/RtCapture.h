#pragma once

#include "board/NodeBases.h"
#include "board/ScopedController.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderState.h"

namespace UnitPreview {

/// Carries a preview's picture into the board, in the preview's scope.
class RtCaptureNode final : public Board::SourceNode {
public:
    static void Describe(TypeBuilder<RtCaptureNode>& type);

    void OnRtEnabled(const Board::Scope& scope, const Handle<Engine::RenderTexture>& texture);
    void OnRtDisabled(const Board::Scope& scope) { Value.Deactivate(scope); }

    Board::Output Value;
};

/// While it is enabled, has a camera draw into a texture from the pool that all previews share.
class RtCaptureController final : public Board::ScopedController {
public:
    static void Describe(TypeBuilder<RtCaptureController>& type);

    /// Frees the textures at rest. One that is leased is freed when it is given back.
    static void ReleasePool();

    Handle<Engine::Camera> Camera;
    Handle<RtCaptureNode> Node;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { ReleasePool(); }

    void SetFormat(Engine::RenderTextureFormat format);

    Handle<Engine::RenderTexture> _currentRt;
};

} // namespace UnitPreview
