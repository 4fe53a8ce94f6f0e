#pragma once

#include "base/Enum.h"
#include "base/Geometry.h"
#include "base/Ref.h"
#include "protocol/Forward.h"
#include "protocol/enums/Events.h"

class FieldModel;
class SlotModel;

NAMED_ENUM(Side, Player, Opponent);

/// Who put a unit into a slot or took it out. `UserInteraction` is local, and not yet confirmed by the server.
NAMED_ENUM(SetupSource, ServerUpdate, UserInteraction, ServerAcknowledgedUserInteraction);

NAMED_ENUM(MatchPhase, RoundStarted, BuildStarted, BattleStarted, RoundEnded, MatchEnded);

NAMED_ENUM(SlotHighlightMode, None, Disabled, Active, AoE, ActiveAoE, DisabledAoE);

/// One side's progress in a match.
struct RoundStatus {
    bool operator==(const RoundStatus&) const = default;

    int RoundRequiredToWin = 0;
    int RoundsWon = 0;
    int RoundsLost = 0;
};

/// One of the server's events, as it is played back.
struct BattleEvent {
    /// When it is played, which is not the stamp of its message.
    float EventGameTime = 0;
    Protocol::EventType Name{};
    /// Damage, healing or a modifier; 0 when the event changes nothing.
    float Value = 0;
    Ref<FieldModel> SourceField;
    Ref<SlotModel> SourceSlot;
    Ref<FieldModel> TargetField;
    Ref<SlotModel> TargetSlot;
};

/// A component that follows one slot's unit. It ignores the calls that it does not override.
class ISlotEventListener {
public:
    virtual ~ISlotEventListener() = default;

    virtual void OnMatchPhaseChanged(MatchPhase) {}
    virtual void OnUnitAttachedToSlot(const Ref<SlotModel>&, SetupSource) {}
    virtual void OnUnitStateChanged(const Ref<Protocol::UnitState>&) {}
    /// The unit is the event's source.
    virtual void OnFiredEvent(const BattleEvent&) {}
    /// The unit is the event's target.
    virtual void OnReceivedEvent(const BattleEvent&) {}
    virtual void OnUnitDetachedFromSlot() {}
};

/// The component that shows a slot's unit, and so knows where it is.
class ISlotPositionProvider {
public:
    virtual ~ISlotPositionProvider() = default;

    virtual Vec3 GetWorldSpaceAttackSource() const = 0;
    virtual Vec3 GetWorldSpaceBodyCenter() const = 0;
    virtual Vec3 GetWorldSpaceGroundPosition() const = 0;
};

class IFieldView {
public:
    virtual ~IFieldView() = default;

    virtual void BindModel(const Ref<FieldModel>& model) = 0;
    virtual void UnbindModel() = 0;
};

class ISlotView {
public:
    virtual ~ISlotView() = default;

    virtual void BindModel(const Ref<SlotModel>& slotModel) = 0;
    virtual void UnbindModel() = 0;
};
