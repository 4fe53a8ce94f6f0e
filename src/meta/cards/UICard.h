#pragma once

#include "engine/Core.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "model/cards/CollectionUnitModel.h"

class LongButtonPressedEventTrigger;
class UIUnitLevelIconView;

/// Turns what a pointer does to a card into triggers of its animator. A selected card only answers to a press.
class UICardAnimation final : public Component {
public:
    static constexpr Engine::AnimatorId Normal = "Normal", Highlighted = "Highlighted", Pressed = "Pressed",
                                        Selected = "Selected", Disabled = "Disabled";

    static void Describe(TypeBuilder<UICardAnimation>& type);

    void Validate(DataCheck& check) override;

    void SetHighlightedAnimation() { FireUnlessSelected(Highlighted); }
    void SetNormalAnimation() { FireUnlessSelected(Normal); }
    void SetDisabledAnimation() { FireUnlessSelected(Disabled); }
    void SetPressedAnimation() { _animator->SetTrigger(Pressed); }
    void SetSelectedAnimation();
    void DisableSelectedAnimation();

private:
    void Awake() override { _animator = GetComponent<Engine::Animator>(); }
    void Start() override;

    void FireUnlessSelected(Engine::AnimatorId trigger);

    Handle<Engine::Animator> _animator;
    bool _isSelected = false;
};

/// Has a card's animator follow the `UISelectable` beside it.
class UIAnimatedSelectableCard final : public Component {
public:
    static constexpr Engine::AnimatorId Selected = "Selected", Normal = "Normal";

    void Validate(DataCheck& check) override;

private:
    void Start() override;

    void OnSelected() { _animator->SetTrigger(Selected); }
    void OnUnselected() { _animator->SetTrigger(Normal); }

    Handle<Engine::Animator> _animator;
};

/// A card that code sets up, from a unit or from a card of the collection.
class UICard final : public Component {
public:
    static void Describe(TypeBuilder<UICard>& type);

    void Setup(const Ref<UnitModel>& unit);
    void Setup(const Ref<CollectionUnitModel>& card);

    void SetIcon(const Handle<Engine::Sprite>& icon);
    void SetupDamage(const UnitModel& unit);
    void SetupHealth(const UnitModel& unit);

    void DisableSelectionHighlight();
    void OnCardShortPressed() { _animation->SetSelectedAnimation(); }

    /// The card of the last set-up that had one.
    const Ref<CollectionUnitModel>& CardData() const { return _cardData; }
    const Handle<Engine::RectTransform>& RectTransform() const { return _rectTransform; }

    Handle<UIUnitLevelIconView> UILevelIcon;
    Handle<GameObject> DamageBar, DamageIcon, HealthIcon;
    Handle<Engine::Image> CardIcon;
    Handle<Engine::Label> Damage, Level, Health;
    Handle<LongButtonPressedEventTrigger> LongPress;

private:
    void Awake() override;
    void OnDestroy() override;

    Handle<UICardAnimation> _animation;
    Handle<Engine::RectTransform> _rectTransform;
    Ref<CollectionUnitModel> _cardData;
};
