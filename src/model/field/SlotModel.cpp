/*
 * Holds the unit and state of one slot and passes each change on, first to the subscribed
 * listeners and then, where there is one, to the matching event. Server updates enter through
 * SetState, which either swaps the state of the same unit or detaches and attaches; a placement by
 * the player takes the same detach and attach route. Casts run the other way: they send a message
 * and raise SpellCasted, and leave the stored state alone. Notify carries all the listener calls
 * except the retroactive ones that Subscribe makes itself.
 */
#include "model/field/SlotModel.h"

#include "model/field/GameTime.h"
#include "model/units/UnitCollectionData.h"
#include "network/Connection.h"
#include "protocol/messages/MatchActions.h"

using Protocol::ActivationSource;

// The slot meta must not be null. Members initialise in the order of their declaration, so
// LocalPosition reads slotMeta before _meta takes it over; declaring _meta first would read a
// moved-from reference.
SlotModel::SlotModel(::Side side, Ref<Protocol::SlotMeta> slotMeta, int playerIndex, ::UnitCosmetics unitCosmetics,
                     Handle<Data::UnitCollectionData> units)
    : LocalPosition(GridPositionOf(*slotMeta)), Side(side), UnitCosmetics(std::move(unitCosmetics)),
      _meta(std::move(slotMeta)), _playerIndex(playerIndex), _units(units) {}

HVUtils::Board::Scope SlotModel::ToScope() const {
    return HVUtils::Board::Scope::Global.Child(static_cast<int>(Side)).Child(static_cast<int>(Id()));
}

std::optional<Protocol::UnitBase> SlotModel::UnitBase() const {
    return _unit ? std::optional(_unit->Base()) : std::nullopt;
}

std::optional<Protocol::UnitMetaId> SlotModel::UnitId() const {
    return _unit ? std::optional(_unit->Id()) : std::nullopt;
}

void SlotModel::SetHighlightMode(SlotHighlightMode mode) {
    // The new mode is stored before the event, and setting the same mode again raises nothing.
    if (std::exchange(_highlightMode, mode) != mode)
        HighlightModeChanged.Raise(SelfRef(), mode);
}

template <class Call>
void SlotModel::Notify(Call call) {
    // The pass works through a copy, so a listener may subscribe or unsubscribe while it is being
    // called. Taking from the back gives the last-first order.
    _current = _eventListeners;
    while (!_current.empty()) {
        const Handle<ISlotEventListener> listener = _current.back();
        // Removed before the call, because the call may itself change _current.
        _current.pop_back();
        if (listener)
            call(*listener);
    }
}

void SlotModel::Subscribe(const Handle<ISlotEventListener>& eventListener, SetupSource retroactiveSetupSource) {
    _eventListeners.push_back(eventListener);
    // During a pass this makes the newcomer the next one called; otherwise the next Notify
    // overwrites the entry.
    _current.push_back(eventListener);
    if (_unit)
        eventListener->OnUnitAttachedToSlot(SelfRef(), retroactiveSetupSource);
    if (const Ref<Protocol::UnitState> state = _state)
        eventListener->OnUnitStateChanged(state);
}

void SlotModel::Unsubscribe(const Handle<ISlotEventListener>& eventListener) {
    _eventListeners.Remove(eventListener);
    // Without this, a listener that leaves during a pass could still be called by it.
    _current.Remove(eventListener);
}

void SlotModel::AttachUnit(Ref<UnitModel> unit, SetupSource setupSource, Ref<Protocol::UnitState> state) {
    if (_unit) {
        Log::Warning("Attaching to already attached unit, this should not happen, detaching one first");
        DetachUnit(setupSource);
    }
    // Both fields are set before anyone is told, so a listener that reads the slot sees the new
    // unit. All listeners hear of the unit before the first hears of its state.
    _unit = unit;
    _state = state;
    const Ref<SlotModel> self = SelfRef();
    Notify([&](ISlotEventListener& listener) { listener.OnUnitAttachedToSlot(self, setupSource); });
    Notify([&](ISlotEventListener& listener) { listener.OnUnitStateChanged(state); });
    UnitAttached.Raise(self, unit, setupSource);
}

void SlotModel::DetachUnit(SetupSource setupSource) {
    // A second detach is silent, so callers need not check for an empty slot.
    if (!_unit)
        return;
    _unit = nullptr;
    _state = nullptr;
    const Ref<SlotModel> self = SelfRef();
    Notify([](ISlotEventListener& listener) { listener.OnUnitDetachedFromSlot(); });
    UnitDetached.Raise(self, setupSource);
}

void SlotModel::SetState(Ref<Protocol::UnitState> state, SetupSource setupSource) {
    if (!state)
        return DetachUnit(setupSource);

    if (_unit && _state && _state->id == state->id) {
        // The exchange stores the new state and yields the old one. Going from 0 hp to 40 counts
        // as revived; 10 to 40 does not, nor does 0 to 0.
        const bool revived = std::exchange(_state, state)->hp <= 0 && state->hp >= 1;
        Notify([&](ISlotEventListener& listener) { listener.OnUnitStateChanged(state); });
        // Raised last, when the listeners already have the new state.
        if (revived)
            UnitBecameAlive.Raise(SelfRef());
        return;
    }

    // Another unit, or an empty slot. The detach is reported as a server update whatever the
    // caller's source, which only the attach carries. If the collection does not know the id, the
    // slot stays empty.
    DetachUnit(SetupSource::ServerUpdate);
    if (const Ref<UnitModel> unit = _units->TryGetWithCosmetics(*state->id, UnitCosmetics))
        AttachUnit(unit, setupSource, state);
    else
        Log::Warning("Cannot create unit for id: {0}", *state->id);
}

void SlotModel::PlaceUnitByUserInteraction(Ref<UnitModel> unit) {
    // An empty slot has no id and so never equals the unit's, which lets the placement go on.
    if (UnitId() == unit->Id())
        return;
    DetachUnit(SetupSource::UserInteraction);
    AttachUnit(unit, SetupSource::UserInteraction, unit->CreateDefaultState());
}

void SlotModel::OnFiredEvent(const BattleEvent& e) {
    Notify([&](ISlotEventListener& listener) { listener.OnFiredEvent(e); });
}

void SlotModel::OnReceivedEvent(const BattleEvent& e) {
    Notify([&](ISlotEventListener& listener) { listener.OnReceivedEvent(e); });
    // Tested after the listeners ran: if one of them emptied the slot, no death is raised.
    if (_unit && e.Name == Protocol::EventType::DEATH)
        UnitDied.Raise(SelfRef());
}

void SlotModel::OnMatchPhaseChanged(MatchPhase matchPhase) {
    Notify([&](ISlotEventListener& listener) { listener.OnMatchPhaseChanged(matchPhase); });
}

bool SlotModel::CanCastSpell() const {
    if (!_unit || !_state || _state->is_muted)
        return false;
    // Charges limit leaders only; other units depend on the mute and the cooldown.
    if (_unit->Type() == Protocol::UnitType::LEADER && _state->spell_charges == 0)
        return false;
    // Strictly later: with a cooldown ending at 12.0, a clock at exactly 12.0 still refuses.
    return GameTime::PredictedGameTime() > _state->activation_cooldown_ends;
}

template <class Message>
void SlotModel::Cast(const Message& message) {
    Network::Connection::Instance()->Send(message);
    // Raised as soon as the message is handed over, without waiting for an answer.
    SpellCasted.Raise(SelfRef());
}

void SlotModel::CastSpellNonTarget(ActivationSource activationSource) {
    Cast(Protocol::C2SGameActivateUnitInSlot{.slot = Id(), .source = activationSource});
}

void SlotModel::CastSpellAutoTarget(ActivationSource activationSource) {
    Cast(Protocol::C2SGameActivateUnitInSlotAuto{.slot = Id(), .source = activationSource});
}

void SlotModel::EndTargetingAndCastTargetedSpellOrFeedLeader(Ref<SlotModel> targetSlot,
                                                             ActivationSource activationSource) {
    // Raised before the branch, so targeting ends whether the spell is cast or the leader is fed.
    SpellTargetingEnded.Raise(SelfRef());
    if (targetSlot->Side == ::Side::Player && targetSlot->UnitType() == Protocol::UnitType::LEADER)
        return FeedLeader(targetSlot, activationSource);

    const auto target = MakeRef<Protocol::UnitActivationTarget>();
    // The target is named by player and slot together.
    target->player_index = targetSlot->_playerIndex;
    target->slot = targetSlot->Id();
    Cast(Protocol::C2SGameActivateUnitInSlot{.slot = Id(), .source = activationSource, .target = target});
}

// The activation source goes unused here. SpellCasted is raised for feeding too, since it goes
// through Cast.
void SlotModel::FeedLeader(const Ref<SlotModel>& targetSlot, ActivationSource) {
    Cast(Protocol::C2SGameFeedLeader{.source = Id(), .target = targetSlot->Id()});
}

Vec3 SlotModel::WorldSpaceAttackSourceOrDefault(Vec3 point) const {
    return _positionProvider ? _positionProvider->GetWorldSpaceAttackSource() : point;
}

Vec3 SlotModel::WorldSpaceBodyCenterOrDefault(Vec3 point) const {
    return _positionProvider ? _positionProvider->GetWorldSpaceBodyCenter() : point;
}

Vec3 SlotModel::WorldSpaceGroundPosition() const {
    return _positionProvider ? _positionProvider->GetWorldSpaceGroundPosition() : Vec3(0);
}

void SlotModel::Dispose() {
    // Must come before the lists are cleared, or the listeners would not hear that the unit is
    // gone.
    DetachUnit(SetupSource::ServerUpdate);
    _positionProvider = nullptr;
    _eventListeners.clear();
    _current.clear();
    Disposed.Raise(SelfRef());
}
