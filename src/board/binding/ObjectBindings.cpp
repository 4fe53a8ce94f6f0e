/*
 * Shows or hides an object by comparing an integer with another one or with a range. The test runs
 * at start and after each change of either variable.
 */
#include "board/binding/ObjectBindings.h"

namespace HVUtils::Binding {

void ActivateCompareInt::RangeValue::Describe(TypeBuilder<RangeValue>& type) {
    type.Field("MinValue", &RangeValue::MinValue);
    type.Field("MaxValue", &RangeValue::MaxValue);
}

void ActivateCompareInt::Describe(TypeBuilder<ActivateCompareInt>& type) {
    type.Field("Value1", &ActivateCompareInt::Value1);
    type.Field("Is", &ActivateCompareInt::Is);
    type.Field("Value2", &ActivateCompareInt::Value2);
    type.Field("Value3", &ActivateCompareInt::Value3);
}

void ActivateCompareInt::Start() {
    Test();
    // Not tied to enabling, because `Test` can switch off this very object and must still hear the
    // change that shows it again.
    Value1.Subscribe({this, &ActivateCompareInt::ValueChanged});
    Value2.Subscribe({this, &ActivateCompareInt::ValueChanged});
}

bool ActivateCompareInt::Compare(int a, int b) const {
    switch (Is) {
    case Comparison::Equals:
        return a == b;
    case Comparison::NotEquals:
        return a != b;
    case Comparison::Greater:
        return a > b;
    case Comparison::GreaterOrEquals:
        return a >= b;
    case Comparison::Less:
        return a < b;
    case Comparison::LessOrEquals:
        return a <= b;
    case Comparison::InRangeInclude:
        // The ranges ignore `b`. From 1 to 5, the inclusive test accepts 1 and 5, the exclusive
        // one only 2 to 4.
        return Value3.MinValue <= a && a <= Value3.MaxValue;
    case Comparison::InRangeExclude:
        return Value3.MinValue < a && a < Value3.MaxValue;
    }
    throw OutOfRangeError(Format("{} is no comparison", Is));
}

} // namespace HVUtils::Binding
