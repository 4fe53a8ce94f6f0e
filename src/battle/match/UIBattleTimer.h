#pragma once

#include "board/nodes/Receivers.h"

namespace Engine {
class Label;
}

/// Counts a phase's seconds down on the match clock, and shows the last of them, until the phase is over. It counts
/// while disabled too.
class UIBattleTimer final : public Component {
public:
    static void Describe(TypeBuilder<UIBattleTimer>& type);

    int ShowWhenTimeIsBelow = 0;
    Handle<Engine::Label> TimeText;
    Handle<Board::IntReceiverNode> TimerValue;

private:
    void Awake() override;
    void OnEnable() override { HideText(); }
    void OnDisable() override { HideText(); }
    void OnDestroy() override { CancelAnimationIfAny(); }

    void TimerValueChanged(int remainingSeconds);
    Routine Countdown(float startedAt, int seconds);
    void TimerValueReset() { CancelAnimationIfAny(); }
    void UpdateTimerText(int remainingSeconds);
    void CancelAnimationIfAny();
    void HideText();

    Handle<RoutineRunner> _countdown;
};
