#pragma once

#include "engine/Core.h"
#include "engine/render/Camera.h"

/// Keeps a piece of the interface over a point of the 3-D scene.
class UIFollowSceneObject final : public Component {
public:
    static void Describe(TypeBuilder<UIFollowSceneObject>& type) {
        type.Field("ScreenOffset", &UIFollowSceneObject::ScreenOffset);
        type.Field("TargetPosition", &UIFollowSceneObject::TargetPosition);
        type.Field("WorldOffset", &UIFollowSceneObject::WorldOffset);
        type.Field("UsesMainCamera", &UIFollowSceneObject::UsesMainCamera);
    }

    void SetTarget(Vec3 targetPosition, const Handle<Engine::Camera>& camera) {
        TargetPosition = targetPosition;
        _camera = camera;
        Follow();
    }

    /// In pixels. Its z is added anew every frame, so leave that at 0.
    Vec3 ScreenOffset{0};
    Vec3 TargetPosition{0};
    Vec3 WorldOffset{0};
    /// For a target that is set in data, where no camera can be given.
    bool UsesMainCamera = false;

private:
    /// Late, so that the camera has made this frame's move.
    void LateUpdate() override { Follow(); }

    void Follow() {
        if (UsesMainCamera)
            _camera = Engine::Camera::Main();
        if (!_camera)
            return;
        const Vec2 onScreen = _camera->WorldToScreenPoint(TargetPosition + WorldOffset);
        GetTransform().SetPosition(Vec3(onScreen, GetTransform().Position().z) + ScreenOffset);
    }

    Handle<Engine::Camera> _camera;
};
