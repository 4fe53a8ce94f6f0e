#pragma once

#include "base/Log.h"
#include "engine/scene/GameObject.h"

/// Calls a method of an interface on each running component of the object that implements it. What a component throws
/// is logged with it. A handler may deactivate or destroy the object.
template <class Interface, class... Parameters, class... Args>
void Notify(const Handle<GameObject> object, void (Interface::*method)(Parameters...), const Args&... args) {
    for (int i = 0; object && i < object->ComponentCount(); ++i) {
        Component& component = object->ComponentAt(i);
        auto* handler = dynamic_cast<Interface*>(&component);
        if (handler && component.IsActiveAndEnabled())
            Log::Guard(&component, [&] { (handler->*method)(args...); });
    }
}
