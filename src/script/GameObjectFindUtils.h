#pragma once

#include "base/Log.h"
#include "base/Quote.h"
#include "engine/scene/Scene.h"

/// Look-ups of an active scene object by name, for a host's actions. What is not found gives a warning and nothing.
namespace HVUtils::Scripting::GameObjectFindUtils {

inline Handle<GameObject> TryFindObjectByName(std::string_view name) {
    const Handle<GameObject> object = Scene::Find(name);
    if (!object)
        Log::Warning("Object not found: {}", Excerpt(name));
    return object;
}

template <class T>
Handle<T> TryGetObjectByNameWithComponent(std::string_view name) {
    const Handle<GameObject> object = TryFindObjectByName(name);
    const Handle<T> component = object ? object->GetComponent<T>() : nullptr;
    if (object && !component)
        Log::Warning("Object {0} does not have a component {1}", object->Name(), FullTypeName(typeid(T)));
    return component;
}

} // namespace HVUtils::Scripting::GameObjectFindUtils
