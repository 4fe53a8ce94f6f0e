#pragma once

#include "engine/scene/GameObject.h"

/// Assembles hierarchies without waking them. For the loader and for instantiation; game code has no use for it.
class SceneBuilder {
public:
    /// An object without a parent is a template if `isTemplate`, and otherwise a root of the scene.
    static GameObject& CreateObject(std::string name, Transform* parent, const TypeInfo& transformType,
                                    bool isTemplate);
    static Component& CreateComponent(GameObject& object, const TypeInfo& type);
    static void SetActiveSelf(GameObject& object, bool active) { object._activeSelf = active; }
    static void Wake(GameObject& object) { object.RefreshActivity(); }

    static List<Handle<GameObject>>& Roots();
    static void AddRoot(GameObject& object);
    static void RemoveRoot(GameObject& object);
};
