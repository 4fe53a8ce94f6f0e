/*
 * Switches the objects that mark a slot: its tile, its highlights and the selector circle. The
 * tile is chosen once at binding, whereas `SlotHighlightView` and `SlotSelectorView` subscribe to
 * the slot's events and keep the slot in order to unsubscribe. `SlotSelectorView` decides when the
 * circle appears, and `Selector` does the showing.
 */
#include "battle/field/SlotMarkings.h"

#include "engine/animation/Animator.h"
#include "model/field/SlotModel.h"
#include "toolkit/widgets/ViewParts.h"

namespace {

// The name has to match a trigger in the animator that `Selector` is given.
constexpr Engine::AnimatorId PlaceTrigger = "place";

} // namespace

void SlotTilesView::Describe(TypeBuilder<SlotTilesView>& type) {
    type.Field("PlayerUnitTile", &SlotTilesView::PlayerUnitTile);
    type.Field("PlayerLeaderTile", &SlotTilesView::PlayerLeaderTile);
    type.Field("OpponentUnitTile", &SlotTilesView::OpponentUnitTile);
    type.Field("OpponentLeaderTile", &SlotTilesView::OpponentLeaderTile);
}

void SlotTilesView::BindModel(const Ref<SlotModel>& slotModel) {
    // The two flags make exactly one of the four conditions true. For the opponent's leader slot,
    // `own` is false and `leader` is true, so only the last tile shows. All four are set each
    // time, so binding to another slot leaves no old tile on.
    const bool own = slotModel->Side == Side::Player;
    const bool leader = slotModel->UnitType() == Protocol::UnitType::LEADER;
    ViewParts::Show(PlayerUnitTile, own && !leader);
    ViewParts::Show(PlayerLeaderTile, own && leader);
    ViewParts::Show(OpponentUnitTile, !own && !leader);
    ViewParts::Show(OpponentLeaderTile, !own && leader);
}

void SlotHighlightView::Describe(TypeBuilder<SlotHighlightView>& type) {
    type.Field("DisabledHighlight", &SlotHighlightView::DisabledHighlight);
    type.Field("ActiveHighlight", &SlotHighlightView::ActiveHighlight);
    type.Field("AoeHighlight", &SlotHighlightView::AoeHighlight);
}

void SlotHighlightView::BindModel(const Ref<SlotModel>& slotModel) {
    _slotModel = slotModel;
    slotModel->HighlightModeChanged.Subscribe({this, &SlotHighlightView::SetHighlightMode});
    // The event reports changes only, so the mode that the slot already has must be applied here.
    SetHighlightMode(slotModel, slotModel->HighlightMode());
}

void SlotHighlightView::UnbindModel() {
    if (const auto slot = std::exchange(_slotModel, nullptr)) {
        // Mode `None` matches no condition in `SetHighlightMode`, so this hides all the highlights
        // before the view lets go of the slot.
        SetHighlightMode(slot, SlotHighlightMode::None);
        slot->HighlightModeChanged.Unsubscribe({this, &SlotHighlightView::SetHighlightMode});
    }
}

// The combined modes light two objects: `DisabledAoE` shows the disabled and the area highlight,
// `Active` just the active one.
void SlotHighlightView::SetHighlightMode(const Ref<SlotModel>&, SlotHighlightMode mode) {
    using enum SlotHighlightMode;
    ViewParts::Show(DisabledHighlight, mode == Disabled || mode == DisabledAoE);
    ViewParts::Show(ActiveHighlight, mode == Active || mode == ActiveAoE);
    ViewParts::Show(AoeHighlight, mode == AoE || mode == ActiveAoE || mode == DisabledAoE);
}

void Selector::Describe(TypeBuilder<Selector>& type) {
    type.Field("Animator", &Selector::Animator);
    type.Field("BasicUnit", &Selector::BasicUnit).Required();
    type.Field("LeaderUnit", &Selector::LeaderUnit).Required();
    type.Field("CrossHair", &Selector::CrossHair).Required();
}

// Null hides everything. Otherwise the crosshair accompanies the one circle that equals the
// argument; the comparisons rely on both circles being set, as `Describe` requires.
void Selector::Show(const Handle<GameObject>& circle) {
    CrossHair->SetActive(static_cast<bool>(circle));
    BasicUnit->SetActive(circle == BasicUnit);
    LeaderUnit->SetActive(circle == LeaderUnit);
}

// Only starts the animation. Which circle is visible does not change here.
void Selector::Place() {
    if (Animator)
        Animator->SetTrigger(PlaceTrigger);
}

void SlotSelectorView::BindModel(const Ref<SlotModel>& slotModel) {
    _model = slotModel;
    _model->DragUnitOverEnter.Subscribe({this, &SlotSelectorView::OnUnitOver});
    _model->DragUnitOverExit.Subscribe({this, &SlotSelectorView::Hide});
    _model->UnitAttached.Subscribe({this, &SlotSelectorView::OnUnitAttached});
    // Spells go straight to `Show`, so the circle appears on either side's slots. Units pass
    // through `OnUnitOver`, which checks the side first.
    _model->DraggedSpellOverEnter.Subscribe({this, &SlotSelectorView::Show});
    _model->DraggedSpellOverExit.Subscribe({this, &SlotSelectorView::Hide});
}

void SlotSelectorView::UnbindModel() {
    if (const auto slot = std::exchange(_model, nullptr)) {
        slot->DragUnitOverEnter.Unsubscribe({this, &SlotSelectorView::OnUnitOver});
        slot->DragUnitOverExit.Unsubscribe({this, &SlotSelectorView::Hide});
        slot->UnitAttached.Unsubscribe({this, &SlotSelectorView::OnUnitAttached});
        slot->DraggedSpellOverEnter.Unsubscribe({this, &SlotSelectorView::Show});
        slot->DraggedSpellOverExit.Unsubscribe({this, &SlotSelectorView::Hide});
    }
}

void SlotSelectorView::OnUnitOver(const Ref<SlotModel>& slot, const Ref<UnitModel>&) {
    // The matching exit event calls `Hide` for either side, which changes nothing where no circle
    // was shown.
    if (slot->Side == Side::Player)
        Show(slot);
}

void SlotSelectorView::OnUnitAttached(const Ref<SlotModel>&, const Ref<UnitModel>&, SetupSource source) {
    // Units that the server sets up arrive through the same event, and the placing animation must
    // not play for them.
    if (Selector && source == SetupSource::UserInteraction)
        Selector->Place();
}

void SlotSelectorView::Show(const Ref<SlotModel>&) {
    if (Selector)
        Selector->ShowBasicCircle();
}

void SlotSelectorView::Hide(const Ref<SlotModel>&) {
    if (Selector)
        Selector->Hide();
}
