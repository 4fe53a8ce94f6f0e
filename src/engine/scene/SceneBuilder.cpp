/*
 * Makes objects and components, links them and keeps the list of scene roots. Nothing here
 * refreshes activity, so the caller must do so once the hierarchy is ready.
 */
#include "engine/scene/SceneBuilder.h"

#include "base/PerRun.h"
#include "engine/scene/ObjectStore.h"

namespace {

struct SceneRoots {
    List<Handle<GameObject>> Objects;
};

} // namespace

GameObject& SceneBuilder::CreateObject(std::string name, Transform* parent, const TypeInfo& transformType,
                                       bool isTemplate) {
    GameObject& object = ObjectStore::Instance().Adopt(std::make_unique<GameObject>(), TypeOf<GameObject>());
    object._name = std::move(name);
    // A parent overrides isTemplate, so only a topmost object carries the flag.
    object._isTemplateRoot = isTemplate && !parent;
    // The transform is made before anything else, which makes it component 0, and AttachTo needs
    // it linked to its object.
    object._transform = &dynamic_cast<Transform&>(CreateComponent(object, transformType));
    object._transform->AttachTo(parent);
    return object;
}

Component& SceneBuilder::CreateComponent(GameObject& object, const TypeInfo& type) {
    // This check is what makes the static_cast below valid.
    if (!type.Create || !type.Is(TypeOf<Component>()))
        throw ArgumentError(Format("{} is not a component that can be made", type.Name));
    auto& component = static_cast<Component&>(ObjectStore::Instance().Adopt(type.Create(), type));
    component._gameObject = &object;
    object._components.push_back(&component);
    return component;
}

List<Handle<GameObject>>& SceneBuilder::Roots() {
    return PerRun<SceneRoots>().Objects;
}

void SceneBuilder::AddRoot(GameObject& object) {
    // Template roots stay out of the list, so scene searches do not meet them.
    if (!object._isTemplateRoot)
        Roots().emplace_back(object);
}

void SceneBuilder::RemoveRoot(GameObject& object) {
    Roots().Remove(object);
}
