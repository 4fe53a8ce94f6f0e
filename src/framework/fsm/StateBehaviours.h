#pragma once

#include "base/Callback.h"
#include "engine/scene/GameObject.h"

#include <functional>
#include <optional>

namespace HVUtils::FSM {

template <class TStateKey>
struct IStateBehaviour {
    virtual ~IStateBehaviour() = default;
    virtual void StateStarted() = 0;

    /// The state to switch to; nothing to stay.
    virtual std::optional<TStateKey> StateUpdate() = 0;

    virtual void StateEnded() = 0;
};

/// Implemented besides `IStateBehaviour` by a state that is entered with an argument.
template <class TState, class TArg>
struct IStateWithArg {
    virtual ~IStateWithArg() = default;
    virtual void StateStarted(const TArg& arg) = 0;
};

/// A state put together from callbacks, any of which may be left out.
template <class T>
class LambdaStateBehaviour final : public IStateBehaviour<T> {
public:
    LambdaStateBehaviour() = default;
    explicit LambdaStateBehaviour(std::function<std::optional<T>()> update) : Update(std::move(update)) {}

    void StateStarted() override { Started(); }
    std::optional<T> StateUpdate() override { return Update ? Update() : std::nullopt; }
    void StateEnded() override { Ended(); }

    Callback<> Ended;
    Callback<> Started;
    std::function<std::optional<T>()> Update;
};

/// Base of a state that acts on a scene object.
template <class TStateKey>
class BaseStateBehaviour : public IStateBehaviour<TStateKey> {
public:
    template <class TComponent>
    Handle<TComponent> GetComponent() const {
        return _gameObject->GetComponent<TComponent>();
    }

protected:
    explicit BaseStateBehaviour(const Handle<GameObject>& gameObject)
        : _gameObject(gameObject), _transform(gameObject->GetTransform()) {}

    Handle<GameObject> _gameObject;
    Handle<Transform> _transform;
};

} // namespace HVUtils::FSM
