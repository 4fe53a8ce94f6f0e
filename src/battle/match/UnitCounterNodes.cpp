/*
 * Feeds other board nodes with unit counts and with a text and colour made from two numbers. The
 * first node subscribes to the field it is given and recounts it whenever the field reports a
 * change of units. The second recomputes from its remembered inputs each time one arrives. They
 * share no state.
 */
#include "battle/match/UnitCounterNodes.h"

namespace Nodes {

void FieldStateUnitCounterNode::Describe(TypeBuilder<FieldStateUnitCounterNode>& type) {
    type.Field("BasicUnitsOnField", &FieldStateUnitCounterNode::BasicUnitsOnField);
    type.Field("LeadersOnField", &FieldStateUnitCounterNode::LeadersOnField);
}

void FieldStateUnitCounterNode::OnValue(const Board::Scope&, const Ref<FieldModel>& field) {
    // The previous field has to be let go before _fieldModel is overwritten, since that pointer is
    // the sole record of where Count is subscribed. Counting once by hand gives the outputs a
    // value before the first change.
    StopFollowing();
    _fieldModel = field;
    field->UnitsChanged.Subscribe({this, &FieldStateUnitCounterNode::Count});
    Count(field);
}

void FieldStateUnitCounterNode::OnPortDeactivated(const Board::Scope& scope, int) {
    StopFollowing();
    DeactivateOutputs(scope);
}

void FieldStateUnitCounterNode::StopFollowing() {
    // The exchange leaves null behind, so a second call does nothing.
    if (const Ref<FieldModel> field = std::exchange(_fieldModel, nullptr))
        field->UnitsChanged.Unsubscribe({this, &FieldStateUnitCounterNode::Count});
}

void FieldStateUnitCounterNode::Count(const Ref<FieldModel>& field) {
    int basicUnits = 0, leaders = 0;
    field->ForEach([&](const Ref<SlotModel>& slot) {
        if (const Ref<UnitModel>& unit = slot->Unit()) {
            // Each comparison adds 1 or 0; a unit of a third type raises neither sum.
            basicUnits += unit->Type() == Protocol::UnitType::BASIC;
            leaders += unit->Type() == Protocol::UnitType::LEADER;
        }
    });
    BasicUnitsOnField.ActivateGlobal(basicUnits);
    LeadersOnField.ActivateGlobal(leaders);
}

void BuildUnitCounterNode::Describe(TypeBuilder<BuildUnitCounterNode>& type) {
    type.Port("Current", CurrentPort);
    type.Port("Max", MaxPort);
    type.Port("RegularColor", RegularColorPort);
    type.Port("FilledColor", FilledColorPort);
    type.Field("ResultText", &BuildUnitCounterNode::ResultText);
    type.Field("ResultColor", &BuildUnitCounterNode::ResultColor);
}

void BuildUnitCounterNode::Initialize() {
    _currentUnits.Clear();
    _maxUnits.Clear();
    _regularColor.Clear();
    _filledColor.Clear();
}

// With 3 and 5 remembered, the text is "3/5" in the regular colour; when a current count of 5
// follows, it becomes "5/5" in the filled one. Nothing is sent until both counts are known for the
// scope.
void BuildUnitCounterNode::OnPortActivated(const Board::Scope& scope, int port, const Value& arg) {
    const bool isCount = port == CurrentPort || port == MaxPort;
    if (isCount)
        (port == CurrentPort ? _currentUnits : _maxUnits).Memorize(scope, arg.Get<int>());
    else
        (port == RegularColorPort ? _regularColor : _filledColor).Memorize(scope, arg.Get<Color>());

    const std::optional<int> current = _currentUnits.TryGetActivationArgFor(scope);
    const std::optional<int> max = _maxUnits.TryGetActivationArgFor(scope);
    if (!current || !max)
        return;
    if (isCount)
        ResultText.Activate(scope, Format("{0}/{1}", *current, *max));
    // A colour that has not arrived yet is skipped here and gets sent when its own port is
    // activated, because that runs this line again.
    if (const auto color = (current == max ? _filledColor : _regularColor).TryGetActivationArgFor(scope))
        ResultColor.Activate(scope, *color);
}

} // namespace Nodes
