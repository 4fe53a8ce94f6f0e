/*
 * Lets receivers control an animator on the same object. Three of the classes build on
 * `ElementController` and put their effect in its set and reset hooks. The last one subscribes by
 * itself and adds a routine that reports the end of the animation to a sender.
 */
#pragma once

#include "board/ScopedController.h"
#include "board/nodes/Receivers.h"
#include "board/nodes/Senders.h"
#include "engine/animation/Animator.h"

namespace HVUtils::Board::inline Controllers {

/// Runs the animator while the receiver is active.
class AnimatorController final : public ElementController<ReceiverNode, Engine::Animator> {
    void Awake() override;
    void OnSet() override { Element().SetEnabled(true); }
    void OnReset() override { Element().SetEnabled(false); }
};

// Mirrors the receiver in a boolean parameter: true from `OnSet` until `OnReset`.
class AnimatorBoolController final : public ElementController<ReceiverNode, Engine::Animator> {
public:
    static void Describe(TypeBuilder<AnimatorBoolController>& type);

    Engine::AnimatorId BoolPropertyName;

private:
    void OnSet() override { Element().SetBool(BoolPropertyName, true); }
    void OnReset() override { Element().SetBool(BoolPropertyName, false); }
};

// Overrides only `OnSet`, so that it fires on activation and adds nothing for the way back.
class AnimatorTriggerController final : public ElementController<ReceiverNode, Engine::Animator> {
public:
    static void Describe(TypeBuilder<AnimatorTriggerController>& type);

    Engine::AnimatorId TriggerName;

private:
    void OnSet() override { Element().SetTrigger(TriggerName); }
};

/// Fires a trigger for each activation, and pulses its sender when the state that it led to has played or been left.
class AnimationWithCallbackTriggerController final : public ScopedController {
public:
    static void Describe(TypeBuilder<AnimationWithCallbackTriggerController>& type);

    // The animator is used without a null test on each activation, so its absence has to show up
    // in this check.
    void Validate(DataCheck& check) override { CheckHasComponent<Engine::Animator>(check, *this); }

    Handle<Board::ReceiverNode> ReceiverNode;
    // Pulsed in the scope of this object, the same one in which `ReceiverNode` is heard.
    Handle<Board::SenderNode> SenderNode;
    Engine::AnimatorId TriggerName;

private:
    void Awake() override { _animator = GetComponent<Engine::Animator>(); }
    void OnEnable() override;
    void OnDisable() override;

    void OnNodeActivated();
    // Suspends across frames and uses members whenever it resumes, so `OnDisable` has to stop it.
    Routine WaitForCurrentAnimationToEnd();

    Handle<Engine::Animator> _animator;
};

} // namespace HVUtils::Board::inline Controllers
