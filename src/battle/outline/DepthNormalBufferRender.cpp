/*
 * Records a command buffer per camera that draws the group's renderers, finds their edges and
 * widens them. A camera gets its buffer the first time it is about to render, and _buffers
 * remembers the pair. Update records the buffers anew when the group's generation has moved, and
 * disabling the component detaches them.
 */
#include "battle/outline/DepthNormalBufferRender.h"

#include "engine/Core.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Outline {

using Engine::Camera, Engine::CommandBuffer, Engine::PropertyId;

namespace {

// Attaching and detaching a buffer both name this event, so the two must agree.
constexpr auto When = Engine::CameraEvent::AfterEverything;
constexpr PropertyId First = "_OutlineRT1";
constexpr PropertyId Second = "_OutlineRT2";
constexpr PropertyId State = "_StateTex";
constexpr PropertyId InflateOffset = "_InflateOffset";

} // namespace

void DepthNormalBufferRender::Describe(TypeBuilder<DepthNormalBufferRender>& type) {
    type.Field("Group", &DepthNormalBufferRender::Group).Required();
    type.Field("Material", &DepthNormalBufferRender::Material).Required();
    type.Field("OutlinerMaterial", &DepthNormalBufferRender::OutlinerMaterial).Required();
    type.Field("PreviewRT", &DepthNormalBufferRender::PreviewRT);
}

void DepthNormalBufferRender::OnEnable() {
    Camera::PreRender().Subscribe({this, &DepthNormalBufferRender::OnPreRender});
}

void DepthNormalBufferRender::OnDisable() {
    Camera::PreRender().Unsubscribe({this, &DepthNormalBufferRender::OnPreRender});
    // Emptying the map lets a later enable start afresh with new buffers. Cameras whose handles
    // have become null are passed over.
    for (const auto& [camera, buffer] : std::exchange(_buffers, {})) {
        if (camera) {
            Log::Info("[{}] Removing command buffer from {}", Name(), camera->Name());
            camera->RemoveCommandBuffer(When, buffer);
        }
    }
}

void DepthNormalBufferRender::OnPreRender(const Handle<Camera>& camera) {
    // This runs before every render of a camera, so without the check a further buffer would be
    // attached each time.
    if (_buffers.Contains(camera))
        return;
    Log::Info("[{}] Creating Outline CommandBuffer for {}", Name(), camera->Name());
    const auto buffer = MakeRef<CommandBuffer>("Outline: " + Name());
    _buffers.Add(camera, buffer);
    SetupCommandBuffer(*buffer, *camera);
    camera->AddCommandBuffer(When, buffer);
}

void DepthNormalBufferRender::Update() {
    // The exchange stores the new generation and returns the old one in a single step. The initial
    // -1 differs from a group's count, which starts at 0 and rises, so the first Update goes on to
    // rebuild.
    if (std::exchange(_lastGroupGeneration, Group->Generation) == Group->Generation)
        return;
    Log::Info("[{}] Renderers changed. Rebuilding outline CommandBuffer", Name());
    // The buffer stays attached to its camera and only its commands are replaced. Cameras that are
    // gone are not put back into the map.
    for (const auto& [camera, buffer] : std::exchange(_buffers, {})) {
        if (camera) {
            buffer->Clear();
            SetupCommandBuffer(*buffer, *camera);
            _buffers.Add(camera, buffer);
        }
    }
}

// What is recorded is fixed until the next recording: the list of renderers, their numbers and the
// camera's pixel size.
void DepthNormalBufferRender::SetupCommandBuffer(CommandBuffer& buffer, const Camera& camera) const {
    const Engine::RenderTextureDescriptor descriptor{.Size = camera.PixelSize(),
                                                     .Format = Engine::RenderTextureFormat::RHalf,
                                                     .DepthBits = 16,
                                                     .Filter = Engine::TextureFilter::Point};
    buffer.GetTemporaryTexture(First, descriptor);
    buffer.SetRenderTarget(First);
    buffer.SetGlobalTexture(State, First);
    buffer.ClearRenderTarget(true, Color::Clear);
    int id = 0;
    for (const Handle<Engine::Renderer>& renderer : Group->Renderers()) {
        // Raised before use, so members get 1, 2, 3 in the group's order; the numbers can shift
        // after a removal.
        buffer.SetGlobalInt("_IdInGroup", ++id);
        buffer.DrawRenderer(renderer, Material);
    }

    buffer.GetTemporaryTexture(Second, descriptor);
    buffer.SetGlobalTexture(State, Second);
    buffer.Blit(First, Second, OutlinerMaterial, 0);
    buffer.Blit(Second, PreviewRT);
    // The edges are now in Second. Widening along y writes to First and widening along x brings
    // the result back to Second, the texture that State already names. Doing one axis after the
    // other widens the corners as well.
    buffer.SetGlobalVector(InflateOffset, {0, 1, 0, 0});
    buffer.Blit(Second, First, OutlinerMaterial, 1);
    buffer.SetGlobalVector(InflateOffset, {1, 0, 0, 0});
    buffer.Blit(First, Second, OutlinerMaterial, 1);
    buffer.ReleaseTemporaryTexture(First);
    buffer.ReleaseTemporaryTexture(Second);
}

void CameraEnableDepthNormal::Start() {
    GetComponent<Camera>()->DepthTextureMode = Engine::DepthTextureMode::DepthNormals;
}

} // namespace Outline
