/*
 * Turns the activation of a board node into a camera request: the node hands its position to the
 * service, which raises the event for flying or for teleporting. Neither the port nor the value
 * that arrives makes a difference.
 */
#pragma once

#include "battle/camera/CameraService.h"
#include "board/NodeBases.h"

namespace CameraManagement {

NAMED_ENUM(TransitionType, Instant, Fly);

/// Sends the camera to a viewpoint.
class CameraTransitionNode final : public Board::ActionNode {
public:
    static void Describe(TypeBuilder<CameraTransitionNode>& type) {
        type.Display("Переход камеры (Camera Transition)", "tarnwick-camera");
        type.Field("Service", &CameraTransitionNode::Service).Required();
        type.Field("Position", &CameraTransitionNode::Position);
        type.Field("Transition", &CameraTransitionNode::Transition);
    }

    void OnPortActivated(const Board::Scope&, int, const Value&) override {
        // Everything but Fly teleports, so a type added to the enum would jump until it gets a
        // branch here.
        if (Transition == TransitionType::Fly)
            Service->FlyTo(Position);
        else
            Service->TeleportTo(Position);
    }

    Handle<CameraService> Service;
    Handle<CameraPosition> Position;
    TransitionType Transition = TransitionType::Instant;
};

} // namespace CameraManagement
