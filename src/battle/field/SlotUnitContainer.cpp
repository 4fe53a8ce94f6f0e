/*
 * Keeps a pooled unit object in step with the unit in the slot. Binding subscribes to the slot's
 * events and shows the unit already there; `ShowUnit` and `RemoveCurrentUnitInstance` then do the
 * work for every later change. `_unitInstance` holds all that must be undone: the borrowed object,
 * the appearance it was borrowed under and the listeners subscribed to the slot. The container
 * also answers the slot's questions about positions, and the build phase decides which way the
 * player's units face.
 */
#include "battle/field/SlotUnitContainer.h"

#include "battle/units/PositionHints.h"
#include "battle/units/UnitRotation.h"
#include "model/VFXData.h"
#include "model/field/SlotModel.h"
#include "model/units/UnitCollectionData.h"

using Container = SlotUnitContainer;

void SlotUnitContainer::Describe(TypeBuilder<SlotUnitContainer>& type) {
    type.Field("Units", &Container::Units).Required();
    type.Field("SpawnOffset", &Container::SpawnOffset);
    type.Field("BuildPhase", &Container::BuildPhase);
    type.Field("UnitPlacedFx", &Container::UnitPlacedFx);
    type.Field("UnitDeathFx", &Container::UnitDeathFx);
    type.Field("TouchArea", &Container::TouchArea);
}

void SlotUnitContainer::OnEnable() {
    if (BuildPhase)
        BuildPhase->Subscribe(Board::Scope::Global, {this, &Container::OnBuildStarted},
                              {this, &Container::OnBuildEnded});
}

void SlotUnitContainer::OnDisable() {
    if (BuildPhase)
        BuildPhase->Unsubscribe(Board::Scope::Global, {this, &Container::OnBuildStarted},
                                {this, &Container::OnBuildEnded});
}

void SlotUnitContainer::OnBuildStarted() {
    // Set before the early return, so that a unit placed later in the phase also gets the build
    // rotation.
    _isBuildPhaseActive = true;
    if (!_model || !_unitInstance.Instance)
        return;
    // The player sees their own units turn, while the opponent's are put straight into battle
    // rotation.
    if (_model->Side == Side::Player)
        _unitInstance.Rotation->SetBuildRotationAnimate();
    else
        _unitInstance.Rotation->SetBattleRotationInstant(Side::Opponent);
}

void SlotUnitContainer::BindModel(const Ref<SlotModel>& slotModel) {
    _model = slotModel;
    _model->UnitAttached.Subscribe({this, &Container::ShowUnit});
    _model->UnitDetached.Subscribe({this, &Container::OnUnitDetached});
    _model->UnitDied.Subscribe({this, &Container::OnUnitDied});
    _model->UnitBecameAlive.Subscribe({this, &Container::ShowCurrentUnit});
    // The slot holds a pointer to this container from here on, so `UnbindModel` has to take it
    // back.
    _model->SetPositionProvider(this);
    ShowCurrentUnit(slotModel);
}

void SlotUnitContainer::UnbindModel() {
    // Must come before `_model` is cleared: the removal needs the slot to unsubscribe the unit's
    // listeners.
    RemoveCurrentUnitInstance();
    if (const auto slot = std::exchange(_model, nullptr)) {
        slot->SetPositionProvider(nullptr);
        slot->UnitAttached.Unsubscribe({this, &Container::ShowUnit});
        slot->UnitDetached.Unsubscribe({this, &Container::OnUnitDetached});
        slot->UnitDied.Unsubscribe({this, &Container::OnUnitDied});
        slot->UnitBecameAlive.Unsubscribe({this, &Container::ShowCurrentUnit});
    }
}

void SlotUnitContainer::ShowCurrentUnit(const Ref<SlotModel>& slot) {
    // Passing `ServerUpdate` keeps the placing effect from playing for a unit that was already
    // there or has come back to life.
    if (const Ref<UnitModel> unit = slot->Unit())
        ShowUnit(slot, unit, SetupSource::ServerUpdate);
    else
        RemoveCurrentUnitInstance();
}

void SlotUnitContainer::ShowUnit(const Ref<SlotModel>& slot, const Ref<UnitModel>& unit, SetupSource source) {
    if (!_model)
        return;
    // The old object goes back first, since `_unitInstance` can track just one.
    RemoveCurrentUnitInstance();
    const auto appearance = unit->WithCosmetics(slot->UnitCosmetics)->DefaultAppearance();
    const Handle<GameObject> object = Units->GetUnitGameObjectFromPool(appearance);
    if (!object)
        return;

    // A unit is as large as its slot: on a field of small slots it would stand in its neighbours' way.
    object->GetTransform().SetPosition(GetTransform().Position() + SpawnOffset);
    // The object is not made a child of the slot, so the scale has to be copied. Height alone
    // counts: a slot scaled (2, 0.8, 2) gives a unit scaled 0.8 on all axes.
    object->GetTransform().SetLocalScale(Vec3(GetTransform().WorldScale().y));
    // The hints may be missing from a unit; the position getters then fall back to `UnitPosition`.
    _unitInstance = {
        .Appearance = appearance,
        .Instance = object,
        .Rotation = object->GetComponent<UnitRotation>(),
        .AttackSourcePositionHint = object->GetComponent<IUnitAttackSourcePositionHint>(),
        .BodyCenterPositionHint = object->GetComponent<IUnitBodyCenterPositionHint>(),
        .Components = object->GetComponentsInChildren<ISlotEventListener>(),
    };
    SetTouchable(true);
    if (_isBuildPhaseActive && slot->Side == Side::Player)
        _unitInstance.Rotation->SetBuildRotationInstant();
    else
        _unitInstance.Rotation->SetBattleRotationInstant(slot->Side);

    // The loop runs over a copy, so it stays valid even if a subscription causes `_unitInstance`
    // to be replaced.
    for (const auto& listener : List(_unitInstance.Components))
        slot->Subscribe(listener, source);
    if (source == SetupSource::UserInteraction)
        Play(UnitPlacedFx);
}

void SlotUnitContainer::RemoveCurrentUnitInstance() {
    // The member is emptied before any listener is called, so a nested call finds nothing left to
    // remove or to return twice.
    const UnitInstance shown = std::exchange(_unitInstance, {});
    SetTouchable(false);
    if (const Ref<SlotModel> slot = _model) {
        for (const auto& listener : shown.Components) {
            // Listeners hear of the detachment while they are still subscribed. The handle is
            // checked because a component may be gone by now.
            if (listener)
                listener->OnUnitDetachedFromSlot();
            slot->Unsubscribe(listener);
        }
    }
    if (shown.Instance && Units) {
        // The pool's objects are shared, and `BossUnitsPreview` sets position and rotation but no
        // scale. Without this reset a unit from a small slot would appear shrunk there.
        shown.Instance->GetTransform().SetLocalScale(Vec3(1));
        Units->ReturnObjectToPool(shown.Appearance, shown.Instance);
    }
}

// The object stays in place after death. It goes when the unit is detached or replaced, and
// `UnitBecameAlive` shows the unit anew, which makes it touchable again.
void SlotUnitContainer::OnUnitDied(const Ref<SlotModel>&) {
    SetTouchable(false);
    Play(UnitDeathFx);
}

void SlotUnitContainer::SetTouchable(bool touchable) {
    if (TouchArea)
        TouchArea->SetActive(touchable);
}

void SlotUnitContainer::Play(const Handle<Data::VFXData>& effect) const {
    if (effect)
        effect->PlayOnceUntilStop(GetTransform().Position());
}

Vec3 SlotUnitContainer::UnitPosition() const {
    // A shown unit's position includes `SpawnOffset`; the slot's own, used when it is empty, does
    // not.
    return _unitInstance.Instance ? _unitInstance.Instance->GetTransform().Position() : GetTransform().Position();
}

Vec3 SlotUnitContainer::GetWorldSpaceAttackSource() const {
    const auto& hint = _unitInstance.AttackSourcePositionHint;
    return hint ? hint->WorldSpaceAttackSource() : UnitPosition();
}

Vec3 SlotUnitContainer::GetWorldSpaceBodyCenter() const {
    const auto& hint = _unitInstance.BodyCenterPositionHint;
    return hint ? hint->WorldSpaceBodyCenter() : UnitPosition();
}

// The ground is the slot itself, whether or not a unit stands on it, so neither the unit nor
// `SpawnOffset` plays a part.
Vec3 SlotUnitContainer::GetWorldSpaceGroundPosition() const {
    return GetTransform().Position();
}
