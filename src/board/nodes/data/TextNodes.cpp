/*
 * Turns activations into text for display on the board. Three of the nodes work straight from the
 * input they are handed and keep nothing between calls. The percentage node has to join two ports,
 * so it stores each port's number per scope and recomputes from those stores whenever one changes.
 * `Describe` registers the names under which ports and fields are known.
 */
#include "board/nodes/data/TextNodes.h"

#include "base/NumberFormat.h"
#include "base/Quote.h"
#include "base/Strings.h"

namespace HVUtils::Board {

void Data::CheckNumberFormat(DataCheck& check, const std::string& format) {
    if (!IsNumberFormat(format))
        check.Error("{} is no number format", Quote(format));
}

void IntToStringNode::Describe(TypeBuilder<IntToStringNode>& type) {
    type.Display("Int to String", Styles::Data);
    type.Field("Value", &IntToStringNode::Value);
    type.Field("Format", &IntToStringNode::Format);
}

void IntToStringNode::OnValue(const Scope& scope, const int& number) {
    // The separator is passed here and not in `StringFormatNode`, so only this node asks for
    // grouping by a space.
    Value.Activate(scope, FormatNumber(number, Format, " "));
}

void NonEmptyStringNode::Describe(TypeBuilder<NonEmptyStringNode>& type) {
    type.Display("Не пустая строка (NonEmptyString)", Styles::Data);
    type.Field("Value", &NonEmptyStringNode::Value);
}

void NonEmptyStringNode::OnValue(const Scope& scope, const ::Value& text) {
    // Blank text turns the output off instead of leaving the last text on show. Other text goes
    // out as it came, with any spaces around it.
    Value.SetActive(scope, !Strings::IsBlank(TextOf(text)), text);
}

void StringFormatNode::Describe(TypeBuilder<StringFormatNode>& type) {
    type.Display("Форматирование строки (String Format)", Styles::Data);
    type.Field("Output", &StringFormatNode::Output);
    type.Field("Format", &StringFormatNode::Format);
    type.Field("Prefix", &StringFormatNode::Prefix);
}

void StringFormatNode::OnValue(const Scope& scope, const Value& value) {
    // `Format` applies to an int or a float only; anything else goes out through `ToString` and
    // ignores it.
    if (const auto integer = value.TryGet<int>())
        Output.Activate(scope, Prefix + FormatNumber(*integer, Format));
    else if (const auto real = value.TryGet<float>())
        Output.Activate(scope, Prefix + FormatNumber(*real, Format));
    else
        Output.Activate(scope, Prefix + value.ToString());
}

void PercentageStringNode::Describe(TypeBuilder<PercentageStringNode>& type) {
    type.Display("Процент (Percentage)", Styles::Data);
    type.Port("Value", ValuePort);
    type.Port("Divider", DividerPort);
    type.Field("StringValue", &PercentageStringNode::StringValue);
    type.Field("Format", &PercentageStringNode::Format);
}

void PercentageStringNode::Initialize() {
    _value.Clear();
    _divider.Clear();
}

void PercentageStringNode::OnPortActivated(const Scope& scope, int port, const Value& arg) {
    if (auto* input = InputAt(port)) {
        // An argument that is not a number is stored as 0. As a divider it turns the result off,
        // as a value it gives 0 over the divider.
        input->Memorize(scope, TryGetNumber(arg).value_or(0));
        Recompute(scope);
    }
}

void PercentageStringNode::OnPortDeactivated(const Scope& scope, int port) {
    // An unknown port has no cache, and a `Forget` that returns false needs no new result.
    if (auto* input = InputAt(port); input && input->Forget(scope))
        Recompute(scope);
}

ActivationCache<float>* PercentageStringNode::InputAt(int port) {
    return port == ValuePort ? &_value : port == DividerPort ? &_divider : nullptr;
}

void PercentageStringNode::Recompute(const Scope& scope) {
    const auto value = _value.TryGetActivationArgFor(scope);
    // A missing divider becomes 0, so one test covers both cases and also prevents a division by
    // zero. Value 1 and divider 4 hand 0.25 to `FormatNumber`; value 1 and divider 0 deactivate
    // the text.
    const float divider = _divider.TryGetActivationArgFor(scope).value_or(0);
    if (value && divider != 0)
        StringValue.Activate(scope, FormatNumber(*value / divider, Format));
    else
        StringValue.Deactivate(scope);
}

} // namespace HVUtils::Board
