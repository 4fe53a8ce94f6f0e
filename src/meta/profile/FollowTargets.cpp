/*
 * Moves a screen object to where a point of the world appears. A new target fetches the main
 * camera and updates the position at once; later updates come from Update if UpdateEveryFrame is
 * set, or from a direct call.
 */
#include "meta/profile/FollowTargets.h"

#include "engine/render/Camera.h"

namespace Nodes {

void FollowTargetController::Describe(TypeBuilder<FollowTargetController>& type) {
    type.Base<ReceiverController>();
    type.Field("ScreenOffset", &FollowTargetController::ScreenOffset);
    type.Field("WorldOffset", &FollowTargetController::WorldOffset);
    type.Field("UpdateEveryFrame", &FollowTargetController::UpdateEveryFrame);
}

void FollowTargetController::SetTarget(const Ref<IFollowTarget>& target) {
    _target = target;
    _camera = Engine::Camera::Main();
    UpdatePosition();
}

void FollowTargetController::Update() {
    if (UpdateEveryFrame)
        UpdatePosition();
}

void FollowTargetController::UpdatePosition() {
    if (!_camera || !_target)
        return;
    // WorldOffset is added before the projection and ScreenOffset after it. A projected point of
    // (300, 200) with a ScreenOffset of (0, 40, 0) puts the object at x 300, y 240, and its own z
    // is kept.
    const Vec3 point = _camera->WorldToScreenPoint(_target->GetWorldPosition() + WorldOffset);
    GetTransform().SetPosition(Vec3(point.x, point.y, GetTransform().Position().z) + ScreenOffset);
}

} // namespace Nodes
