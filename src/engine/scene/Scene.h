#pragma once

#include "engine/scene/GameObject.h"

/// The one running scene: every scene object that is not a template.
namespace Scene {

/// Oldest first.
const List<Handle<GameObject>>& Roots();

/// The first component of a type or interface, depth first.
template <class T>
Handle<T> FindComponent(bool includeInactive = false) {
    for (const Handle<GameObject>& root : Roots())
        if (includeInactive || root->IsActiveInHierarchy())
            if (const Handle<T> found = root->GetComponentInChildren<T>(includeInactive))
                return found;
    return nullptr;
}

template <class T>
List<Handle<T>> FindComponents(bool includeInactive = false) {
    List<Handle<T>> all;
    for (const Handle<GameObject>& root : Roots())
        if (includeInactive || root->IsActiveInHierarchy())
            for (const Handle<T>& found : root->GetComponentsInChildren<T>(includeInactive))
                all.push_back(found);
    return all;
}

/// The first scene object whose path ends with these names, as in "play" or "menu/play"; other objects may lie between
/// the names.
Handle<GameObject> Find(std::string_view path, bool includeInactive = false);

} // namespace Scene

/// A place in the world.
struct Pose {
    Vec3 Position{};
    Quat Rotation = Math::NoRotation;
};

/// Copies a template or a live object with everything below it. The described fields are copied, and references among
/// the copied objects lead to the copies. The copy keeps its local pose unless one is given, and wakes before this
/// returns if it is active.
Handle<GameObject> Instantiate(const Handle<GameObject>& original, const Handle<Transform>& parent = nullptr,
                               const std::optional<Pose>& pose = std::nullopt);

/// The same, but the copy is inactive, so that it can be set up before it wakes.
Handle<GameObject> InstantiateInactive(const Handle<GameObject>& original, const Handle<Transform>& parent = nullptr);

/// Copies the component's scene object, and returns the component's own copy.
template <std::derived_from<Component> T>
Handle<T> Instantiate(const Handle<T>& original, const Handle<Transform>& parent = nullptr,
                      const std::optional<Pose>& pose = std::nullopt) {
    const GameObject& owner = original->GetGameObject();
    const int index = owner.GetComponents<T>().IndexOf(original);
    return Instantiate(Handle<GameObject>(original->GetGameObject()), parent, pose)->template GetComponents<T>()[index];
}
