#pragma once

#include "board/ScopedController.h"
#include "board/nodes/Receivers.h"

namespace Nodes {

/// Shakes its object whenever the receiver fires. Activations add up to a stronger, longer shake.
class ShakeController final : public Board::ReceiverController<Board::ReceiverNode> {
public:
    static void Describe(TypeBuilder<ShakeController>& type);

    float TraumaPerActivation = 0.5f;
    /// Per frame.
    float TraumaDecayStep = 0.02f;
    Vec3 MaxPosOffset{0.5f};
    Vec3 MaxRotAngleOffset{5};

private:
    void OnDisable() override;
    void OnSet() override;

    Routine Shake();
    void ComeToRest();

    Handle<RoutineRunner> _shakeRoutine;
    Vec3 _originalLocalPos{0};
    Quat _originalLocalRot{1, 0, 0, 0};
    float _trauma = 0;
};

} // namespace Nodes
