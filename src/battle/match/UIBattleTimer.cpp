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
    _countdown = RoutineRunner::Create(
        GameTime::CountdownSeconds(static_cast<float>(remainingSeconds), {this, &UIBattleTimer::UpdateTimerText}),
        *this);
    _countdown->Begin();
}

void UIBattleTimer::UpdateTimerText(int remainingSeconds) {
    if (TimeText) {
        TimeText->SetEnabled(remainingSeconds <= ShowWhenTimeIsBelow);
        if (TimeText->IsEnabled())
            TimeText->SetText(std::to_string(remainingSeconds));
    }
    if (!TimeText || remainingSeconds <= 0)
        CancelAnimationIfAny();
}

void UIBattleTimer::CancelAnimationIfAny() {
    if (const Handle<RoutineRunner> countdown = std::exchange(_countdown, nullptr))
        countdown->Abandon();
}

void UIBattleTimer::HideText() {
    if (TimeText)
        TimeText->SetEnabled(false);
}
