/*
 * Works out the camera's pose for a screen's aspect ratio from a list of keys. It finds the two
 * keys around the ratio and blends their positions and rotations. The keys must be in ascending
 * order of ratio, which `OrderByAspectRatio` brings about; sampling does not sort them.
 */
#include "battle/camera/CameraPosition.h"

#include "engine/render/Camera.h"

namespace CameraManagement {

namespace {

/// Linear, and the short way round.
Quat Blend(Quat from, Quat to, float t) {
    // `to` and `-to` are the same rotation; a negative dot product means that `-to` is nearer.
    return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

} // namespace

void CameraPositionKey::Describe(TypeBuilder<CameraPositionKey>& type) {
    type.Field("Description", &CameraPositionKey::Description);
    type.Field("AspectRatio", &CameraPositionKey::AspectRatio);
    type.Field("Position", &CameraPositionKey::Position);
    type.Field("Rotation", &CameraPositionKey::Rotation);
}

void CameraPosition::Describe(TypeBuilder<CameraPosition>& type) {
    type.Field("Positions", &CameraPosition::Positions);
    type.Method("OrderByAspectRatio", &CameraPosition::OrderByAspectRatio);
}

float CameraPosition::CurrentAspectRatio() {
    const Handle<Engine::Camera> camera = Engine::Camera::Main();
    // Without a main camera, 16:9 is assumed.
    return camera ? camera->Aspect() : 16.0f / 9.0f;
}

// Needs at least one key. With ratios 1.3, 1.8 and 2.3, asking for 1.5 gives the first two, and
// 1.8 gives the last two. From 2.3 on, both are the last key, and below 1.3 they are the first
// two.
std::pair<CameraPositionKey, CameraPositionKey> CameraPosition::GetLeftRightKeys(float aspectRatio) const {
    int left = 0, right = 0;
    while (right + 1 < Positions.Count()) {
        if (aspectRatio < Positions[++right].AspectRatio)
            break;
        left = right;
    }
    return {Positions[left], Positions[right]};
}

Pose CameraPosition::SampleAlignedPositionRotation(float aspectRatio) const {
    const auto [left, right] = GetLeftRightKeys(aspectRatio);
    const float t = Math::InverseLerp(left.AspectRatio, right.AspectRatio, aspectRatio);
    return {Math::Lerp(left.Position, right.Position, t), Blend(left.Rotation, right.Rotation, t)};
}

Pose CameraPosition::SampleAlignedPositionRotationForCurrentAspectRatio() const {
    return SampleAlignedPositionRotation(CurrentAspectRatio());
}

void CameraPosition::OrderByAspectRatio() {
    // Stable, so keys with equal ratios keep their order.
    std::ranges::stable_sort(Positions, {}, &CameraPositionKey::AspectRatio);
}

} // namespace CameraManagement
