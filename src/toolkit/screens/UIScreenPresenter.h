#pragma once

#include "toolkit/screens/ScreenService.h"

namespace Engine {
class RectTransform;
}

namespace ScreenManagement {

/// Makes each screen's object once, as a child of its own, and keeps those active that the service shows.
class UIScreenPresenter final : public Component {
public:
    static void Describe(TypeBuilder<UIScreenPresenter>& type);

    Handle<ScreenManagement::ScreenService> ScreenService;
    /// Screens to make at the start rather than when they are first shown. May be unset.
    Handle<ScreenCollectionData> Preload;

private:
    struct ScreenInstance {
        int Order = 0;
        Handle<Engine::RectTransform> Transform;
        Handle<GameObject> SceneObject;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnScreenShow(const Handle<IScreen>& screen);
    void OnScreenHide(const Handle<IScreen>& screen);
    Handle<GameObject> GetOrCreate(const Handle<IScreen>& screen, bool reorder);
    List<ScreenInstance> Instances() const;
    void Reorder();

    OrderedMap<Handle<IScreen>, ScreenInstance> _instances;
    HVUtils::Debugger::Logger _logger;
};

} // namespace ScreenManagement
