/*
 * Keeps the list of running cameras and turns a camera's fields and transform into projections and
 * into conversions between world and screen. `HalfExtentAt` is the common base: `View` builds the
 * projection from it, and the two point conversions scale by it, so drawing and picking agree on
 * what is seen. Cameras join the list in `OnEnable` and leave it in `OnDisable`, and `Main` and
 * `All` read it. Drawing is passed on to the render pipeline, and command buffers are merely
 * stored by event here.
 */
#include "engine/render/Camera.h"

#include "engine/Core.h"
#include "engine/os/Display.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Texture.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Engine {

namespace {

struct Cameras {
    List<Handle<Camera>> Running;
    Event<Handle<Camera>> PreRender;
};

} // namespace

void Camera::Describe(TypeBuilder<Camera>& type) {
    // Others ask for the main camera when they wake.
    type.WakeOrder(-1);
    type.Field("IsMain", &Camera::IsMain);
    type.Field("Order", &Camera::Order);
    type.Field("CullingMask", &Camera::CullingMask);
    type.Field("TargetTexture", &Camera::TargetTexture);
    type.Field("FieldOfView", &Camera::FieldOfView);
    type.Field("OrthographicSize", &Camera::OrthographicSize);
    type.Field("MinAspect", &Camera::MinAspect);
    type.Field("Near", &Camera::Near);
    type.Field("Far", &Camera::Far);
    type.Field("ClearsBackground", &Camera::ClearsBackground);
    type.Field("Background", &Camera::Background);
    type.Field("BackgroundTop", &Camera::BackgroundTop);
    type.Field("Antialias", &Camera::Antialias);
    type.Field("DepthTextureMode", &Camera::DepthTextureMode);
}

Handle<Camera> Camera::Main() {
    Handle<Camera> topmost;
    for (const Handle<Camera>& camera : All()) {
        if (camera->IsMain)
            return camera;
        // `>=` lets the camera enabled later win a tie: of two with order 0, the second is
        // returned. Cameras with a texture are passed over here, though not by the `IsMain` test
        // above.
        if (!camera->TargetTexture && (!topmost || camera->Order >= topmost->Order))
            topmost = camera;
    }
    return topmost;
}

const List<Handle<Camera>>& Camera::All() {
    return PerRun<Cameras>().Running;
}

Event<Handle<Camera>>& Camera::PreRender() {
    return PerRun<Cameras>().PreRender;
}

void Camera::OnEnable() {
    PerRun<Cameras>().Running.push_back(this);
}

void Camera::OnDisable() {
    PerRun<Cameras>().Running.Remove(this);
}

Vec2Int Camera::PixelSize() const {
    return TargetTexture ? TargetTexture->Descriptor().Size : Display::Size();
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

// With a field of view of 40, half the height at distance 10 is 10 * tan(20°), about 3.64. If
// `MinAspect` is 1.5 and the picture is square, both halves grow by 1.5, which gives the width
// that an aspect of 1.5 would show. An orthographic camera ignores the distance.
Vec2 Camera::HalfExtentAt(float distance) const {
    const float height =
        OrthographicSize > 0 ? OrthographicSize : distance * std::tan(FieldOfView * 0.5f * Math::DegToRad);
    const float aspect = Aspect();
    return Vec2(aspect, 1) * (height * std::max(MinAspect / aspect, 1.0f));
}

CameraView Camera::View() const {
    const Vec3 position = GetTransform().Position();
    const Quat rotation = GetTransform().Rotation();
    const Vec2 half = HalfExtentAt(Near);
    const Mat4 projection = OrthographicSize > 0 ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, Near, Far)
                                                 : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, Near, Far);
    // Composing with a scale of 1 keeps the object's own scale out of the view matrix. The last
    // value is the number of pixels that one world unit covers at distance 1.
    return {position,
            rotation * Math::Right,
            rotation * Math::Up,
            rotation * Math::Forward,
            projection * glm::inverse(Math::Compose(position, rotation, Vec3(1))),
            static_cast<float>(PixelSize().y) / (2 * HalfExtentAt(1).y)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 local = glm::inverse(GetTransform().Rotation()) * (world - GetTransform().Position());
    // In perspective the extent at z = 0 is zero, so `Near` stands in to avoid a division by zero;
    // the z returned is still 0.
    const Vec2 fromCenter = Vec2(local) / HalfExtentAt(local.z != 0 ? local.z : Near);
    return {(fromCenter + 1.0f) * 0.5f * Vec2(PixelSize()), local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec2 fromCenter = Vec2(screen) / Vec2(PixelSize()) * 2.0f - 1.0f;
    return GetTransform().Position() + GetTransform().Rotation() * Vec3(fromCenter * HalfExtentAt(screen.z), screen.z);
}

// The ray starts on the near plane, not at the camera. Taking its direction from two points at
// different depths works for both projections: orthographic rays come out parallel.
Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorldPoint({screen, Near});
    return {origin, Math::Normalized(ScreenToWorldPoint({screen, Far}) - origin)};
}

void Camera::Render() {
    RenderPipeline::Current().DrawCamera(*this);
}

void Camera::AddCommandBuffer(CameraEvent event, Ref<CommandBuffer> buffer) {
    // The event is the index into an array of two lists, so a new `CameraEvent` needs a larger
    // array.
    _commandBuffers[static_cast<std::size_t>(event)].push_back(std::move(buffer));
}

void Camera::RemoveCommandBuffer(CameraEvent event, const Ref<CommandBuffer>& buffer) {
    _commandBuffers[static_cast<std::size_t>(event)].Remove(buffer);
}

const List<Ref<CommandBuffer>>& Camera::CommandBuffers(CameraEvent event) const {
    return _commandBuffers[static_cast<std::size_t>(event)];
}

} // namespace Engine
