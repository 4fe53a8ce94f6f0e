#pragma once

#include "base/Color.h"
#include "base/Enum.h"
#include "base/Event.h"
#include "base/Geometry.h"
#include "engine/scene/Component.h"

namespace Engine {

class CommandBuffer;
class RenderTexture;
struct CameraView;

enum class CameraEvent { BeforeEverything, AfterEverything };

/// With `DepthNormals`, shaders can read "_CameraDepthNormalsTexture": the normal as the camera sees it in red and
/// green (0 to 1), and the depth in world units in blue.
NAMED_ENUM(DepthTextureMode, None, DepthNormals);

/// Looks along its object's forward axis, and fills the screen or its target texture.
class Camera final : public Component {
public:
    static void Describe(TypeBuilder<Camera>& type);

    /// The running camera marked `IsMain`, or else the topmost one on the screen; empty when there is none.
    static Handle<Camera> Main();

    /// Those that are running, the first enabled first.
    static const List<Handle<Camera>>& All();

    /// Raised just before any camera draws.
    static Event<Handle<Camera>>& PreRender();

    Vec2Int PixelSize() const;
    float Aspect() const;
    bool Sees(int layer) const { return (CullingMask >> layer & 1) != 0; }
    CameraView View() const;

    /// x and y are pixels, and z is the distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Ray ScreenPointToRay(Vec2 screen) const;

    /// Draws now, into `TargetTexture`.
    void Render();

    void AddCommandBuffer(CameraEvent event, Ref<CommandBuffer> buffer);
    void RemoveCommandBuffer(CameraEvent event, const Ref<CommandBuffer>& buffer);
    const List<Ref<CommandBuffer>>& CommandBuffers(CameraEvent event) const;

    bool IsMain = false;
    /// Cameras on the screen draw in ascending order, after all those with a texture.
    int Order = 0;
    /// One bit for each layer that it sees.
    unsigned CullingMask = ~0u;
    Handle<RenderTexture> TargetTexture;

    /// From bottom to top, in degrees.
    float FieldOfView = 40;
    /// Above 0, the camera is orthographic and this is half the height that it sees.
    float OrthographicSize = 0;
    /// On a narrower picture than this (width over height), the camera keeps the width that it sees, not the height.
    float MinAspect = 0;
    float Near = 0.3f;
    float Far = 200;

    /// Off, it draws over what earlier cameras have left.
    bool ClearsBackground = true;
    Color Background = Color::Clear;
    /// The background fades into this towards the top.
    std::optional<Color> BackgroundTop;

    bool Antialias = true;
    Engine::DepthTextureMode DepthTextureMode = DepthTextureMode::None;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Half the width and height seen at a distance in front of the camera.
    Vec2 HalfExtentAt(float distance) const;

    std::array<List<Ref<CommandBuffer>>, 2> _commandBuffers;
};

} // namespace Engine
