#pragma once

#include "base/Event.h"
#include "base/List.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/TargetPool.h"

namespace Engine {

class Camera;
enum class CameraEvent;

/// Draws a frame: the cameras with textures, those on the screen, the UI, and the immediate-mode GUI.
class RenderPipeline {
public:
    struct LooseMesh {
        Handle<Engine::Mesh> Mesh;
        Mat4 Matrix;
        Handle<Engine::Material> Material;
        int Layer;
    };

    static RenderPipeline& Current();

    /// The frame loop's step. Nothing is drawn while the window is minimised.
    void RunFrame();

    /// Draws the scene as it stands, and returns the picture.
    Bitmap Capture();

    void DrawCamera(Camera& camera);
    void AddForThisFrame(const LooseMesh& mesh) { _looseMeshes.push_back(mesh); }

    /// Of the last frame that was drawn.
    int DrawCalls() const { return _drawCalls; }

    /// Off, only `Capture` draws: for tests, which look at few of their frames.
    bool DrawsEveryFrame = true;

    /// The canvases add their triangles here, whenever a frame is drawn.
    Event<DrawList*> DrawOverlay;

private:
    void DrawFrame();
    void DrawCameras();
    void DrawSmoothly(const Camera& camera, const CameraView& view, const RenderTexture& output);
    void DrawScene(const Camera& camera, const CameraView& view);
    void DrawDepthNormals(const Camera& camera, const CameraView& view);
    void Collect(const Camera& camera, const CameraView& view);
    void RunCommands(const Camera& camera, CameraEvent event, const CameraView& view, const Gpu::Target& target);
    const RenderTexture& Screen();

    TargetPool _pool;
    RenderQueue _queue;
    DrawList _overlay;
    List<Handle<Camera>> _cameras;
    /// Added in this frame, and in the last one that ran, which `Capture` shows again.
    std::vector<LooseMesh> _looseMeshes, _shownMeshes;
    int _drawCalls = 0;
};

} // namespace Engine
