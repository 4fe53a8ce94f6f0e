/*
 * Goes through the assets once and collects each that is a game object, then the game objects held
 * in its fields. An entry that a field also refers to appears once, where it was first met.
 */
#include "support/Templates.h"

#include "engine/assets/Assets.h"

#include <set>

List<Handle<GameObject>> Templates() {
    std::set<const GameObject*> seen;
    List<Handle<GameObject>> templates;
    const auto add = [&](const Handle<GameObject>& root) {
        if (root && seen.insert(root.Get()).second)
            templates.push_back(root);
    };
    for (const Handle<Object>& asset : Assets::ObjectsIn("")) {
        add(asset.As<GameObject>());
        // The cast gives the address of the complete object, whichever base the handle points to.
        for (const BoundField& field : asset->Type().BindFields(dynamic_cast<void*>(asset.Get())))
            if (const Handle<GameObject>* object = field.As<Handle<GameObject>>())
                add(*object);
    }
    return templates;
}
