#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/GameObject.h"
#include "script/execution/ObservableSelectorExecutable.h"

// Actions on tagged scene objects.
namespace HVUtils::Scripting::inline Execution {

/// Succeeds once anything has been selected since it was entered, even if that has left again.
template <class T>
class WaitAtLeastOneItemInSelector : public IExecutable, public Tags::ISelectionObserver<T> {
public:
    explicit WaitAtLeastOneItemInSelector(Ref<Tags::ISelector<T>> selector) : _selector(std::move(selector)) {}

    void OnEnter() override {
        _status = _selector->TryGetFirst() ? ExecutionStatus::Success : ExecutionStatus::InProgress;
        _selector->SetSelectionObserver(this);
    }

    ExecutionStatus Update() override { return _status; }
    void OnExit() override { _selector->UnsetSelectionObserver(); }

    void OnItemAddedToSelector(const Handle<T>&) override { _status = ExecutionStatus::Success; }
    void OnItemRemovedFromSelector(const Handle<T>&) override {}

private:
    Ref<Tags::ISelector<T>> _selector;
    ExecutionStatus _status = ExecutionStatus::InProgress;
};

/// Ends at its first update: it fails when nothing is selected then.
template <class T>
class CheckSelectorHasItemExecutable final : public IExecutable {
public:
    explicit CheckSelectorHasItemExecutable(Ref<Tags::ISelector<T>> selector) : _selector(std::move(selector)) {}

    ExecutionStatus Update() override {
        return _selector->TryGetFirst() ? ExecutionStatus::Success : ExecutionStatus::Fail;
    }

private:
    Ref<Tags::ISelector<T>> _selector;
};

/// Keeps the selected objects inactive while it runs, also against other code that activates them.
class DisableGameObjectSelectorExecutable final : public IExecutable, public Tags::ISelectionObserver<GameObject> {
public:
    explicit DisableGameObjectSelectorExecutable(Ref<Tags::ISelector<GameObject>> selector)
        : _selector(std::move(selector)) {}

    void OnEnter() override;
    ExecutionStatus Update() override { return ExecutionStatus::InProgress; }
    void OnExit() override;

    void OnItemAddedToSelector(const Handle<GameObject>& object) override;
    void OnItemRemovedFromSelector(const Handle<GameObject>& object) override;

private:
    /// Without hearing of its own doing.
    void SetActiveUnobserved(GameObject& object, bool active);

    Ref<Tags::ISelector<GameObject>> _selector;
    List<Handle<GameObject>> _disabledGameObjects;
};

/// Keeps one object inactive while it runs.
class DisableGameObjectExecutable final : public IExecutable {
public:
    explicit DisableGameObjectExecutable(const Handle<GameObject>& gameObject) : _gameObject(gameObject) {}

    void OnEnter() override;
    ExecutionStatus Update() override { return ExecutionStatus::InProgress; }
    void OnExit() override;

private:
    Handle<GameObject> _gameObject;
    bool _initialState = false;
};

/// Moves a transform through the world in scaled time. It ends up at `end` however it is exited.
class MoveTransformExecutable final : public IExecutable {
public:
    MoveTransformExecutable(const Handle<Transform>& transform, Vec3 start, Vec3 end, float timeSeconds,
                            Engine::AnimationCurve curve)
        : _transform(transform), _start(start), _end(end), _timeSeconds(timeSeconds), _curve(std::move(curve)) {}

    void OnEnter() override;
    ExecutionStatus Update() override;
    void OnExit() override;

private:
    Handle<Transform> _transform;
    Vec3 _start;
    Vec3 _end;
    float _timeSeconds;
    Engine::AnimationCurve _curve;
    float _animationStarted = 0;
};

} // namespace HVUtils::Scripting::inline Execution

namespace HVUtils::Scripting::inline Actions {

using ObjectSelector = Ref<Tags::ISelector<GameObject>>;

using WaitEnabledObjectAction = ActionOf<WaitAtLeastOneItemInSelector<GameObject>, ObjectSelector>;
using CheckEnabledObjectAction = ActionOf<CheckSelectorHasItemExecutable<GameObject>, ObjectSelector>;
using DisableGameObjectAction = ActionOf<DisableGameObjectSelectorExecutable, ObjectSelector>;

struct MoveTransform final
    : PerItemAction<Wait::All, Transform, MoveTransformExecutable, Vec3, Vec3, float, Engine::AnimationCurve> {
    MoveTransform(Ref<Tags::ISelector<Transform>> transformSelector, Vec3 from, Vec3 to, float duration,
                  Engine::AnimationCurve curve = Engine::AnimationCurve::Linear(0, 0, 1, 1))
        : PerItemAction(std::move(transformSelector), from, to, duration, std::move(curve)) {}
};

} // namespace HVUtils::Scripting::inline Actions
