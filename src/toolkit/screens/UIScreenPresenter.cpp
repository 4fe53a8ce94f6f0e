/*
 * Turns the service's show and hide events into scene objects that are switched on and off.
 * GetOrCreate makes an object the first time its screen is needed and keeps it in _instances, so
 * hiding, or disabling the presenter, leaves it ready for the next show. Awake can make some in
 * advance, and OnEnable catches up with what is already visible.
 */
#include "toolkit/screens/UIScreenPresenter.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/debugger/Debugger.h"

namespace ScreenManagement {

void UIScreenPresenter::Describe(TypeBuilder<UIScreenPresenter>& type) {
    type.Field("ScreenService", &UIScreenPresenter::ScreenService).Required();
    type.Field("Preload", &UIScreenPresenter::Preload);
}

void UIScreenPresenter::Awake() {
    _logger = HVUtils::Debugger::CreateLogger("Logs/Screen Presenter");
    if (!Preload)
        return;
    // Reordering is left out here and done once after the loop, since every new object would
    // otherwise sort the whole set again.
    for (const Handle<Screen>& screen : Preload->Items)
        GetOrCreate(screen, false);
    Reorder();
}

void UIScreenPresenter::OnEnable() {
    // Subscribed first, since a screen that wakes may show or hide another.
    ScreenService->ScreenShow.Subscribe({this, &UIScreenPresenter::OnScreenShow});
    ScreenService->ScreenHide.Subscribe({this, &UIScreenPresenter::OnScreenHide});
    // The list is a copy taken before the first screen wakes. If that screen hides a later one,
    // the second look at VisibleScreens keeps the hidden one from being switched on.
    for (const Handle<IScreen>& screen : ScreenService->VisibleScreens())
        if (ScreenService->VisibleScreens().Contains(screen))
            OnScreenShow(screen);
}

void UIScreenPresenter::OnDisable() {
    for (const ScreenInstance& instance : Instances())
        if (instance.SceneObject)
            instance.SceneObject->SetActive(false);
    if (!ScreenService)
        return;
    ScreenService->ScreenShow.Unsubscribe({this, &UIScreenPresenter::OnScreenShow});
    ScreenService->ScreenHide.Unsubscribe({this, &UIScreenPresenter::OnScreenHide});
}

void UIScreenPresenter::OnScreenShow(const Handle<IScreen>& screen) {
    _logger.Info("frame={0} SHOW screen={1}", Time::FrameCount(), screen->Name());
    GetOrCreate(screen, true)->SetActive(true);
}

// A hide for a screen that has no object yet makes one, which simply stays inactive.
void UIScreenPresenter::OnScreenHide(const Handle<IScreen>& screen) {
    _logger.Info("frame={0} HIDE screen={1}", Time::FrameCount(), screen->Name());
    GetOrCreate(screen, true)->SetActive(false);
}

Handle<GameObject> UIScreenPresenter::GetOrCreate(const Handle<IScreen>& screen, bool reorder) {
    if (const ScreenInstance* instance = _instances.Find(screen))
        return instance->SceneObject;

    // Made inactive, so that it wakes in OnScreenShow, once it is recorded and in its place. A
    // screen that shows another while waking then finds itself already in _instances.
    const Handle<GameObject> object = InstantiateInactive(screen->GetTemplate(), GetTransform());
    object->SetName(screen->GetTemplate()->Name());
    const auto rectangle = object->GetComponent<Engine::RectTransform>();
    rectangle->FillParent();
    // A canvas of its own keeps all that the screen draws, whatever the orders within it, in the screen's turn.
    if (!object->GetComponent<Engine::Canvas>())
        object->AddComponent<Engine::Canvas>();
    _instances.Add(screen, {screen->GetOrder(), rectangle, object});
    if (reorder)
        Reorder();
    return object;
}

List<UIScreenPresenter::ScreenInstance> UIScreenPresenter::Instances() const {
    List<ScreenInstance> instances;
    for (const auto& [screen, instance] : _instances)
        instances.push_back(instance);
    return instances;
}

// Sorts a copy, so the map keeps its own order, and the stable sort keeps that order among equals.
// Orders 10, 0, 10 get the sibling indices 1, 0, 2.
void UIScreenPresenter::Reorder() {
    List<ScreenInstance> instances = Instances();
    std::ranges::stable_sort(instances, {}, &ScreenInstance::Order);
    for (int i = 0; i < instances.Count(); ++i)
        instances[i].Transform->SetSiblingIndex(i);
}

} // namespace ScreenManagement
