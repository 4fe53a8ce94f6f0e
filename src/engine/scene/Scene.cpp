/*
 * Finds scene objects by a path of names and copies object trees. A copy is built asleep:
 * structure first, then fields, then the change hooks, and only then is it posed and woken.
 * Instantiate and InstantiateInactive share these steps and differ in the last ones.
 */
#include "engine/scene/Scene.h"

#include "engine/assets/DataReader.h"
#include "engine/scene/SceneBuilder.h"

namespace {

Handle<GameObject> FindBelow(GameObject& object, std::string_view path, bool includeInactive) {
    // Everything below an inactive object is inactive too, so the whole branch can be left out.
    if (!includeInactive && !object.IsActiveInHierarchy())
        return nullptr;
    const auto slash = path.find('/');
    if (object.Name() == path.substr(0, slash)) {
        if (slash == std::string_view::npos)
            return object;
        // The matched name is used up and the rest is sought at any depth below: "menu/play" finds
        // play in menu, panel, play. Without a match the path goes down unchanged.
        path.remove_prefix(slash + 1);
    }
    const Transform& transform = object.GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i)
        if (const auto found = FindBelow(transform.GetChild(i).GetGameObject(), path, includeInactive))
            return found;
    return nullptr;
}

/// Copies the objects first and their fields afterwards, so that every reference has its copy to lead to.
class Cloner {
public:
    GameObject& Clone(const GameObject& original, Transform* parent) {
        // IsChildOf is also true for the object itself. Such a copy would join the children being
        // walked, and the walk would keep meeting its own copies.
        if (parent && parent->IsChildOf(original.GetTransform()))
            throw InvalidOperationError("An object cannot be copied into itself");
        GameObject& copy = CloneStructure(original, parent);
        // The cast to void* gives the address of the complete object, whatever base the pointer
        // has.
        for (const auto& [from, to] : _components)
            to->Type().CopyFields(dynamic_cast<void*>(to), dynamic_cast<const void*>(from), _copies);
        // A separate pass, so that each hook finds the fields of the whole copy in place.
        for (const auto& [from, to] : _components)
            to->OnFieldsChanged();
        return copy;
    }

private:
    GameObject& CloneStructure(const GameObject& original, Transform* parent) {
        const Transform& transform = original.GetTransform();
        GameObject& copy = SceneBuilder::CreateObject(original.Name(), parent, transform.Type(), false);
        // Sets the flag alone; no hook runs until the finished copy is woken.
        SceneBuilder::SetActiveSelf(copy, original.IsActiveSelf());
        copy.SetLayer(original.Layer());
        Note(original, copy);
        for (int i = 0; i < original.ComponentCount(); ++i) {
            const Component& from = original.ComponentAt(i);
            // Component 0 is the transform, which CreateObject has already made.
            Component& to = i == 0 ? copy.GetTransform() : SceneBuilder::CreateComponent(copy, from.Type());
            Note(from, to);
            _components.emplace_back(&from, &to);
        }
        for (int i = 0; i < transform.ChildCount(); ++i)
            CloneStructure(transform.GetChild(i).GetGameObject(), &copy.GetTransform());
        return copy;
    }

    void Note(const Object& original, Object& copy) {
        copy.SetLocation(original.Location());
        _copies.Add(original, copy);
    }

    CloneMap _copies;
    std::vector<std::pair<const Component*, Component*>> _components;
};

} // namespace

const List<Handle<GameObject>>& Scene::Roots() {
    return SceneBuilder::Roots();
}

Handle<GameObject> Scene::Find(std::string_view path, bool includeInactive) {
    for (const Handle<GameObject>& root : Roots())
        if (const auto found = FindBelow(*root, path, includeInactive))
            return found;
    return nullptr;
}

Handle<GameObject> Instantiate(const Handle<GameObject>& original, const Handle<Transform>& parent,
                               const std::optional<Pose>& pose) {
    GameObject& copy = Cloner().Clone(*original, parent.Get());
    // The pose is in world space and is set before waking, so that the hooks see the copy in its
    // place.
    if (pose) {
        copy.GetTransform().SetPosition(pose->Position);
        copy.GetTransform().SetRotation(pose->Rotation);
    }
    SceneBuilder::Wake(copy);
    return copy;
}

Handle<GameObject> InstantiateInactive(const Handle<GameObject>& original, const Handle<Transform>& parent) {
    GameObject& copy = Cloner().Clone(*original, parent.Get());
    // No activity has been spread yet, so nothing wakes. Objects below keep their own flags and
    // wake with the root when it is activated.
    SceneBuilder::SetActiveSelf(copy, false);
    return copy;
}
