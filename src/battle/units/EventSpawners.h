#pragma once

#include "battle/units/UnitTypes.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "model/field/BattleTypes.h"

namespace Data {
class VFXData;
}

/// Base of the components that answer one kind of event with an effect.
class GameEventSpawner : public Component, public ISlotEventListener {
public:
    static void Describe(TypeBuilder<GameEventSpawner>& type);

    void OnFiredEvent(const BattleEvent& e) override { React(BattleEventDirection::Fired, e); }
    void OnReceivedEvent(const BattleEvent& e) override { React(BattleEventDirection::Received, e); }

    BattleEventDirection EventTrigger{};
    Protocol::EventType EventType = Protocol::EventType::ACTION;
    /// Also for a unit that is hidden.
    bool SpawnWhenDisabled = false;
    Handle<Data::VFXData> VFXData;

private:
    virtual void Spawn(const BattleEvent& e) = 0;

    void React(BattleEventDirection direction, const BattleEvent& e);
};

/// Plays an effect once.
class SpawnOnGameEvent final : public GameEventSpawner {
public:
    NAMED_MEMBER_ENUM(ValueComparison, DoNotCompare, GreaterThan, GreaterOrEqual, Equal, LessThan, LessOrEqual);
    NAMED_MEMBER_ENUM(Target, SourceSlotGround, TargetSlotGround, SourceFieldCenter, TargetFieldCenter, SourceUnitBody,
                      TargetUnitBody);

    static void Describe(TypeBuilder<SpawnOnGameEvent>& type);

    static std::optional<Vec3> ResolvePosition(Target spawnAt, const BattleEvent& e);
    bool TestValue(float value) const;

    ValueComparison Comparison{};
    float CompareWithValue = 0;
    float DelayBeforeFx = 0;
    Vec3 Offset{0};
    Target SpawnAt = Target::TargetSlotGround;

private:
    void Spawn(const BattleEvent& e) override;
    Task<> SpawnAfterDelay(BattleEvent e);
};

/// Leaves a looping effect on the event's target, until that dies or leaves, or the phase ends.
class SpawnAttachedToTargetOnGameEvent final : public GameEventSpawner {
private:
    class ActiveBuff;

    void Spawn(const BattleEvent& e) override;
};
