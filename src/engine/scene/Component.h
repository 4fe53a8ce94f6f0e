#pragma once

#include "base/List.h"
#include "engine/scene/Object.h"

#include <array>

class GameObject;
class Routine;
class RoutineRunner;
class Transform;

/// One behaviour of a scene object. What a hook throws is logged with the component, and the frame goes on.
class Component : public Object {
public:
    static void Describe(TypeBuilder<Component>& type);

    /// The name of its scene object.
    const std::string& Name() const override;
    std::string ToString() const override;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// True from just before `OnEnable` until just before `OnDisable`.
    bool IsActiveAndEnabled() const { return _running; }

    // The look-ups of its scene object; defined in GameObject.h.
    template <class T>
    Handle<T> GetComponent() const;
    template <class T>
    Handle<T> GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    Handle<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    List<Handle<T>> GetComponents() const;
    template <class T>
    List<Handle<T>> GetComponentsInChildren(bool includeInactive = false) const;

    /// Runs the routine to its first wait. It ends when the scene object is deactivated (not when the component is only
    /// disabled), and the handle is false from then on. On an inactive object it logs a warning and does not start.
    Handle<RoutineRunner> StartRoutine(Routine routine);
    void StopRoutine(const Handle<RoutineRunner>& routine);
    void StopAllRoutines();

protected:
    /// Once, when the scene object first becomes active, even if the component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only after `Awake`.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool) {}
    /// The scene object, or one above it, has a new parent.
    virtual void OnParentChanged() {}
    /// A direct child was added, removed, moved, activated or deactivated.
    virtual void OnChildrenChanged() {}

    void TearDown() override;

private:
    friend class ComponentSchedule;
    friend class GameObject;
    friend class SceneBuilder;
    friend class Transform;

    enum Tick { UpdateTick, LateUpdateTick, FixedUpdateTick, GuiTick, TickCount };

    // Override these freely. They are private because the versions here take the component off that tick's list.
    virtual void Update();
    virtual void LateUpdate();
    virtual void FixedUpdate();
    virtual void OnGui();

    /// Wakes, enables or disables the component, as its own switch and its scene object now demand.
    void Refresh();

    /// Runs the closing hooks, once.
    void Close();

    GameObject* _gameObject = nullptr;
    List<Handle<RoutineRunner>> _routines;
    std::array<int, TickCount> _tickSlots{-1, -1, -1, -1};
    std::array<bool, TickCount> _wantsTick{true, true, true, true};
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _dying = false;
};
