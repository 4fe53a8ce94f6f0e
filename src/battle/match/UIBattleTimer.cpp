#include "battle/match/UIBattleTimer.h"

#include "engine/ui/Label.h"
#include "model/field/GameTime.h"

void UIBattleTimer::Describe(TypeBuilder<UIBattleTimer>& type) {
    type.Field("ShowWhenTimeIsBelow", &UIBattleTimer::ShowWhenTimeIsBelow);
    type.Field("TimeText", &UIBattleTimer::TimeText).Required();
    type.Field("TimerValue", &UIBattleTimer::TimerValue).Required();
}

void UIBattleTimer::Awake() {
    TimerValue->Subscribe(Board::Scope::Global, {this, &UIBattleTimer::TimerValueChanged},
                          {this, &UIBattleTimer::TimerValueReset});
}

void UIBattleTimer::TimerValueChanged(int remainingSeconds) {
    CancelAnimationIfAny();
    // Not StartRoutine, which would end it with the scene object's activity.
    _countdown = RoutineRunner::Create(Countdown(GameTime::PredictedGameTime(), remainingSeconds), *this);
    _countdown->Begin();
}

Routine UIBattleTimer::Countdown(float startedAt, int seconds) {
    // At 0 it goes on reading the clock until the phase is over: a clock that was ahead, as after a stall of the
    // whole game, may be set back.
    for (; TimeText; co_await NextFrame())
        UpdateTimerText(std::max(0, GameTime::SecondsLeft(startedAt, static_cast<float>(seconds))));
}

void UIBattleTimer::UpdateTimerText(int remainingSeconds) {
    TimeText->SetEnabled(remainingSeconds <= ShowWhenTimeIsBelow);
    if (TimeText->IsEnabled())
        TimeText->SetText(std::to_string(remainingSeconds));
}

void UIBattleTimer::CancelAnimationIfAny() {
    if (const Handle<RoutineRunner> countdown = std::exchange(_countdown, nullptr))
        countdown->Abandon();
}

void UIBattleTimer::HideText() {
    if (TimeText)
        TimeText->SetEnabled(false);
}
