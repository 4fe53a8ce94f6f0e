/*
 * Plays a card's pointer and selection states on its animator and fills its labels and icons from
 * a unit. UICardAnimation turns pointer events into triggers, and its selected flag holds back the
 * normal, highlighted and disabled ones. UIAnimatedSelectableCard needs no flag, as it follows the
 * two events of a UISelectable. UICard draws the unit first; its set-up from a collection card
 * builds on that, then keeps the card and clears the selection.
 */
#include "meta/cards/UICard.h"

#include "board/ScopedController.h"
#include "meta/cards/UnitStatViews.h"
#include "toolkit/pointer/PressTriggers.h"
#include "toolkit/widgets/ViewParts.h"

using namespace ViewParts;
using Protocol::UnitType;

void UICardAnimation::Describe(TypeBuilder<UICardAnimation>& type) {
    type.Method("SetDisabledAnimation", &UICardAnimation::SetDisabledAnimation);
    type.Method("SetSelectedAnimation", &UICardAnimation::SetSelectedAnimation);
    type.Method("DisableSelectedAnimation", &UICardAnimation::DisableSelectedAnimation);
}

void UICardAnimation::Validate(DataCheck& check) {
    Board::CheckHasComponent<Engine::Animator>(check, *this);
    Board::CheckHasComponent<LongButtonPressedEventTrigger>(check, *this);
}

void UICardAnimation::Start() {
    LongButtonPressedEventTrigger& trigger = *GetComponent<LongButtonPressedEventTrigger>();
    trigger.PointerEnter.Subscribe({this, &UICardAnimation::SetHighlightedAnimation});
    trigger.PointerExit.Subscribe({this, &UICardAnimation::SetNormalAnimation});
    trigger.PointerDown.Subscribe({this, &UICardAnimation::SetPressedAnimation});
}

void UICardAnimation::SetSelectedAnimation() {
    _animator->SetTrigger(Selected);
    _isSelected = true;
}

void UICardAnimation::DisableSelectedAnimation() {
    // The flag has to fall first. SetNormalAnimation goes through FireUnlessSelected, so with the
    // flag still up no trigger would be sent and the card would keep its selected look.
    _isSelected = false;
    SetNormalAnimation();
}

void UICardAnimation::FireUnlessSelected(Engine::AnimatorId trigger) {
    if (!_isSelected)
        _animator->SetTrigger(trigger);
}

void UIAnimatedSelectableCard::Validate(DataCheck& check) {
    Board::CheckHasComponent<Engine::Animator>(check, *this);
    Board::CheckHasComponent<UISelectable>(check, *this);
}

void UIAnimatedSelectableCard::Start() {
    _animator = GetComponent<Engine::Animator>();
    UISelectable& selectable = *GetComponent<UISelectable>();
    // The events tell only of later changes, so a card that is already selected here has to be
    // shown as such at once.
    if (selectable.IsSelected())
        OnSelected();
    selectable.Selected.Subscribe({this, &UIAnimatedSelectableCard::OnSelected});
    selectable.Unselected.Subscribe({this, &UIAnimatedSelectableCard::OnUnselected});
}

void UICard::Describe(TypeBuilder<UICard>& type) {
    type.Field("UILevelIcon", &UICard::UILevelIcon);
    type.Field("DamageBar", &UICard::DamageBar).Required();
    type.Field("DamageIcon", &UICard::DamageIcon).Required();
    type.Field("HealthIcon", &UICard::HealthIcon).Required();
    type.Field("CardIcon", &UICard::CardIcon);
    type.Field("Damage", &UICard::Damage).Required();
    type.Field("Level", &UICard::Level).Required();
    type.Field("Health", &UICard::Health).Required();
    type.Field("LongPress", &UICard::LongPress);
    type.Method("OnCardShortPressed", &UICard::OnCardShortPressed);
    type.Method("DisableSelectionHighlight", &UICard::DisableSelectionHighlight);
}

void UICard::Awake() {
    _animation = GetComponent<UICardAnimation>();
    _rectTransform = GetComponent<Engine::RectTransform>();
}

void UICard::OnDestroy() {
    if (!LongPress)
        return;
    LongPress->ShortPress.Unsubscribe({this, &UICard::OnCardShortPressed});
    LongPress->LongPress.Unsubscribe({this, &UICard::OnCardShortPressed});
}

void UICard::Setup(const Ref<UnitModel>& unit) {
    SetIcon(unit->DefaultAppearance()->Icon);
    SetupDamage(*unit);
    SetupHealth(*unit);
    Set(Level, unit->Level());
    if (UILevelIcon)
        UILevelIcon->Setup(unit);
}

void UICard::Setup(const Ref<CollectionUnitModel>& card) {
    Setup(card->Unit);
    _cardData = card;
    // A card object set up again for another entry would otherwise stay selected and answer to
    // nothing but a press.
    DisableSelectionHighlight();
}

void UICard::SetIcon(const Handle<Engine::Sprite>& icon) {
    Set(CardIcon, icon);
}

void UICard::SetupDamage(const UnitModel& unit) {
    // The maximum decides whether there is damage, while the label shows the average. A basic unit
    // with a maximum of 0 gets neither bar nor icon, and nor does a unit of another type, whatever
    // its figures.
    const bool dealsDamage = unit.BaseDamageMax() > 0 && unit.Type() == UnitType::BASIC;
    if (dealsDamage)
        Set(Damage, unit.BaseDamageAvg());
    Show(DamageBar, dealsDamage);
    Show(DamageIcon, dealsDamage);
}

void UICard::SetupHealth(const UnitModel& unit) {
    // Only the type counts here, so a basic unit with 0 health still shows its 0.
    const bool hasHealth = unit.Type() == UnitType::BASIC;
    if (hasHealth)
        Set(Health, unit.BaseHp());
    Show(Health, hasHealth);
    Show(HealthIcon, hasHealth);
}

void UICard::DisableSelectionHighlight() {
    if (_animation)
        _animation->DisableSelectedAnimation();
}
