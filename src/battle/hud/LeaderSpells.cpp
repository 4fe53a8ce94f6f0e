/*
 * Puts a pooled button on screen for each leader slot of a bound field and keeps it in step with
 * that slot. BindModel makes a presenter for each slot that qualifies; the presenter takes a view
 * from the shared pool when a unit attaches and gives it back when the unit detaches or the
 * binding ends. While a view is out it listens to the slot itself, so unit states reach it without
 * passing through the presenter. Clicks go the other way, from the button to the slot.
 */
#include "battle/hud/LeaderSpells.h"

#include "battle/drag/SpellDrags.h"
#include "battle/hud/UISpellContainer.h"
#include "engine/Core.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Slider.h"
#include "framework/utils/SimpleButton.h"
#include "model/field/FieldModel.h"
#include "toolkit/widgets/ViewParts.h"

using namespace ViewParts;

namespace {

// The slider's value is the charge count divided by this, so 2 charges give about 0.67 and 3 give
// 1.
constexpr float FullCharges = 3;

} // namespace

/// Subscribes a view to its slot while that holds a unit.
class UILeaderSpellContainer::SlotSpellPresenter final : public Trackable {
public:
    SlotSpellPresenter(Ref<Pool> pool, Ref<SlotModel> slot) : _pool(std::move(pool)), _slotModel(std::move(slot)) {
        _slotModel->UnitAttached.Subscribe({this, &SlotSpellPresenter::OnAttached});
        _slotModel->UnitDetached.Subscribe({this, &SlotSpellPresenter::OnDetached});
        // The slot may have received its unit before the subscriptions above were made, so that
        // case is handled here.
        if (_slotModel->Unit())
            TakeView();
    }

    void Dispose() {
        ReturnView();
        _slotModel->UnitAttached.Unsubscribe({this, &SlotSpellPresenter::OnAttached});
        _slotModel->UnitDetached.Unsubscribe({this, &SlotSpellPresenter::OnDetached});
    }

private:
    void OnAttached(const Ref<SlotModel>&, const Ref<UnitModel>&, SetupSource) { TakeView(); }
    void OnDetached(const Ref<SlotModel>&, SetupSource) { ReturnView(); }

    void TakeView() {
        // If a second attach comes without a detach, the old view goes back to the pool instead of
        // being lost. With no view held this does nothing.
        ReturnView();
        _instance = _pool->Get();
        _slotModel->Subscribe(_instance->GetComponent<ISlotEventListener>(), SetupSource::ServerUpdate);
    }

    void ReturnView() {
        // The member is emptied before any call is made, so a repeated call finds nothing and an
        // instance is released once only.
        const Handle<GameObject> instance = std::exchange(_instance, nullptr);
        if (!instance)
            return;
        const auto listener = instance->GetComponent<ISlotEventListener>();
        listener->OnUnitDetachedFromSlot(); // The unit may be staying, but the view must let go of it.
        _slotModel->Unsubscribe(listener);
        _pool->Release(instance);
    }

    Ref<Pool> _pool;
    Ref<SlotModel> _slotModel;
    Handle<GameObject> _instance;
};

void UILeaderSpellContainer::Describe(TypeBuilder<UILeaderSpellContainer>& type) {
    type.WakeOrder(-1); // The controller beside it binds it on being enabled.
    type.Field("UISpellTemplate", &UILeaderSpellContainer::UISpellTemplate).Required();
}

void UILeaderSpellContainer::Awake() {
    // Views are created under this object, and a release switches them off instead of destroying
    // them.
    _objectPool = MakeRef<Pool>(Pool::Settings{
        .Create = [this] { return Instantiate(UISpellTemplate, GetTransform()); },
        .OnGet = [](const Handle<GameObject>& view) { view->SetActive(true); },
        .OnRelease = [](const Handle<GameObject>& view) { view->SetActive(false); },
    });
}

void UILeaderSpellContainer::BindModel(const Ref<FieldModel>& field) {
    // Binding again must first drop the presenters of the last field, or they would go on
    // listening to its slots.
    UnbindModel();
    field->ForEach([&](const Ref<SlotModel>& slot) {
        // The test is made once, at binding. A slot that fails it gets no presenter before the
        // next BindModel.
        if (HasSpellView(*slot, Protocol::UnitType::LEADER))
            _spells.push_back(MakeRef<SlotSpellPresenter>(_objectPool, slot));
    });
}

void UILeaderSpellContainer::UnbindModel() {
    // The list is empty before the first Dispose, so a nested or second call does nothing, while
    // the temporary keeps the presenters alive through the loop.
    for (const Ref<SlotSpellPresenter>& presenter : std::exchange(_spells, {}))
        presenter->Dispose();
}

void UILeaderSpellWithChargesView::Describe(TypeBuilder<UILeaderSpellWithChargesView>& type) {
    type.Field("ChargesText", &UILeaderSpellWithChargesView::ChargesText);
    type.Field("DisabledState", &UILeaderSpellWithChargesView::DisabledState);
    type.Field("ProgressSlider", &UILeaderSpellWithChargesView::ProgressSlider);
    type.Field("Icon", &UILeaderSpellWithChargesView::Icon);
    type.Field("DragReceiver", &UILeaderSpellWithChargesView::DragReceiver);
    type.Field("Arrow", &UILeaderSpellWithChargesView::Arrow);
}

void UILeaderSpellWithChargesView::Awake() {
    GetComponent<HVUtils::SimpleButton>()->Clicked.Subscribe({this, &UILeaderSpellWithChargesView::OnClick});
}

void UILeaderSpellWithChargesView::SetCharges(int charges) {
    Show(DisabledState, charges <= 0);
    Set(ChargesText, charges);
    if (ProgressSlider)
        ProgressSlider->SetValue(static_cast<float>(charges) / FullCharges);
}

void UILeaderSpellWithChargesView::OnUnitAttachedToSlot(const Ref<SlotModel>& slot, SetupSource) {
    _slot = slot;
    slot->HighlightModeChanged.Subscribe({this, &UILeaderSpellWithChargesView::OnHighlightModeChanged});
    // The event tells only of later changes, so the arrow takes the current mode here.
    OnHighlightModeChanged(slot, slot->HighlightMode());
    if (DragReceiver)
        DragReceiver->BindModel(slot);
    if (slot->Unit())
        Set(Icon, slot->Unit()->DefaultAppearance()->SkillIcon);
    // The button starts out empty and disabled; the real count comes with OnUnitStateChanged.
    SetCharges(0);
}

void UILeaderSpellWithChargesView::OnUnitStateChanged(const Ref<Protocol::UnitState>& state) {
    SetCharges(state->spell_charges);
}

void UILeaderSpellWithChargesView::OnUnitDetachedFromSlot() {
    SetCharges(0);
    if (DragReceiver)
        DragReceiver->UnbindModel();
    // Emptying the member lets a repeated detach skip this step, and it also makes OnClick ignore
    // clicks until the next attach.
    if (const Ref<SlotModel> slot = std::exchange(_slot, nullptr))
        slot->HighlightModeChanged.Unsubscribe({this, &UILeaderSpellWithChargesView::OnHighlightModeChanged});
}

void UILeaderSpellWithChargesView::OnClick() {
    if (_slot)
        _slot->OnClick();
}

void UILeaderSpellWithChargesView::OnHighlightModeChanged(const Ref<SlotModel>&, SlotHighlightMode mode) {
    Show(Arrow, mode == SlotHighlightMode::Active || mode == SlotHighlightMode::ActiveAoE);
}
