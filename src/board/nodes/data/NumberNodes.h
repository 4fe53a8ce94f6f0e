#pragma once

#include "base/Numbers.h"
#include "board/CombinedInput.h"
#include "board/NodeBases.h"

namespace HVUtils::Board::inline Nodes::inline Data {

class IntToFloatNode final : public ValueNode<int> {
public:
    static void Describe(TypeBuilder<IntToFloatNode>& type);

    Output Value;

private:
    void OnValue(const Scope& scope, const int& number) override { Value.Activate(scope, static_cast<float>(number)); }
};

class RoundNode final : public ValueNode<float> {
public:
    static void Describe(TypeBuilder<RoundNode>& type);

    Output RoundedValue;

private:
    void OnValue(const Scope& scope, const float& x) override { RoundedValue.Activate(scope, Math::RoundToInt(x)); }
};

class MaxNode final : public ValueNode<float> {
public:
    static void Describe(TypeBuilder<MaxNode>& type);

    float Value = 0;
    Output Result;

private:
    void OnValue(const Scope& scope, const float& x) override { Result.Activate(scope, Value < x ? x : Value); }
};

/// Passes an int or a float to one of its outputs, and ignores anything else.
class IsGreaterThanNode final : public ValueNode<Value> {
public:
    static void Describe(TypeBuilder<IsGreaterThanNode>& type);

    float Other = 0;
    Output IsGreater;
    Output IsNotGreater;

private:
    void OnValue(const Scope& scope, const Value& value) override;
};

/// A minus B, as a float.
class SubtractNode final : public Node, IActivationHandler<float, float> {
public:
    static constexpr int APort = 0, BPort = 1;

    static void Describe(TypeBuilder<SubtractNode>& type);

    void Initialize() override { _combinedInput.Clear(); }
    void OnPortActivated(const Scope& scope, int port, const Value& arg) override;
    void OnPortDeactivated(const Scope& scope, int port) override;

    Output Result;

private:
    void OnActivated(const Scope& scope, const float& a, const float& b) override { Result.Activate(scope, a - b); }
    void OnDeactivated(const Scope& scope) override { Result.Deactivate(scope); }

    CombinedInput<float, float> _combinedInput{*this};
};

/// The fill of a bar of equal intervals: some full, and the next as far as the current value has come from left to
/// right. All scopes share one set of inputs. `CurrentValue` takes a float and the others an int; other types are not
/// stored.
class EqualIntervalSliderNode final : public Node {
public:
    static constexpr int IntervalsCountPort = 0, FilledIntervalsCountPort = 1;
    static constexpr int LeftValuePort = 2, CurrentValuePort = 3, RightValuePort = 4;

    static void Describe(TypeBuilder<EqualIntervalSliderNode>& type);

    void OnPortActivated(const Scope& scope, int port, const Value& arg) override;
    void OnPortDeactivated(const Scope& scope, int) override { SliderValue.Deactivate(scope); }

    Output SliderValue;

private:
    float Fill() const;

    int _intervalsCount = 0;
    int _filledIntervalsCount = 0;
    int _leftValue = 0;
    float _currentValue = 0;
    int _rightValue = 0;
};

} // namespace HVUtils::Board::inline Nodes::inline Data
