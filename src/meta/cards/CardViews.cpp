/*
 * Draws cards and units on scene objects, and passes them on to groups of views. UICardView and
 * the label view paint once per binding, while UICardInteractionView stays subscribed to its card
 * until it is unbound or bound to another. UICardViewBinder fans a card out to its own object,
 * UICardFace to the objects below.
 */
#include "meta/cards/CardViews.h"

#include "toolkit/widgets/ViewParts.h"

using namespace ViewParts;

void UICardView::Describe(TypeBuilder<UICardView>& type) {
    type.Field("Icon", &UICardView::Icon);
    type.Field("DamageLabel", &UICardView::DamageLabel);
    type.Field("DamageIcon", &UICardView::DamageIcon);
    type.Field("LevelLabel", &UICardView::LevelLabel);
    type.Field("HpIcon", &UICardView::HpIcon);
    type.Field("HpLabel", &UICardView::HpLabel);
    type.Field("Tier1Container", &UICardView::Tier1Container);
    type.Field("Tier2Container", &UICardView::Tier2Container);
    type.Field("Tier3Container", &UICardView::Tier3Container);
}

void UICardView::Setup(const Ref<UnitModel>& unit) {
    // Writes the text only when the figure is shown; a hidden label is just disabled.
    const auto showFigure = [](const Handle<Engine::Label>& label, bool shown, int figure) {
        if (shown)
            Set(label, figure);
        if (label)
            label->SetEnabled(shown);
    };
    const bool isBasic = unit->Type() == Protocol::UnitType::BASIC;
    // A basic unit with no damage loses its damage figure and icon but keeps health and level.
    const bool dealsDamage = isBasic && unit->BaseDamageAvg() > 0;

    Set(Icon, unit->DefaultAppearance()->Icon);
    showFigure(DamageLabel, dealsDamage, unit->BaseDamageAvg());
    Show(DamageIcon, dealsDamage);
    showFigure(HpLabel, isBasic, unit->BaseHp());
    Show(HpIcon, isBasic);
    showFigure(LevelLabel, isBasic, unit->Level());
    // At most one container is on; a tier outside 1 to 3 shows none.
    Show(Tier1Container, isBasic && unit->UpgradeTier() == 1);
    Show(Tier2Container, isBasic && unit->UpgradeTier() == 2);
    Show(Tier3Container, isBasic && unit->UpgradeTier() == 3);
}

void UICardCollectionLabelsView::Describe(TypeBuilder<UICardCollectionLabelsView>& type) {
    type.Field("UpgradableLabel", &UICardCollectionLabelsView::UpgradableLabel);
    type.Field("IsNewLabel", &UICardCollectionLabelsView::IsNewLabel);
}

void UICardCollectionLabelsView::BindModel(const Ref<CollectionUnitModel>& card) {
    // A locked card gets neither badge, even if it is flagged as new.
    const bool owned = !card->IsLocked();
    const bool isNew = owned && card->IsNew();
    Show(UpgradableLabel, owned && !isNew && card->CanBeUpgraded());
    Show(IsNewLabel, isNew);
}

void UICardInteractionView::Describe(TypeBuilder<UICardInteractionView>& type) {
    type.Field("Icon", &UICardInteractionView::Icon);
    type.Field("LockedColor", &UICardInteractionView::LockedColor);
    type.Field("SelectedState", &UICardInteractionView::SelectedState).Required();
}

void UICardInteractionView::BindModel(const Ref<CollectionUnitModel>& card) {
    // Drops the previous card first; otherwise its state changes would still repaint this view.
    UnbindModel();
    card->StateChanged.Subscribe({this, &UICardInteractionView::OnStateChanged});
    _card = card;
    // Paints the current state at once, without waiting for a change.
    OnStateChanged(card, card->State());
}

void UICardInteractionView::UnbindModel() {
    // Empties _card in the same step, so a second call, or one before any binding, does nothing.
    if (const Ref<CollectionUnitModel> card = std::exchange(_card, nullptr))
        card->StateChanged.Unsubscribe({this, &UICardInteractionView::OnStateChanged});
}

void UICardInteractionView::OnStateChanged(const Ref<CollectionUnitModel>&, CardState state) {
    if (Icon)
        Icon->SetColor(state == CardState::Locked ? LockedColor : Color::White);
    Show(SelectedState, state == CardState::Selected);
}

void UICardViewBinder::Awake() {
    _otherViews = GetComponents<ICardView>();
    // The lookup also finds this binder, and leaving it in would make BindModel call itself
    // without end.
    _otherViews.RemoveAll([this](const Handle<ICardView>& view) { return &*view == this; });
}

void UICardViewBinder::BindModel(const Ref<CollectionUnitModel>& card) {
    for (const Handle<ICardView>& view : _otherViews)
        view->BindModel(card);
}

void UICardViewBinder::UnbindModel() {
    for (const Handle<ICardView>& view : _otherViews)
        view->UnbindModel();
}

template <class View>
const List<Handle<View>>& UICardFace::Below(List<Handle<View>>& views) const {
    // The search starts at the children, so the face does not find itself. A result with views is
    // kept, and views added later are not picked up; an empty one is searched for again on the
    // next call.
    if (views.empty())
        for (int i = 0; i < GetTransform().ChildCount(); ++i)
            for (const Handle<View>& view : GetTransform().GetChild(i).GetComponentsInChildren<View>(true))
                views.push_back(view);
    return views;
}

void UICardFace::Setup(const Ref<UnitModel>& unit) {
    for (const Handle<IUnitView>& view : Below(_unitViews))
        view->Setup(unit);
}

void UICardFace::BindModel(const Ref<CollectionUnitModel>& card) {
    // A view that implements both interfaces, such as UICardView, is set up here and again through
    // BindModel below, with the same unit.
    Setup(card->Unit);
    for (const Handle<ICardView>& view : Below(_cardViews))
        view->BindModel(card);
}

// Unit views have no unbinding and go on showing the last unit.
void UICardFace::UnbindModel() {
    for (const Handle<ICardView>& view : Below(_cardViews))
        view->UnbindModel();
}
