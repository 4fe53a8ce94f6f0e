/*
 * Describes the number nodes and holds the logic of the larger ones: comparison, subtraction and
 * the interval slider. Comparison keeps no state and decides on each value alone. Subtraction
 * keeps its two inputs per scope in a combined input, which calls the node back with the pair. The
 * slider stores its inputs in plain fields and emits a new fill after every activation.
 */
#include "board/nodes/data/NumberNodes.h"

namespace HVUtils::Board {

void IntToFloatNode::Describe(TypeBuilder<IntToFloatNode>& type) {
    type.Display("Int to Float", Styles::Data);
    type.Field("Value", &IntToFloatNode::Value);
}

void RoundNode::Describe(TypeBuilder<RoundNode>& type) {
    type.Display("Округление (Round)", Styles::Data);
    type.Field("RoundedValue", &RoundNode::RoundedValue);
}

void MaxNode::Describe(TypeBuilder<MaxNode>& type) {
    type.Display("Max", Styles::Data);
    // `Value` is the number that inputs are compared with, not an output as in `IntToFloatNode`.
    type.Field("Value", &MaxNode::Value);
    type.Field("Result", &MaxNode::Result);
}

void IsGreaterThanNode::Describe(TypeBuilder<IsGreaterThanNode>& type) {
    type.Display("Больше чем (Is Greater Than)", Styles::Data);
    type.Field("Other", &IsGreaterThanNode::Other);
    type.Field("IsGreater", &IsGreaterThanNode::IsGreater);
    type.Field("IsNotGreater", &IsGreaterThanNode::IsNotGreater);
}

void IsGreaterThanNode::OnValue(const Scope& scope, const Value& value) {
    // Anything but a number leaves both outputs as they were.
    if (const auto number = TryGetNumber(value)) {
        // The comparison is strict: with `Other` at 5, an input of 5 goes to `IsNotGreater` and 7
        // to `IsGreater`. The output not chosen is turned off, and the original value is passed
        // on, so an int stays an int.
        const bool isGreater = *number > Other;
        IsGreater.SetActive(scope, isGreater, value);
        IsNotGreater.SetActive(scope, !isGreater, value);
    }
}

void SubtractNode::Describe(TypeBuilder<SubtractNode>& type) {
    type.Display("Вычитание Subtract", Styles::Data);
    type.Port("A", APort);
    type.Port("B", BPort);
    type.Field("Result", &SubtractNode::Result);
}

void SubtractNode::OnPortActivated(const Scope& scope, int port, const Value& arg) {
    // An int must be converted by hand, because the combined input holds floats on both sides.
    const float number = arg.Is<int>() ? static_cast<float>(arg.Get<int>()) : arg.Get<float>();
    // `Result` is not set here: `_combinedInput` has this node as its handler and reports through
    // `OnActivated`. With 5 on A and 3 on B that gives 2.
    if (port == APort)
        _combinedInput.ActivateA(scope, number);
    else
        _combinedInput.ActivateB(scope, number);
}

void SubtractNode::OnPortDeactivated(const Scope& scope, int port) {
    if (port == APort)
        _combinedInput.DeactivateA(scope);
    else
        _combinedInput.DeactivateB(scope);
}

void EqualIntervalSliderNode::Describe(TypeBuilder<EqualIntervalSliderNode>& type) {
    type.Display("Equal Interval Slider", Styles::Data);
    type.Port("IntervalsCount", IntervalsCountPort);
    type.Port("FilledIntervalsCount", FilledIntervalsCountPort);
    type.Port("LeftValue", LeftValuePort);
    type.Port("CurrentValue", CurrentValuePort);
    type.Port("RightValue", RightValuePort);
    type.Field("SliderValue", &EqualIntervalSliderNode::SliderValue);
}

void EqualIntervalSliderNode::OnPortActivated(const Scope& scope, int port, const Value& arg) {
    // Stores the value only in the field that belongs to the activated port. The field's own type
    // decides what is accepted, and a value of another type leaves the old one in place.
    const auto storeAt = [&]<class T>(int fieldPort, T& field) {
        if (port == fieldPort)
            field = arg.TryGet<T>().value_or(field);
    };
    storeAt(IntervalsCountPort, _intervalsCount);
    storeAt(FilledIntervalsCountPort, _filledIntervalsCount);
    storeAt(LeftValuePort, _leftValue);
    storeAt(CurrentValuePort, _currentValue);
    storeAt(RightValuePort, _rightValue);
    // Emits even if nothing was stored, and before all inputs have arrived; the fields then still
    // hold their initial zeros.
    SliderValue.Activate(scope, Fill());
}

// With 4 intervals, 2 of them filled, and a current value of 150 between 100 and 200, the step is
// 0.25, the partial 0.125 and the fill 0.625.
float EqualIntervalSliderNode::Fill() const {
    // Without intervals there is no step to compute, and dividing by the count would not give a
    // usable number.
    if (_intervalsCount == 0)
        return 0;
    const float step = 1.0f / static_cast<float>(_intervalsCount);
    // Subtracts in 64 bits, since the distance between two ints can exceed an int: from
    // -2000000000 to 2000000000 it is 4000000000.
    const float span = static_cast<float>(std::int64_t{_rightValue} - _leftValue);
    // Equal ends would make the span zero. The right value also starts at 0, so only whole
    // intervals count until another one arrives.
    const bool hasPartial = _rightValue != _leftValue && _rightValue != 0;
    const float partial = hasPartial ? step * ((_currentValue - static_cast<float>(_leftValue)) / span) : 0.0f;
    // The sum is not clamped: 5 filled intervals out of 4 give 1.25 when there is no partial.
    return partial + step * static_cast<float>(_filledIntervalsCount);
}

} // namespace HVUtils::Board
