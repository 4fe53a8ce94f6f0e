/*
 * Takes a component through waking, enabling, disabling and closing. `Refresh` decides from the
 * flags and the scene object's state which hooks are due; `SetEnabled` and `Close` change a flag
 * and then call it. The `ComponentSchedule` is told whenever the running state changes.
 */
#include "engine/scene/Component.h"

#include "engine/Core.h"
#include "engine/scene/ComponentSchedule.h"
#include "engine/tasks/Routine.h"

template <>
const TypeInfo& TypeOf<Component>() {
    static const TypeInfo info = Detail::BuildTypeInfo<Component>(&Component::Describe);
    return info;
}

void Component::Describe(TypeBuilder<Component>& type) {
    type.Field("Enabled", &Component::_enabled);
    type.Method("SetEnabled", &Component::SetEnabled);
}

const std::string& Component::Name() const {
    return _gameObject->Name();
}

std::string Component::ToString() const {
    return Format("{} ({})", *_gameObject, Type().Name);
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

void Component::Refresh() {
    if (!_awake && !_dying && _gameObject->IsActiveInHierarchy()) {
        // Set before the hook, so that an `Awake` that calls `SetEnabled` does not wake the
        // component twice.
        _awake = true;
        Log::Guard(this, [&] { Awake(); });
    }

    // Worked out after `Awake`, which may have changed `_enabled`.
    const bool shouldRun = _enabled && !_dying && _gameObject->IsActiveInHierarchy();
    if (shouldRun == _running)
        return;
    _running = shouldRun;
    if (_running) {
        PerRun<ComponentSchedule>().Add(*this);
        Log::Guard(this, [&] { OnEnable(); });
    } else {
        PerRun<ComponentSchedule>().Remove(*this);
        Log::Guard(this, [&] { OnDisable(); });
    }
}

void Component::TearDown() {
    if (this == _gameObject->_transform)
        throw InvalidOperationError("A transform goes only with its scene object");
    if (_dying)
        return;
    Close();
    _gameObject->_components.Remove(this);
    Retire();
}

void Component::Close() {
    if (std::exchange(_dying, true))
        return;
    // With `_dying` set this can only disable, so `OnDisable` comes before `OnDestroy`.
    Refresh();
    if (_awake)
        Log::Guard(this, [&] { OnDestroy(); });
    StopAllRoutines();
}

Handle<RoutineRunner> Component::StartRoutine(Routine routine) {
    if (_dying || !_gameObject->IsActiveInHierarchy()) {
        Log::Warning(*this, "A routine cannot start on an inactive object");
        return nullptr;
    }
    const Handle<RoutineRunner> runner = RoutineRunner::Create(std::move(routine), *this);
    _routines.RemoveAll([](const Handle<RoutineRunner>& earlier) { return !earlier; });
    // Listed before it begins, so that its first step can already stop it through
    // `StopAllRoutines`.
    _routines.push_back(runner);
    runner->Begin();
    return runner;
}

void Component::StopRoutine(const Handle<RoutineRunner>& routine) {
    if (routine)
        routine->Abandon();
}

void Component::StopAllRoutines() {
    // Each entry is popped before it is stopped, so the list may change meanwhile.
    while (!_routines.empty()) {
        const Handle<RoutineRunner> routine = _routines.back();
        _routines.pop_back();
        StopRoutine(routine);
    }
}

void Component::Update() {
    // Runs when a class has no override. The call clears the component's `_wantsTick` entry, so
    // enabling it again does not bring it back to this list.
    PerRun<ComponentSchedule>().Remove(*this, UpdateTick);
}

void Component::LateUpdate() {
    PerRun<ComponentSchedule>().Remove(*this, LateUpdateTick);
}

void Component::FixedUpdate() {
    PerRun<ComponentSchedule>().Remove(*this, FixedUpdateTick);
}

void Component::OnGui() {
    PerRun<ComponentSchedule>().Remove(*this, GuiTick);
}
