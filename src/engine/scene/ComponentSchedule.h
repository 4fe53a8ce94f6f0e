#pragma once

#include "engine/scene/Component.h"

#include <vector>

/// The running components, by the ticks that they listen to, in the order in which they were enabled.
class ComponentSchedule {
public:
    void Add(Component& component);
    void Remove(Component& component);
    void Remove(Component& component, Component::Tick tick);

    void RunUpdates() { Run(Component::UpdateTick, &Component::Update); }
    void RunLateUpdates() { Run(Component::LateUpdateTick, &Component::LateUpdate); }
    void RunFixedUpdates() { Run(Component::FixedUpdateTick, &Component::FixedUpdate); }
    void RunGui() { Run(Component::GuiTick, &Component::OnGui); }
    static void RunPause(bool paused);

private:
    void RunStarts();
    void Run(Component::Tick tick, void (Component::*hook)());

    /// A removed component leaves a null behind until its list is next run.
    std::array<std::vector<Component*>, Component::TickCount> _ticks;
    std::vector<Handle<Component>> _unstarted;
};
