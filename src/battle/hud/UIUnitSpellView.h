/*
 * Declares a spell button view whose owner pushes state in through calls and hears clicks through
 * two events. It takes what it needs from the unit in Setup and keeps no reference to it.
 */
#pragma once

#include "base/Event.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"

class UnitModel;

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace HVUtils {
class SimpleButton;
}

/// A unit's spell button, which fills as the spell cools down. Every part is optional.
class UIUnitSpellView final : public Component {
public:
    static void Describe(TypeBuilder<UIUnitSpellView>& type);

    void Setup(const Ref<UnitModel>& unit);
    // Takes game times. A call while the button is filling changes the span of the running
    // animation.
    void SetCooldown(float startGameTime, float endGameTime);
    void SetAvailableState();
    void SetEmptyState();
    void StartTargeting();
    void EndTargeting();

    Handle<Engine::Image> Icon, UnitIcon, FillImage;
    Handle<Engine::Label> EnergyText;
    Handle<HVUtils::SimpleButton> Button, FeedLeaderButton;
    Handle<GameObject> CooldownFade, EmptyState, NonCastedState, TargetingState, LeaderSelectState, ReadyState,
        LeaderFeedButtonObject;

    // Owners that pool the view must unsubscribe before they release it.
    Event<> Clicked, FeedLeaderClicked;

private:
    void Awake() override;

    void OnCastButtonClick() { Clicked.Raise(); }
    void OnFeedLeaderButtonClick() { FeedLeaderClicked.Raise(); }
    Routine AnimateCooldown();
    void UpdateCooldownValueUI(float progress);

    // Tested by SetCooldown, so that a second routine isn't started beside a running one.
    Handle<RoutineRunner> _cooldownAnimation;
    float _cooldownStarted = 0;
    float _cooldownEnds = 0;
};
