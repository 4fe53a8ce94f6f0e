#pragma once

#include "board/ActivationCache.h"
#include "board/NodeBases.h"
#include "model/field/FieldModel.h"

namespace Nodes {

/// Keeps count of the ordinary units and the leaders on a field.
class FieldStateUnitCounterNode final : public Board::ValueNode<Ref<FieldModel>, Board::Mismatch::Ignore> {
public:
    static void Describe(TypeBuilder<FieldStateUnitCounterNode>& type);

    void OnPortDeactivated(const Board::Scope& scope, int port) override;

    Board::Output BasicUnitsOnField;
    Board::Output LeadersOnField;

private:
    void OnValue(const Board::Scope& scope, const Ref<FieldModel>& field) override;
    void StopFollowing();
    void Count(const Ref<FieldModel>& field);

    Ref<FieldModel> _fieldModel;
};

/// Makes "3/5" of two counts, in another colour once they are equal. It keeps its inputs when they go off.
class BuildUnitCounterNode final : public Board::ActionNode {
public:
    static constexpr int CurrentPort = 0, MaxPort = 1, RegularColorPort = 2, FilledColorPort = 3;

    static void Describe(TypeBuilder<BuildUnitCounterNode>& type);

    void Initialize() override;
    void OnPortActivated(const Board::Scope& scope, int port, const Value& arg) override;

    Board::Output ResultText;
    Board::Output ResultColor;

private:
    Board::ActivationCache<int> _currentUnits, _maxUnits;
    Board::ActivationCache<Color> _regularColor, _filledColor;
};

} // namespace Nodes
