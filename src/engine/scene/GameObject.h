#pragma once

#include "engine/assets/TypeInfo.h"
#include "engine/scene/Transform.h"

template <>
const TypeInfo& TypeOf<Component>();
template <>
const TypeInfo& TypeOf<Transform>();
template <>
const TypeInfo& TypeOf<GameObject>();

/// A node of the scene: a name, a transform and components. A template is a scene object that never becomes active.
class GameObject final : public Object {
public:
    static void Describe(TypeBuilder<GameObject>& type);

    /// A new, active scene object. Pass `TypeOf<RectTransform>()` for one that belongs on a canvas.
    static Handle<GameObject> Create(std::string name, const Handle<Transform>& parent = nullptr,
                                     const TypeInfo& transformType = TypeOf<Transform>());

    const std::string& Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// Its path of names from the root.
    std::string ToString() const override;

    Transform& GetTransform() const { return *_transform; }

    /// 0 to 31: the bit that cameras and contacts select it by.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer & 31; }

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    bool IsTemplate() const;

    /// Runs the hooks of the components here and below before it returns, parents first.
    void SetActive(bool active);

    /// On an active object the component wakes at once.
    template <class T>
    Handle<T> AddComponent() {
        return static_cast<T*>(&AddComponent(TypeOf<T>()));
    }

    Component& AddComponent(const TypeInfo& type);

    /// The transform comes first.
    int ComponentCount() const { return _components.Count(); }
    Component& ComponentAt(int index) const { return *_components[index]; }

    // `T` is a component type or an interface. The searches include this object, and disabled components.
    template <class T>
    Handle<T> GetComponent() const {
        return First<T>(Reach::Self, true);
    }

    template <class T>
    Handle<T> GetComponentInParent(bool includeInactive = false) const {
        return First<T>(Reach::Parents, includeInactive);
    }

    template <class T>
    Handle<T> GetComponentInChildren(bool includeInactive = false) const {
        return First<T>(Reach::Children, includeInactive);
    }

    template <class T>
    List<Handle<T>> GetComponents() const {
        return All<T>(Reach::Self, true);
    }

    template <class T>
    List<Handle<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return All<T>(Reach::Children, includeInactive);
    }

private:
    friend class Component;
    friend class Transform;
    friend class SceneBuilder;

    enum class Reach { Self, Parents, Children };

    /// Returns true to end the search.
    using Visitor = bool (*)(Component& component, void* result);

    bool Search(Reach reach, bool includeInactive, Visitor visit, void* result) const;

    template <class T>
    Handle<T> First(Reach reach, bool includeInactive) const {
        const Visitor keep = [](Component& component, void* result) {
            T* match = dynamic_cast<T*>(&component);
            if (match)
                *static_cast<Handle<T>*>(result) = {match, component.GetLifetime()};
            return match != nullptr;
        };
        Handle<T> first;
        Search(reach, includeInactive, keep, &first);
        return first;
    }

    template <class T>
    List<Handle<T>> All(Reach reach, bool includeInactive) const {
        const Visitor collect = [](Component& component, void* result) {
            if (T* match = dynamic_cast<T*>(&component))
                static_cast<List<Handle<T>>*>(result)->emplace_back(match, component.GetLifetime());
            return false;
        };
        List<Handle<T>> all;
        Search(reach, includeInactive, collect, &all);
        return all;
    }

    void RefreshActivity();
    void SpreadActivity(bool parentIsActive, std::vector<Component*>& affected);
    void TearDown() override;
    void DestroyTree();

    std::string _name;
    Transform* _transform = nullptr;
    List<Component*> _components;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _isTemplateRoot = false;
    bool _dying = false;
};

inline Transform& Component::GetTransform() const {
    return _gameObject->GetTransform();
}

template <class T>
Handle<T> Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}

template <class T>
Handle<T> Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}

template <class T>
Handle<T> Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}

template <class T>
List<Handle<T>> Component::GetComponents() const {
    return _gameObject->GetComponents<T>();
}

template <class T>
List<Handle<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    return _gameObject->GetComponentsInChildren<T>(includeInactive);
}
