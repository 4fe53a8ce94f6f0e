#pragma once

#include "board/ActivationCache.h"
#include "board/Node.h"
#include "board/ScopedIndex.h"

#include <tuple>

namespace HVUtils::Board::inline Nodes {

/// The end of a board path. It memorizes the last value per scope, and calls those who subscribed in that scope or
/// below it. A deactivation resets them even if an enclosing scope still has a value.
template <class... Args>
class BasicReceiverNode : public Node {
public:
    using SetCallback = Callback<Args...>;

    /// Calls back at once: `set` with the value of the nearest scope that has one, or else `reset`.
    void Subscribe(const Scope& scope, const SetCallback& set, const Callback<>& reset = {}) {
        if (reset)
            _resetCallbackIndex.Add(scope, reset);
        _setCallbackIndex.Add(scope, set);
        if (const auto value = _cache.TryGetActivationArgFor(scope))
            std::apply(set, *value);
        else
            reset();
    }

    /// Removes every equal registration, whatever its scope.
    void Unsubscribe(const Scope& scope, const SetCallback& set, const Callback<>& reset = {}) {
        _setCallbackIndex.Remove(scope, set);
        _resetCallbackIndex.Remove(scope, reset);
    }

    void Initialize() override {
        _setCallbackIndex.Clear();
        _resetCallbackIndex.Clear();
        _cache.Clear();
    }

    void OnPortDeactivated(const Scope& scope, int) override {
        if (_cache.Forget(scope))
            _resetCallbackIndex.ForEachInScope(scope, [](const Callback<>& reset) { reset(); });
    }

protected:
    void Receive(const Scope& scope, const Args&... value) {
        _cache.Memorize(scope, std::tuple<Args...>(value...));
        _setCallbackIndex.ForEachInScope(scope, [&](const SetCallback& set) { set(value...); });
    }

private:
    ScopedIndex<SetCallback> _setCallbackIndex;
    ScopedIndex<Callback<>> _resetCallbackIndex;
    ActivationCache<std::tuple<Args...>> _cache;
};

extern template class BasicReceiverNode<>;
extern template class BasicReceiverNode<std::string>;

/// Receives whether its input is active.
class ReceiverNode : public BasicReceiverNode<> {
public:
    static void Describe(TypeBuilder<ReceiverNode>& type) { type.Display("Получатель (Receiver)", Styles::Receiver); }

    void OnPortActivated(const Scope& scope, int, const Value&) override { Receive(scope); }
};

/// Receives a `T`; anything else is a `CastError`. Only a `Ref` or a `Handle` may be absent.
template <class T>
class BaseReceiverNode : public BasicReceiverNode<T> {
public:
    void OnPortActivated(const Scope& scope, int, const Value& arg) override { this->Receive(scope, Convert(arg)); }

private:
    /// Here alone an enumeration and an int stand for each other.
    static T Convert(const Value& arg) {
        if constexpr (std::is_enum_v<T>) {
            if (const auto number = arg.TryGet<int>())
                return static_cast<T>(*number);
        } else if constexpr (std::is_same_v<T, int>) {
            if (const auto number = arg.EnumNumber())
                return *number;
        }
        return arg.Get<T>();
    }
};

inline namespace Data {

/// Receives the text form of anything.
class StringReceiverNode final : public BasicReceiverNode<std::string> {
public:
    static void Describe(TypeBuilder<StringReceiverNode>& type) {
        type.Display("Строка | Текст (String Receiver)", Styles::ReceiverString);
    }

    void OnPortActivated(const Scope& scope, int, const Value& arg) override { Receive(scope, arg.ToString()); }
};

class FloatReceiverNode final : public BaseReceiverNode<float> {
public:
    static void Describe(TypeBuilder<FloatReceiverNode>& type) {
        type.Display("Число (Float Receiver)", Styles::ReceiverFloat);
    }
};

class IntReceiverNode final : public BaseReceiverNode<int> {
public:
    static void Describe(TypeBuilder<IntReceiverNode>& type) { type.Display("Число (Int Receiver)", Styles::Receiver); }
};

} // namespace Data

inline namespace Velmor {

class ColorReceiverNode final : public BaseReceiverNode<Color> {
public:
    static void Describe(TypeBuilder<ColorReceiverNode>& type) {
        type.Display("Цвет (Color Receiver)", Styles::ReceiverColor);
    }
};

class GameObjectReceiverNode final : public BaseReceiverNode<Handle<GameObject>> {
public:
    static void Describe(TypeBuilder<GameObjectReceiverNode>& type) {
        type.Display("GameObject (Prefab) Receiver", Styles::ReceiverGameObject);
    }
};

class TransformReceiverNode final : public BaseReceiverNode<Handle<Transform>> {
public:
    static void Describe(TypeBuilder<TransformReceiverNode>& type) {
        type.Display("Transform Receiver", Styles::ReceiverTransform);
    }
};

} // namespace Velmor
} // namespace HVUtils::Board::inline Nodes
