/*
 * Brings up a text together with its sounds and the talking guide, and takes it away again.
 * ShowTooltip reaches ShowImmediate directly or, while the last text is still leaving, through the
 * routine ShowAfter. HideTooltip stamps the time from which that wait is reckoned. A click is only
 * passed on as events; hiding the text is left to whoever listens.
 */
#include "tutorial/overlays/TutorialTooltip.h"

#include "engine/animation/Animator.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Label.h"
#include "framework/sounds/SoundAsset.h"
#include "framework/sounds/SoundManager.h"
#include "toolkit/analytics/AnalyticsEvent.h"

namespace Tutorial {

using Engine::LocalizedString;
using HVUtils::Sounds::SoundManager;

namespace {

constexpr Engine::AnimatorId AnimatorBoolVisible = "Visible";
constexpr Engine::AnimatorId AnimatorBoolTalking = "Talking";

} // namespace

void TutorialTooltip::Describe(TypeBuilder<TutorialTooltip>& type) {
    type.Field("LocalizeString", &TutorialTooltip::LocalizeString).Required();
    type.Field("Animator", &TutorialTooltip::Animator).Required();
    type.Field("TutorialView", &TutorialTooltip::TutorialView).Required();
    type.Field("TransitionTimeInAnimator", &TutorialTooltip::TransitionTimeInAnimator);
    type.Field("AppearSound", &TutorialTooltip::AppearSound);
    type.Field("CanBeClosedContainer", &TutorialTooltip::CanBeClosedContainer);
    type.Field("CloseRequestedEvent", &TutorialTooltip::CloseRequestedEvent);
    type.Field("CepheusAnimator", &TutorialTooltip::CepheusAnimator);
    type.Field("TalkingTimeWithoutVoice", &TutorialTooltip::TalkingTimeWithoutVoice);
}

// With a transition of 0.5 s, a text asked for 0.2 s after HideTooltip waits the remaining 0.3 s;
// one asked for 2 s after it is shown at once.
void TutorialTooltip::ShowTooltip(const LocalizedString& content, const Sound& voiceLine, bool canBeClosed) {
    TutorialView->SetActive(true);
    // Otherwise a text that is still waiting would come up later and replace this one.
    StopRoutine(_showAfterCoroutine);
    const float elapsed = Time::Now() - _hideAnimationStartTime;
    if (elapsed > TransitionTimeInAnimator)
        ShowImmediate(content, voiceLine, canBeClosed);
    else
        _showAfterCoroutine =
            StartRoutine(ShowAfter(TransitionTimeInAnimator - elapsed, content, voiceLine, canBeClosed));
}

// Text and voice line are taken by value, since the routine outlives the call that started it.
Routine TutorialTooltip::ShowAfter(float seconds, LocalizedString content, Sound voiceLine, bool canBeClosed) {
    co_await Delay(seconds);
    ShowImmediate(content, voiceLine, canBeClosed);
}

void TutorialTooltip::ShowImmediate(const LocalizedString& content, const Sound& voiceLine, bool canBeClosed) {
    _canBeClosed = canBeClosed;
    SoundManager::Instance()->Play(AppearSound);
    _currentVoiceLine = SoundManager::Instance()->Play(voiceLine);
    LocalizeString->SetLocalizedText(content);
    Animator->SetBool(AnimatorBoolVisible, true);
    if (CanBeClosedContainer)
        CanBeClosedContainer->SetActive(canBeClosed);
    if (!CepheusAnimator)
        return;
    // Without a voice line that is playing there is no length to go by, so TalkingTimeWithoutVoice
    // is used.
    const bool hasVoice = _currentVoiceLine && _currentVoiceLine->IsActive();
    // The Talk of an earlier text would otherwise clear the flag in the middle of this one.
    StopRoutine(_talkingAnimation);
    _talkingAnimation = StartRoutine(Talk(hasVoice ? _currentVoiceLine->Length() : TalkingTimeWithoutVoice));
}

Routine TutorialTooltip::Talk(float seconds) {
    CepheusAnimator->SetBool(AnimatorBoolTalking, true);
    co_await Delay(seconds);
    CepheusAnimator->SetBool(AnimatorBoolTalking, false);
}

void TutorialTooltip::HideTooltip() {
    StopRoutine(_showAfterCoroutine);
    // The member is emptied here, so a second HideTooltip finds no voice line to stop.
    if (const auto voiceLine = std::exchange(_currentVoiceLine, nullptr))
        voiceLine->Stop();
    _hideAnimationStartTime = Time::Now();
    if (Animator)
        Animator->SetBool(AnimatorBoolVisible, false);
}

void TutorialTooltip::OnPointerClick(const Engine::PointerEvent&) {
    if (_canBeClosed && CloseRequestedEvent)
        CloseRequestedEvent->Trigger();
    Clicked.Raise();
}

} // namespace Tutorial
