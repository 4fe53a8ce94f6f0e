/*
 * Filters a unit's fired and received events by direction and name, and answers a match with an
 * effect. One spawner also tests the event's value, waits, and plays the effect once at a point
 * taken from the event. The other takes a pooled effect and gives it an `ActiveBuff`, which
 * listens to the target slot and returns the effect to its pool when one of several endings
 * occurs.
 */
#include "battle/units/EventSpawners.h"

#include "engine/Core.h"
#include "engine/tasks/Waits.h"
#include "framework/debugger/Debugger.h"
#include "model/VFXData.h"
#include "model/field/FieldModel.h"

void GameEventSpawner::Describe(TypeBuilder<GameEventSpawner>& type) {
    type.Field("EventTrigger", &GameEventSpawner::EventTrigger);
    type.Field("EventType", &GameEventSpawner::EventType);
    type.Field("SpawnWhenDisabled", &GameEventSpawner::SpawnWhenDisabled);
    type.Field("VFXData", &GameEventSpawner::VFXData);
}

void GameEventSpawner::React(BattleEventDirection direction, const BattleEvent& e) {
    if (direction == EventTrigger && e.Name == EventType &&
        (SpawnWhenDisabled || GetGameObject().IsActiveInHierarchy()))
        Spawn(e);
}

void SpawnOnGameEvent::Describe(TypeBuilder<SpawnOnGameEvent>& type) {
    type.Base<GameEventSpawner>();
    type.Field("Comparison", &SpawnOnGameEvent::Comparison);
    type.Field("CompareWithValue", &SpawnOnGameEvent::CompareWithValue);
    type.Field("DelayBeforeFx", &SpawnOnGameEvent::DelayBeforeFx);
    type.Field("Offset", &SpawnOnGameEvent::Offset);
    type.Field("SpawnAt", &SpawnOnGameEvent::SpawnAt);
}

// Gives no point for a value outside the enumeration, and the caller then plays nothing.
std::optional<Vec3> SpawnOnGameEvent::ResolvePosition(Target spawnAt, const BattleEvent& e) {
    switch (spawnAt) {
    case Target::SourceSlotGround:
        return e.SourceSlot->WorldSpaceGroundPosition();
    case Target::TargetSlotGround:
        return e.TargetSlot->WorldSpaceGroundPosition();
    case Target::SourceFieldCenter:
        return e.SourceField->WorldSpaceCenterPosition();
    case Target::TargetFieldCenter:
        return e.TargetField->WorldSpaceCenterPosition();
    case Target::SourceUnitBody:
        return e.SourceSlot->WorldSpaceBodyCenter();
    case Target::TargetUnitBody:
        return e.TargetSlot->WorldSpaceBodyCenter();
    }
    return std::nullopt;
}

bool SpawnOnGameEvent::TestValue(float value) const {
    switch (Comparison) {
    case ValueComparison::GreaterThan:
        return value > CompareWithValue;
    case ValueComparison::GreaterOrEqual:
        return value >= CompareWithValue;
    case ValueComparison::Equal:
        // Allows for rounding: compared with 2, a value of 2.00005 passes and 2.001 does not.
        return std::abs(value - CompareWithValue) < 0.0001f;
    case ValueComparison::LessThan:
        return value < CompareWithValue;
    case ValueComparison::LessOrEqual:
        return value <= CompareWithValue;
    default:
        // `DoNotCompare` lands here and lets any value through.
        return true;
    }
}

void SpawnOnGameEvent::Spawn(const BattleEvent& e) {
    if (VFXData && TestValue(e.Value))
        SpawnAfterDelay(e);
}

// Takes the event by value, since the caller's reference may be gone when the delay is over. The
// point is looked up only after the delay, so it is where the slot or field is by then. `VFXData`
// is tested again because it may have gone in the meantime.
Task<> SpawnOnGameEvent::SpawnAfterDelay(BattleEvent e) {
    co_await Delay(DelayBeforeFx);
    if (const std::optional<Vec3> point = ResolvePosition(SpawnAt, e); point && VFXData) {
        HVUtils::Debugger::DrawCircleSphere(*point + Offset, 0.3f, Color::Black, 1);
        VFXData->PlayOnceUntilStop(*point + Offset);
    }
}

/// Lives on the effect's pooled object, and gives that back when its time is over.
class SpawnAttachedToTargetOnGameEvent::ActiveBuff final : public Component, public ISlotEventListener {
public:
    // Stores the slot before subscribing, so that a callback, however early, finds what it has to
    // release. The buff must not be attached already, or the earlier slot would keep its
    // subscriptions.
    void Attach(const Ref<SlotModel>& slot, const Handle<Data::VFXData>& vfxData) {
        _slot = slot;
        _vfxData = vfxData;
        slot->Disposed.Subscribe({this, &ActiveBuff::OnSlotDisposed});
        slot->Subscribe(this, SetupSource::ServerUpdate);
    }

    void OnMatchPhaseChanged(MatchPhase) override { StopAndUnsubscribe(); }
    void OnUnitDetachedFromSlot() override { StopAndUnsubscribe(); }

    void OnUnitStateChanged(const Ref<Protocol::UnitState>& state) override {
        if (state->hp < 0)
            StopAndUnsubscribe();
    }

    void OnReceivedEvent(const BattleEvent& e) override {
        if (e.Name == Protocol::EventType::INIT || e.Name == Protocol::EventType::DEATH)
            StopAndUnsubscribe();
    }

private:
    void OnSlotDisposed(const Ref<SlotModel>&) { StopAndUnsubscribe(); }

    void StopAndUnsubscribe() {
        // Several endings can come for one buff, such as a death followed by a detachment.
        // Emptying `_slot` first lets only the first of them release the effect, and the local
        // reference keeps the slot alive until both subscriptions are undone.
        if (const Ref<SlotModel> slot = std::exchange(_slot, nullptr)) {
            _vfxData->ReleaseInstanceToPool(GetComponent<Engine::ParticleSystem>());
            slot->Unsubscribe(this);
            slot->Disposed.Unsubscribe({this, &ActiveBuff::OnSlotDisposed});
        }
    }

    Ref<SlotModel> _slot;
    Handle<Data::VFXData> _vfxData;
};

void SpawnAttachedToTargetOnGameEvent::Spawn(const BattleEvent& e) {
    const auto instance = VFXData->GetInstanceFromPool(e.TargetSlot->WorldSpaceGroundPosition(), Math::NoRotation);
    instance->Play();
    // A pooled object keeps its buff from an earlier use. Adding another each time would pile up
    // components on it.
    Handle<ActiveBuff> buff = instance->GetComponent<ActiveBuff>();
    if (!buff)
        buff = instance->GetGameObject().AddComponent<ActiveBuff>();
    buff->Attach(e.TargetSlot, VFXData);
}
