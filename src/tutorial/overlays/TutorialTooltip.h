#pragma once

#include "engine/Core.h"
#include "engine/input/PointerEvent.h"
#include "engine/text/Localization.h"

namespace Analytics {
class AnalyticsEvent;
}

namespace Engine {
class Animator;
class Label;
} // namespace Engine

namespace HVUtils::Sounds {
class SoundAsset;
class SoundHandler;
} // namespace HVUtils::Sounds

namespace Tutorial {

/// The guide and his speech bubble.
class TutorialTooltip final : public Component, public Engine::IPointerClickHandler {
public:
    using Sound = Handle<HVUtils::Sounds::SoundAsset>;

    static void Describe(TypeBuilder<TutorialTooltip>& type);

    /// Waits for the last text to have gone. The voice line may be empty.
    void ShowTooltip(const Engine::LocalizedString& content, const Sound& voiceLine, bool canBeClosed);
    /// Also calls off a text that is still waiting.
    void HideTooltip();

    void OnPointerClick(const Engine::PointerEvent& event) override;

    Handle<Engine::Label> LocalizeString;
    /// Has the flag "Visible".
    Handle<Engine::Animator> Animator;
    Handle<GameObject> TutorialView;
    float TransitionTimeInAnimator = 0.5f;
    Sound AppearSound;
    // These three may be unset. The guide's animator has the flag "Talking".
    Handle<GameObject> CanBeClosedContainer;
    Handle<Analytics::AnalyticsEvent> CloseRequestedEvent;
    Handle<Engine::Animator> CepheusAnimator;
    float TalkingTimeWithoutVoice = 2;

    /// Raised whether or not the text can be closed.
    Event<> Clicked;

private:
    void Awake() override { TutorialView->SetActive(false); }

    void ShowImmediate(const Engine::LocalizedString& content, const Sound& voiceLine, bool canBeClosed);
    Routine ShowAfter(float seconds, Engine::LocalizedString content, Sound voiceLine, bool canBeClosed);
    Routine Talk(float seconds);

    Ref<HVUtils::Sounds::SoundHandler> _currentVoiceLine;
    float _hideAnimationStartTime = 0;
    Handle<RoutineRunner> _showAfterCoroutine;
    Handle<RoutineRunner> _talkingAnimation;
    bool _canBeClosed = false;
};

} // namespace Tutorial
