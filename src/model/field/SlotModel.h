#pragma once

#include "base/Event.h"
#include "board/Scope.h"
#include "model/field/BattleTypes.h"
#include "model/units/UnitModel.h"
#include "protocol/enums/Match.h"
#include "protocol/records/Battle.h"
#include "protocol/records/Fields.h"

namespace Data {
class UnitCollectionData;
}

inline constexpr int MaxGridPosition = 99999;

/// Kept within bounds in which the arithmetic of the grids cannot overflow.
inline Vec2Int GridPositionOf(const Protocol::SlotMeta& slot) {
    return glm::clamp(Vec2Int(slot.position_x, slot.position_y), -MaxGridPosition, MaxGridPosition);
}

/// One place on one side's field, and the hub through which the match, the player's input and the views talk about it.
/// A dead unit stays in its slot until the server's state removes it.
class SlotModel final : public RefFromThis<SlotModel> {
public:
    SlotModel(::Side side, Ref<Protocol::SlotMeta> slotMeta, int playerIndex, ::UnitCosmetics unitCosmetics,
              Handle<Data::UnitCollectionData> units);

    Protocol::SlotMetaId Id() const { return _meta->id; }
    /// The kind of unit that the slot takes.
    Protocol::UnitType UnitType() const { return _meta->unit_type; }
    HVUtils::Board::Scope ToScope() const;

    // All empty, or 0, while the slot is.
    const Ref<UnitModel>& Unit() const { return _unit; }
    const Ref<Protocol::UnitState>& State() const { return _state; }
    std::optional<Protocol::UnitBase> UnitBase() const;
    std::optional<Protocol::UnitMetaId> UnitId() const;
    float Hp() const { return _state ? static_cast<float>(std::max(0, _state->hp)) : 0; }
    float MaxHp() const { return _state ? static_cast<float>(std::max(0, _state->hp_max)) : 0; }

    SlotHighlightMode HighlightMode() const { return _highlightMode; }
    void SetHighlightMode(SlotHighlightMode mode);

    /// Listeners are called last subscribed first. A new one hears at once of the unit that is there.
    void Subscribe(const Handle<ISlotEventListener>& eventListener, SetupSource retroactiveSetupSource);
    void Unsubscribe(const Handle<ISlotEventListener>& eventListener);

    void AttachUnit(Ref<UnitModel> unit, SetupSource setupSource, Ref<Protocol::UnitState> state);
    void DetachUnit(SetupSource setupSource);
    /// The server's word: an empty state empties the slot, and one of the same unit only replaces the state.
    void SetState(Ref<Protocol::UnitState> state, SetupSource setupSource);
    void PlaceUnitByUserInteraction(Ref<UnitModel> unit);

    void OnFiredEvent(const BattleEvent& e);
    void OnReceivedEvent(const BattleEvent& e);
    void OnMatchPhaseChanged(MatchPhase matchPhase);

    // The casts send their message unchecked: callers ask `CanCastSpell` first.
    bool CanCastSpell() const;
    void StartSpellTargeting() { SpellTargetingStarted.Raise(SelfRef()); }
    void CancelSpellTargeting() { SpellTargetingEnded.Raise(SelfRef()); }
    void CastSpellNonTarget(Protocol::ActivationSource activationSource);
    void CastSpellAutoTarget(Protocol::ActivationSource activationSource);
    void EndTargetingAndCastTargetedSpellOrFeedLeader(Ref<SlotModel> targetSlot,
                                                      Protocol::ActivationSource activationSource);
    void FeedLeader(const Ref<SlotModel>& targetSlot, Protocol::ActivationSource activationSource);
    void OnFeedLeaderClick() { FeedLeaderClicked.Raise(SelfRef()); }
    void DoSpellInvalidCast() { SpellInvalidCast.Raise(SelfRef()); }

    void OnClick() { Clicked.Raise(SelfRef()); }
    void OnPointerEnter() { PointerEnter.Raise(SelfRef()); }
    void OnPointerExit() { PointerExit.Raise(SelfRef()); }
    void OnUnitDragStarted() { UnitDragStarted.Raise(SelfRef()); }
    void OnUnitDragEnded() { UnitDragEnded.Raise(SelfRef()); }
    void OnDragHoverEnter(const Ref<UnitModel>& unit) { DragUnitOverEnter.Raise(SelfRef(), unit); }
    void OnDragHoverExit() { DragUnitOverExit.Raise(SelfRef()); }
    void OnSpellDragOverEnter() { DraggedSpellOverEnter.Raise(SelfRef()); }
    void OnSpellDragOverExit() { DraggedSpellOverExit.Raise(SelfRef()); }

    void SetPositionProvider(const Handle<ISlotPositionProvider>& provider) { _positionProvider = provider; }
    Vec3 WorldSpaceAttackSourceOrDefault(Vec3 point) const;
    Vec3 WorldSpaceBodyCenterOrDefault(Vec3 point) const;
    Vec3 WorldSpaceAttackSource() const { return WorldSpaceAttackSourceOrDefault(Vec3(0)); }
    Vec3 WorldSpaceBodyCenter() const { return WorldSpaceBodyCenterOrDefault(Vec3(0)); }
    Vec3 WorldSpaceGroundPosition() const;

    /// Detaches the unit and drops the listeners. The subscribers of the events remove themselves.
    void Dispose();

    /// In its own field's grid.
    const Vec2Int LocalPosition;
    const ::Side Side;
    const ::UnitCosmetics UnitCosmetics;

    using SlotEvent = Event<Ref<SlotModel>>;
    Event<Ref<SlotModel>, SlotHighlightMode> HighlightModeChanged;
    Event<Ref<SlotModel>, Ref<UnitModel>, SetupSource> UnitAttached;
    Event<Ref<SlotModel>, SetupSource> UnitDetached;
    SlotEvent UnitDied, UnitBecameAlive;
    SlotEvent DraggedSpellOverEnter, DraggedSpellOverExit;
    Event<Ref<SlotModel>, Ref<UnitModel>> DragUnitOverEnter;
    SlotEvent DragUnitOverExit;
    SlotEvent SpellTargetingStarted, SpellTargetingEnded, SpellCasted;
    SlotEvent PointerEnter, PointerExit;
    SlotEvent UnitDragStarted, UnitDragEnded;
    SlotEvent Clicked, FeedLeaderClicked, SpellInvalidCast;
    /// The listeners of an empty slot hear nothing of its end.
    SlotEvent Disposed;

private:
    template <class Call>
    void Notify(Call call);

    template <class Message>
    void Cast(const Message& message);

    Ref<Protocol::SlotMeta> _meta;
    int _playerIndex;
    Handle<Data::UnitCollectionData> _units;
    Ref<UnitModel> _unit;
    Ref<Protocol::UnitState> _state;
    SlotHighlightMode _highlightMode = SlotHighlightMode::None;
    Handle<ISlotPositionProvider> _positionProvider;
    List<Handle<ISlotEventListener>> _eventListeners;
    /// Those whom the pass under way has yet to call. A nested pass uses it up, which ends the outer one.
    List<Handle<ISlotEventListener>> _current;
};
