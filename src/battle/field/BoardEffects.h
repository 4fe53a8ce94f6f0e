#pragma once

#include "board/ScopedController.h"
#include "board/nodes/Receivers.h"
#include "board/nodes/Senders.h"
#include "engine/particles/ParticleSystem.h"

/// Lets an animation's event pulse a sender.
class CallFromAnimation final : public Board::ScopedController {
public:
    static void Describe(TypeBuilder<CallFromAnimation>& type) {
        type.Field("Event", &CallFromAnimation::Event);
        type.Method("Call", &CallFromAnimation::Call);
    }

    void Call() {
        if (Event)
            Event->ActivateDeactivateInstance(GetScope());
    }

    Handle<Board::SenderNode> Event;
};

/// Plays the particle system on its object while the receiver is active.
class PlayParticleSystemController final
    : public Board::ElementController<Board::ReceiverNode, Engine::ParticleSystem> {
    void OnSet() override { Element().Play(); }
    void OnReset() override { Element().Stop(); }
};
