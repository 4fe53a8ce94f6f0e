#pragma once

#include "battle/match/FollowedField.h"
#include "board/Node.h"

namespace Nodes {

/// Answers the pointer on both fields: a tap casts a spell or feeds the leader, and the slots show where a card may go,
/// what a unit affects and what a spell would reach.
class FieldAoEHighlighterNode final : public Board::Node {
public:
    static constexpr int PlayerFieldPort = 0, OpponentFieldPort = 1, BattlePort = 2, DraggedUnitPort = 3;

    enum class HighlightMode { BasicUnitHovers, SpellTargeting, UnitPlacement };

    static void Describe(TypeBuilder<FieldAoEHighlighterNode>& type);

    void Initialize() override;
    void OnPortActivated(const Board::Scope& scope, int port, const Value& arg) override;
    void OnPortDeactivated(const Board::Scope& scope, int port) override;

    HighlightMode Mode() const;
    bool IsSpellTargetingActive() const { return static_cast<bool>(_spellTargetingSourceSlot); }

    /// Ignored while a spell is aimed.
    void OnPlayerUnitDragStart(const Ref<UnitModel>& unit);
    void OnPlayerUnitDragEnd();

    /// Forgets the aim without telling its slot.
    void StopSpellTargeting();

private:
    void Follow(FollowedField& followed, const Ref<FieldModel>& field);
    static void StopFollowing(FollowedField& followed);

    void OnSlotClicked(const Ref<SlotModel>& slot);
    void OnFeedLeaderClicked(const Ref<SlotModel>& slot);
    void OnSpellTargetingStarted(const Ref<SlotModel>& slot);
    void OnSpellTargetingEnded(const Ref<SlotModel>&) { StopSpellTargeting(); }
    void OnPointerEnter(const Ref<SlotModel>& slot);
    void OnPointerExit(const Ref<SlotModel>& slot);
    void OnSpellDragOverExit(const Ref<SlotModel>&) { ShowSpellArea(nullptr); }
    void OnUnitDragOverEnter(const Ref<SlotModel>& slot, const Ref<UnitModel>& unit);
    void OnUnitDragOverExit(const Ref<SlotModel>& slot);

    void CastFrom(const Ref<SlotModel>& slot);
    void CastAimedSpellAt(const Ref<SlotModel>& target);

    /// Does nothing unless a spell is aimed.
    void ShowSpellArea(const Ref<SlotModel>& chosen);
    void ShowPlacement(const UnitModel& unit);
    void ShowEffects(const UnitModel& unit, const SlotModel& source);
    void ResetHighlights();

    template <class Action>
    void ForEachSlot(Action action) const {
        _playerFieldModel.ForEach(action);
        _opponentFieldModel.ForEach(action);
    }

    bool _battleIsActive = false;
    Ref<UnitModel> _draggedUnit;
    FollowedField _playerFieldModel, _opponentFieldModel;
    Ref<SlotModel> _spellTargetingSourceSlot;
};

} // namespace Nodes
