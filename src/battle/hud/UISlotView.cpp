/*
 * Shows the panel over one slot. Binding subscribes the view to the slot, whose calls then drive
 * it: attaching a unit picks a bar and fills it at once, state changes send the bar towards its
 * new value, and events either hide the panel on death or raise a popup through the shared
 * overlay.
 */
#include "battle/hud/UISlotView.h"

#include "battle/hud/DamagePopups.h"
#include "battle/hud/UnitBars.h"
#include "engine/Core.h"
#include "model/field/SlotModel.h"

using Protocol::EventType;
using Protocol::UnitType;

void UISlotView::Describe(TypeBuilder<UISlotView>& type) {
    type.Field("UnitHealthBarView", &UISlotView::UnitHealthBarView).Required();
    type.Field("UnitLeaderBarView", &UISlotView::UnitLeaderBarView).Required();
    type.Field("BossBarView", &UISlotView::BossBarView).Required();
    type.Field("UnitPanel", &UISlotView::UnitPanel).Required();
    type.Field("NotificationCanvas", &UISlotView::NotificationCanvas).Required();
}

void UISlotView::Awake() {
    // Taken before LiftBossBar can move the bar. Each lift scales from this position, since
    // scaling the current one would add up from boss to boss.
    _localBossBarViewPosition = BossBarView->GetTransform().LocalPosition();
    HideAll();
}

void UISlotView::BindModel(const Ref<SlotModel>& slot) {
    // The view remembers a single slot, so it leaves the old one before taking the new. Hiding
    // comes before subscribing, so that it can't undo what the new slot makes visible.
    UnbindModel();
    HideAll();
    _slot = slot;
    slot->Subscribe(this, SetupSource::ServerUpdate);
}

void UISlotView::UnbindModel() {
    if (const Ref<SlotModel> slot = std::exchange(_slot, nullptr))
        slot->Unsubscribe(this);
}

void UISlotView::OnUnitAttachedToSlot(const Ref<SlotModel>& slot, SetupSource) {
    if (!slot->Unit())
        return;
    HideAll();
    // A leader gets the panel too, though the method ends below before it shows a bar.
    UnitPanel->SetActive(true);
    _unit = slot->Unit();

    const Handle<UIUnitBar> bar = BarOfUnit();
    if (!bar)
        return;
    bar->SetupView(_unit->Type(), slot->Side == Side::Opponent);
    // Sets the fill without a glide, so a new unit's bar doesn't start from the health of the one
    // before.
    bar->SetBarValue(slot->Hp(), slot->MaxHp());
    bar->GetGameObject().SetActive(true);
    if (bar == BossBarView)
        LiftBossBar();
}

void UISlotView::OnUnitStateChanged(const Ref<Protocol::UnitState>& state) {
    if (!_unit)
        return;
    // This only ever shows the panel. At 0 hp it stays as it is, and hiding is left to the DEATH
    // event and to detaching.
    if (state->hp > 0)
        UnitPanel->SetActive(true);
    if (const Handle<UIUnitBar> bar = BarOfUnit())
        bar->SetTargetValue(static_cast<float>(state->hp), static_cast<float>(state->hp_max));
}

void UISlotView::OnReceivedEvent(const BattleEvent& e) {
    if (e.Name == EventType::DEATH)
        UnitPanel->SetActive(false);
    else
        ShowPopup(e);
}

void UISlotView::OnUnitDetachedFromSlot() {
    _unit = nullptr;
    UnitPanel->SetActive(false);
}

void UISlotView::HideAll() {
    UnitPanel->SetActive(false);
    for (const Handle<UIUnitBar>& bar : {UnitHealthBarView, UnitLeaderBarView, BossBarView})
        bar->GetGameObject().SetActive(false);
}

// Reads _unit without a check, so callers must make sure that it is set.
Handle<UIUnitBar> UISlotView::BarOfUnit() const {
    if (_unit->Type() == UnitType::LEADER)
        return nullptr;
    return _unit->Type() == UnitType::BOSS ? BossBarView : UnitHealthBarView;
}

void UISlotView::LiftBossBar() {
    const float scale = _unit->DefaultAppearance()->ModelScale;
    // Only the height is scaled: a resting height of 2 and a model scale of 1.5 put the bar at 3.
    // A scale of zero or less counts as 1.
    BossBarView->GetTransform().SetLocalPosition(_localBossBarViewPosition * Vec3(1, scale > 0 ? scale : 1, 1));
}

void UISlotView::ShowPopup(const BattleEvent& e) const {
    if (!IsActiveAndEnabled()) // Out of sight, a popup would wait for the next match.
        return;
    // The instance is asked for only in a branch that shows a popup, so other events don't touch
    // the overlay.
    const auto overlay = UIDamagePopupOverlay::Instance;
    const int amount = Math::RoundToInt(e.Value);
    // Hits, critical hits and heals need a value above zero. The four damage and rate changes show
    // no amount, so theirs isn't tested, and an event that matches no branch shows nothing.
    if (e.Name == EventType::HIT && e.Value > 0)
        overlay()->ShowDamagePopup(NotificationCanvas, amount);
    else if (e.Name == EventType::HIT_CRIT && e.Value > 0)
        overlay()->ShowCriticalDamagePopup(NotificationCanvas, amount);
    else if (e.Name == EventType::HEAL && e.Value > 0)
        overlay()->ShowHealPopup(NotificationCanvas, amount);
    else if (e.Name == EventType::INC_DMG)
        overlay()->ShowDamageIncreasePopup(NotificationCanvas);
    else if (e.Name == EventType::DEC_DMG)
        overlay()->ShowDamageDecreasePopup(NotificationCanvas);
    else if (e.Name == EventType::INC_RATE)
        overlay()->ShowSpeedIncreasePopup(NotificationCanvas);
    else if (e.Name == EventType::DEC_RATE)
        overlay()->ShowSpeedDecreasePopup(NotificationCanvas);
}
