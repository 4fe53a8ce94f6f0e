#pragma once

#include "battle/camera/CameraPosition.h"

namespace CameraManagement {

/// Carries requests from the boards to the camera rig, which a board cannot name.
class CameraService final : public Asset {
public:
    void TeleportTo(const Handle<CameraPosition>& position) const { TeleportToPosition.Raise(position); }
    void FlyTo(const Handle<CameraPosition>& position) const { FlyToPosition.Raise(position); }
    void Shake(float trauma) const { ReceivedShakeTrauma.Raise(trauma); }

    Event<Handle<CameraPosition>> TeleportToPosition;
    Event<Handle<CameraPosition>> FlyToPosition;
    Event<float> ReceivedShakeTrauma;
};

} // namespace CameraManagement
