#pragma once

#include "board/ScopedController.h"
#include "board/nodes/Receivers.h"
#include "framework/dynamics/UIDynoScaler.h"

/// Kicks the `UIDynoScaler` on its object at each activation.
class UIPunchAnimationController final
    : public Board::ElementController<Board::ReceiverNode, HVUtils::UIResourceAnimations::UIDynoScaler> {
public:
    static void Describe(TypeBuilder<UIPunchAnimationController>& type);

    float Amount = 1;

private:
    void OnSet() override { Element().Punch(Amount); }
};

/// Throws its object's scale up at each activation, and lets it fall back. Activations in quick succession add up.
class ScalingController final : public Board::ReceiverController<Board::ReceiverNode> {
public:
    static void Describe(TypeBuilder<ScalingController>& type);

    void Punch(float trauma);

    float MaxScaling = 3;
    float TraumaGravity = -10;

private:
    void OnSet() override { Punch(0.1f); }
    void OnEnable() override;
    void OnDisable() override;
    Routine Animate();

    Vec3 _initialScale{1};
    Handle<RoutineRunner> _scalingRoutine;
    bool _hasScaled = false;
    float _trauma = 0;
    float _traumaVelocity = 0;
};
