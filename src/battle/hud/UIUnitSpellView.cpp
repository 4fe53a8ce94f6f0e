/*
 * Drives the look of one spell button. Setup resets it for a unit, SetCooldown stores a time span
 * and starts a routine that fills the button frame by frame until the span is over, and the other
 * state methods switch parts on and off. Clicks on the two inner buttons are passed on as the
 * view's own events.
 */
#include "battle/hud/UIUnitSpellView.h"

#include "engine/Core.h"
#include "engine/tasks/Waits.h"
#include "framework/utils/SimpleButton.h"
#include "model/field/GameTime.h"
#include "model/units/UnitModel.h"
#include "toolkit/widgets/ViewParts.h"

using namespace ViewParts;

void UIUnitSpellView::Describe(TypeBuilder<UIUnitSpellView>& type) {
    type.Field("Icon", &UIUnitSpellView::Icon);
    type.Field("UnitIcon", &UIUnitSpellView::UnitIcon);
    type.Field("FillImage", &UIUnitSpellView::FillImage);
    type.Field("EnergyText", &UIUnitSpellView::EnergyText);
    type.Field("Button", &UIUnitSpellView::Button);
    type.Field("FeedLeaderButton", &UIUnitSpellView::FeedLeaderButton);
    type.Field("CooldownFade", &UIUnitSpellView::CooldownFade);
    type.Field("EmptyState", &UIUnitSpellView::EmptyState);
    type.Field("NonCastedState", &UIUnitSpellView::NonCastedState);
    type.Field("TargetingState", &UIUnitSpellView::TargetingState);
    type.Field("LeaderSelectState", &UIUnitSpellView::LeaderSelectState);
    type.Field("ReadyState", &UIUnitSpellView::ReadyState);
    type.Field("LeaderFeedButtonObject", &UIUnitSpellView::LeaderFeedButtonObject);
}

void UIUnitSpellView::Awake() {
    SetAvailableState();
    if (Button)
        Button->Clicked.Subscribe({this, &UIUnitSpellView::OnCastButtonClick});
    if (FeedLeaderButton)
        FeedLeaderButton->Clicked.Subscribe({this, &UIUnitSpellView::OnFeedLeaderButtonClick});
}

void UIUnitSpellView::Setup(const Ref<UnitModel>& unit) {
    // Overwrites the last unit's times, so a view from the pool doesn't carry on with an old
    // cooldown.
    SetCooldown(-1, 0);
    Set(Icon, unit->DefaultAppearance()->SkillIcon);
    Set(UnitIcon, unit->DefaultAppearance()->DragIcon);
    Set(EnergyText, unit->FeedAmount());
    SetAvailableState();
    // Stops the routine, even one that the SetCooldown call above has just started. The view then
    // waits for a call with the unit's real times.
    StopRoutine(_cooldownAnimation);
}

void UIUnitSpellView::SetCooldown(float startGameTime, float endGameTime) {
    _cooldownStarted = startGameTime;
    _cooldownEnds = endGameTime;
    // A running routine isn't restarted, because it reads both times anew on each frame. An
    // inactive object starts none, but the times are stored all the same.
    if (!_cooldownAnimation && GetGameObject().IsActiveInHierarchy())
        _cooldownAnimation = StartRoutine(AnimateCooldown());
}

void UIUnitSpellView::SetAvailableState() {
    // Only NonCastedState is left showing; the ready look and the feed button come back through
    // UpdateCooldownValueUI.
    for (const auto& look : {TargetingState, EmptyState, LeaderSelectState, ReadyState, LeaderFeedButtonObject})
        Show(look, false);
    Show(NonCastedState, true);
}

// SetAvailableState is what takes this look away again.
void UIUnitSpellView::SetEmptyState() {
    Show(TargetingState, false);
    Show(EmptyState, true);
    Show(NonCastedState, false);
}

void UIUnitSpellView::StartTargeting() {
    Show(TargetingState, true);
}

void UIUnitSpellView::EndTargeting() {
    Show(TargetingState, false);
}

Routine UIUnitSpellView::AnimateCooldown() {
    for (;;) {
        const float progress = GameTime::TimeProgress(_cooldownStarted, _cooldownEnds);
        // Drawn before the test below, so that the finished state is also shown: the fade goes and
        // the fill is complete.
        UpdateCooldownValueUI(progress);
        if (progress >= 1)
            co_return;
        co_await NextFrame();
    }
}

void UIUnitSpellView::UpdateCooldownValueUI(float progress) {
    // At 0.5 only the fade shows. At 0.995 the ready look and the feed button are already there
    // under a remaining fade, and at 1 the fade goes too.
    Show(CooldownFade, progress < 1);
    Show(ReadyState, progress > 0.99f);
    Show(LeaderFeedButtonObject, progress > 0.99f);
    if (FillImage)
        FillImage->SetFillAmount(progress);
}
