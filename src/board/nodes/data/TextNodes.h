#pragma once

#include "board/ActivationCache.h"
#include "board/NodeBases.h"

// A `Format` here is one of those in base/NumberFormat.h.
namespace HVUtils::Board::inline Nodes::inline Data {

/// The set-up check of a `Format` field.
void CheckNumberFormat(DataCheck& check, const std::string& format);

/// Groups digits with a space: "1 234 567".
class IntToStringNode final : public ValueNode<int> {
public:
    static void Describe(TypeBuilder<IntToStringNode>& type);

    void Validate(DataCheck& check) override { CheckNumberFormat(check, Format); }

    Output Value;
    std::string Format = "N0";

private:
    void OnValue(const Scope& scope, const int& number) override;
};

/// Passes text that is not blank.
class NonEmptyStringNode final : public ValueNode<Value> {
public:
    static void Describe(TypeBuilder<NonEmptyStringNode>& type);

    Output Value;

private:
    void OnValue(const Scope& scope, const ::Value& text) override;
};

/// `Prefix`, then a number in `Format` or the text form of anything else.
class StringFormatNode final : public ValueNode<Value> {
public:
    static void Describe(TypeBuilder<StringFormatNode>& type);

    void Validate(DataCheck& check) override { CheckNumberFormat(check, Format); }

    Board::Output Output;
    std::string Format;
    std::string Prefix;

private:
    void OnValue(const Scope& scope, const Value& value) override;
};

/// The value over the divider, each from the nearest scope that has one. Off while one is missing or the divider is 0.
class PercentageStringNode final : public Node {
public:
    static constexpr int ValuePort = 0, DividerPort = 1;

    static void Describe(TypeBuilder<PercentageStringNode>& type);

    void Validate(DataCheck& check) override { CheckNumberFormat(check, Format); }
    void Initialize() override;
    void OnPortActivated(const Scope& scope, int port, const Value& arg) override;
    void OnPortDeactivated(const Scope& scope, int port) override;

    Output StringValue;
    std::string Format = "P0";

private:
    ActivationCache<float>* InputAt(int port);
    void Recompute(const Scope& scope);

    ActivationCache<float> _divider;
    ActivationCache<float> _value;
};

} // namespace HVUtils::Board::inline Nodes::inline Data
