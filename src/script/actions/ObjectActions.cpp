/*
 * Implements the actions that hide or move scene objects for the length of a run. OnEnter records
 * what OnExit needs to undo, and the selector version also follows objects that join or leave the
 * selection in between.
 */
#include "script/actions/ObjectActions.h"

#include "engine/scene/Time.h"

namespace HVUtils::Scripting::inline Execution {

void DisableGameObjectSelectorExecutable::OnEnter() {
    _selector->ApplyForEach([this](const Handle<GameObject>& object) { OnItemAddedToSelector(object); });
    // Needed although hiding an object also sets the observer: with nothing active selected, no
    // object was hidden.
    _selector->SetSelectionObserver(this);
}

void DisableGameObjectSelectorExecutable::OnExit() {
    // Comes first, or activating the objects below could be reported back and hide them again.
    _selector->UnsetSelectionObserver();
    // Empties the list for the next run; objects destroyed meanwhile are skipped.
    for (const Handle<GameObject>& object : std::exchange(_disabledGameObjects, {}))
        if (object)
            object->SetActive(true);
}

void DisableGameObjectSelectorExecutable::OnItemAddedToSelector(const Handle<GameObject>& object) {
    // An object that was already inactive is not recorded, so OnExit leaves it inactive.
    if (!object->IsActiveSelf())
        return;
    SetActiveUnobserved(*object, false);
    // Other code may have reactivated a recorded object, which must not be listed twice.
    if (!_disabledGameObjects.Contains(object))
        _disabledGameObjects.push_back(object);
}

void DisableGameObjectSelectorExecutable::OnItemRemovedFromSelector(const Handle<GameObject>& object) {
    // Reactivates just what this run has hidden.
    if (_disabledGameObjects.Remove(object))
        SetActiveUnobserved(*object, true);
}

void DisableGameObjectSelectorExecutable::SetActiveUnobserved(GameObject& object, bool active) {
    _selector->UnsetSelectionObserver();
    object.SetActive(active);
    _selector->SetSelectionObserver(this);
}

void DisableGameObjectExecutable::OnEnter() {
    // Remembered so that an object that was inactive before stays so on exit.
    _initialState = _gameObject->IsActiveSelf();
    _gameObject->SetActive(false);
}

void DisableGameObjectExecutable::OnExit() {
    if (_gameObject)
        _gameObject->SetActive(_initialState);
}

void MoveTransformExecutable::OnEnter() {
    _transform->SetPosition(_start);
    _animationStarted = Time::Now();
}

ExecutionStatus MoveTransformExecutable::Update() {
    const float elapsed = Time::Now() - _animationStarted;
    // With a duration of 2, an elapsed 0.5 gives 0.25. A duration of zero or less goes straight to
    // 1 and avoids the division.
    const float fraction = _timeSeconds > 0 ? Math::Clamp01(elapsed / _timeSeconds) : 1.0f;
    if (_transform)
        _transform->SetPosition(Math::LerpUnclamped(_start, _end, _curve.Evaluate(fraction)));
    // Time alone decides, so the run also ends when the transform is gone. At exactly the full
    // duration it is still in progress.
    return elapsed > _timeSeconds ? ExecutionStatus::Success : ExecutionStatus::InProgress;
}

void MoveTransformExecutable::OnExit() {
    if (_transform)
        _transform->SetPosition(_end);
}

} // namespace HVUtils::Scripting::inline Execution
