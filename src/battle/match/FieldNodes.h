#pragma once

#include "battle/match/FollowedField.h"
#include "board/Node.h"

namespace Nodes {

/// Tells the board about the spells of one field: whose is being aimed, and each cast or failed attempt.
class FieldSpellTargetNode final : public Board::Node {
public:
    static void Describe(TypeBuilder<FieldSpellTargetNode>& type);

    void Initialize() override { _field.Follow(nullptr); }
    void OnPortActivated(const Board::Scope& scope, int port, const Value& arg) override;
    void OnPortDeactivated(const Board::Scope&, int) override { _field.Follow(nullptr); }

    Board::Output SpellTargetUnit;
    Board::Output SpellCasted;
    Board::Output SpellInvalidCast;

private:
    void OnTargetingStarted(const Ref<SlotModel>& slot);
    void OnTargetingEnded(const Ref<SlotModel>&) { SpellTargetUnit.DeactivateGlobal(); }
    void OnCasted(const Ref<SlotModel>& slot);
    void OnInvalidCast(const Ref<SlotModel>&) { SpellInvalidCast.ActivateAndDeactivateInstantGlobal(); }

    FollowedField _field;
};

/// Publishes a slot's id, and its unit for as long as it has one.
class SlotNode final : public Board::Node {
public:
    static void Describe(TypeBuilder<SlotNode>& type);

    void Initialize() override;
    void OnPortActivated(const Board::Scope& scope, int port, const Value& arg) override;
    void OnPortDeactivated(const Board::Scope& scope, int) override { Dispose(scope); }

    Board::Output Id;
    Board::Output Unit;

private:
    /// The slot's handlers lapse with it.
    struct State : Trackable {
        Ref<SlotModel> Slot;
    };

    void Dispose(Board::Scope scope);

    OrderedMap<Board::Scope, Ref<State>> _states;
};

} // namespace Nodes
