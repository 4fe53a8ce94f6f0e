/*
 * Keeps a list per tick of the components to call, and starts a component before its first tick. A
 * component remembers its slot in each list, so removal only nulls that entry and shifts no others
 * during a run.
 */
#include "engine/scene/ComponentSchedule.h"

#include "base/Log.h"
#include "engine/scene/Scene.h"

void ComponentSchedule::Add(Component& component) {
    for (int tick = 0; tick < Component::TickCount; ++tick) {
        if (component._wantsTick[tick]) {
            component._tickSlots[tick] = static_cast<int>(_ticks[tick].size());
            _ticks[tick].push_back(&component);
        }
    }
    if (!component._started)
        _unstarted.emplace_back(component);
}

void ComponentSchedule::Remove(Component& component) {
    for (int tick = 0; tick < Component::TickCount; ++tick)
        if (const int slot = std::exchange(component._tickSlots[tick], -1); slot >= 0)
            _ticks[tick][slot] = nullptr;
}

void ComponentSchedule::Remove(Component& component, Component::Tick tick) {
    component._wantsTick[tick] = false;
    if (const int slot = std::exchange(component._tickSlots[tick], -1); slot >= 0)
        _ticks[tick][slot] = nullptr;
}

void ComponentSchedule::RunStarts() {
    for (std::size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i].Get();
        // A component enabled twice before this is listed twice, but the flag lets `Start` run
        // once. One that is disabled by now keeps the flag unset and is listed again when enabled.
        if (component && component->_running && !std::exchange(component->_started, true))
            Log::Guard(component, [&] { component->Start(); });
    }
    _unstarted.clear();
}

void ComponentSchedule::Run(Component::Tick tick, void (Component::*hook)()) {
    RunStarts();

    std::vector<Component*>& components = _ticks[tick];
    // Closing the gaps moves entries, so the slots are renumbered: in [A, null, C], C goes from
    // slot 2 to 1.
    if (std::erase(components, nullptr) > 0)
        for (std::size_t i = 0; i < components.size(); ++i)
            components[i]->_tickSlots[tick] = static_cast<int>(i);

    // The count is fixed first, so components added by a hook wait for the next run.
    for (std::size_t i = 0, count = components.size(); i < count; ++i)
        if (Component* component = components[i])
            Log::Guard(component, [&] { (component->*hook)(); });
}

void ComponentSchedule::RunPause(bool paused) {
    for (const Handle<Component>& component : Scene::FindComponents<Component>())
        if (component && component->_running)
            Log::Guard(component.Get(), [&] { component->OnApplicationPause(paused); });
}
