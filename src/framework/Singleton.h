#pragma once

#include "engine/Core.h"
#include "engine/scene/Scene.h"

namespace HVUtils {

/// Base of a component `T` of which the scene is expected to hold one. It never creates that one. An override of
/// `Awake` or `OnDestroy` calls the version here first.
template <class T>
class Singleton : public Component {
public:
    /// Empty, with a warning, when the scene has none.
    static Handle<T> Instance() {
        Handle<T>& instance = Registered();
        if (instance)
            return instance;
        instance = Scene::FindComponent<T>();
        if (!instance)
            Log::Warning("An instance of {0} is needed in the scene, but there is none.", FullTypeName(typeid(T)));
        return instance;
    }

protected:
    void Awake() override { Registered() = static_cast<T*>(this); }
    void OnDestroy() override { Registered() = nullptr; }

private:
    struct Registration {
        Handle<T> Instance;
    };

    static Handle<T>& Registered() { return PerRun<Registration>().Instance; }
};

} // namespace HVUtils
