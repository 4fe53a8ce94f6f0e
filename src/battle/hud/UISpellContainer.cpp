/*
 * Gives each slot of one unit type a pooled spell button while a unit stands there. BindModel
 * creates a presenter for each qualifying slot, and the presenter sits between slot and button:
 * unit states become cooldowns and looks, targeting events switch the targeting look, and clicks
 * go back to the slot. UnbindModel disposes the presenters, which hands their buttons back to the
 * pool.
 */
#include "battle/hud/UISpellContainer.h"

#include "battle/hud/UIUnitSpellView.h"
#include "engine/Core.h"
#include "engine/scene/Scene.h"
#include "model/field/FieldModel.h"

/// Holds a view while its slot holds a unit.
class UISpellContainer::SlotSpellPresenter final : public Trackable, public ISlotEventListener {
public:
    SlotSpellPresenter(Ref<IPool<UIUnitSpellView>> pool, Ref<SlotModel> slot)
        : _pool(std::move(pool)), _slotModel(std::move(slot)) {
        _slotModel->Subscribe(this, SetupSource::ServerUpdate);
        _slotModel->SpellTargetingStarted.Subscribe({this, &SlotSpellPresenter::OnSpellTargetingStarted});
        _slotModel->SpellTargetingEnded.Subscribe({this, &SlotSpellPresenter::OnSpellTargetingEnded});
    }

    void Dispose() {
        // Dispose can run twice, since a presenter that disposes itself in OnUnitStateChanged
        // stays in the container's list until UnbindModel. By then there is no view left to
        // return.
        OnUnitDetachedFromSlot();
        _slotModel->Unsubscribe(this);
        _slotModel->SpellTargetingStarted.Unsubscribe({this, &SlotSpellPresenter::OnSpellTargetingStarted});
        _slotModel->SpellTargetingEnded.Unsubscribe({this, &SlotSpellPresenter::OnSpellTargetingEnded});
    }

    void OnUnitAttachedToSlot(const Ref<SlotModel>& slot, SetupSource) override {
        if (!slot->Unit())
            return;
        _viewInstance = _pool->Get();
        // If the pool gives no view, the unit goes without a button. The other handlers test
        // _viewInstance for this case as well as for an empty slot.
        if (!_viewInstance)
            return;
        _viewInstance->Setup(slot->Unit());
        _viewInstance->Clicked.Subscribe({this, &SlotSpellPresenter::OnClick});
        _viewInstance->FeedLeaderClicked.Subscribe({this, &SlotSpellPresenter::OnFeedLeaderClick});
        // Slot views inside the button are bound to the same slot; detaching walks the hierarchy
        // in the same way to unbind them.
        for (const Handle<ISlotView>& slotView : _viewInstance->GetComponentsInChildren<ISlotView>(true))
            slotView->BindModel(slot);
    }

    void OnUnitStateChanged(const Ref<Protocol::UnitState>& state) override {
        if (!_viewInstance)
            return;
        ShowCooldown(*state);
        if (state->is_muted)
            _viewInstance->SetEmptyState();
        // A unit that came about during the battle ends this presenter: its button goes back and
        // the slot is no longer heard until the next BindModel. This comes last because Dispose
        // clears _viewInstance, which the steps above use.
        if (!state->is_original)
            Dispose();
    }

    void OnReceivedEvent(const BattleEvent& e) override {
        // The cooldown is read from the state that the slot holds, not from the event.
        // ShowCooldown needs both that state and a view, hence the tests.
        if (e.Name == Protocol::EventType::INIT && _slotModel->State() && _viewInstance)
            ShowCooldown(*_slotModel->State());
    }

    void OnUnitDetachedFromSlot() override {
        // Clearing the member first lets a repeated call return early.
        const Handle<UIUnitSpellView> view = std::exchange(_viewInstance, nullptr);
        if (!view)
            return;
        for (const Handle<ISlotView>& slotView : view->GetComponentsInChildren<ISlotView>(true))
            slotView->UnbindModel();
        // The pool may hand this view to another slot's presenter, so clicks on it must no longer
        // reach this slot.
        view->Clicked.Unsubscribe({this, &SlotSpellPresenter::OnClick});
        view->FeedLeaderClicked.Unsubscribe({this, &SlotSpellPresenter::OnFeedLeaderClick});
        _pool->Release(view);
    }

private:
    void OnClick() { _slotModel->OnClick(); }
    void OnFeedLeaderClick() { _slotModel->OnFeedLeaderClick(); }

    void OnSpellTargetingStarted(const Ref<SlotModel>&) {
        if (_viewInstance)
            _viewInstance->StartTargeting();
    }

    void OnSpellTargetingEnded(const Ref<SlotModel>&) {
        if (_viewInstance)
            _viewInstance->EndTargeting();
    }

    // Callers must have checked _viewInstance.
    void ShowCooldown(const Protocol::UnitState& state) {
        _viewInstance->SetCooldown(state.activation_cooldown_started, state.activation_cooldown_ends);
    }

    Ref<IPool<UIUnitSpellView>> _pool;
    Ref<SlotModel> _slotModel;
    Handle<UIUnitSpellView> _viewInstance;
};

bool HasSpellView(const SlotModel& slot, Protocol::UnitType unitType) {
    // A slot without a state passes on its type alone, so a presenter can wait there for a unit.
    // One with a state must also hold an original unit.
    return slot.UnitType() == unitType && (!slot.State() || slot.State()->is_original);
}

void UISpellContainer::Describe(TypeBuilder<UISpellContainer>& type) {
    type.WakeOrder(-1); // The controller beside it binds it on being enabled.
    type.Field("UISpellTemplate", &UISpellContainer::UISpellTemplate).Required();
    type.Field("UnitType", &UISpellContainer::UnitType);
}

void UISpellContainer::Awake() {
    using View = Handle<UIUnitSpellView>;
    _objectPool = MakeRef<PoolOfDestroyableObjects<UIUnitSpellView>>(PoolSteps<UIUnitSpellView>{
        .Create = [this] { return Instantiate(UISpellTemplate, GetTransform())->GetComponent<UIUnitSpellView>(); },
        .OnGet =
            [](const View& view) {
                // A reused view would otherwise keep the place among its siblings that it had
                // before.
                view->GetTransform().SetAsLastSibling(); // The buttons keep the order of the slots.
                view->GetGameObject().SetActive(true);
            },
        .OnRelease = [](const View& view) { view->GetGameObject().SetActive(false); },
        .OnDestroy = [](const View& view) { Destroy(view->GetGameObject()); },
    });
}

void UISpellContainer::BindModel(const Ref<FieldModel>& field) {
    // Returns the current buttons to the pool first, so the new presenters can take them up again.
    UnbindModel();
    field->ForEach([&](const Ref<SlotModel>& slot) {
        if (HasSpellView(*slot, UnitType))
            _spells.push_back(MakeRef<SlotSpellPresenter>(_objectPool, slot));
    });
}

void UISpellContainer::UnbindModel() {
    // Dropping a presenter isn't enough: Dispose is what ends its subscriptions and releases its
    // button.
    for (const Ref<SlotSpellPresenter>& presenter : std::exchange(_spells, {}))
        presenter->Dispose();
}
