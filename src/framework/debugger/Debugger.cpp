/*
 * Forwards the public calls to the menu or the shape queue of one overlay, which is found or
 * created on first use. Callers therefore need no set-up and no order of calls.
 */
#include "framework/debugger/Debugger.h"

#include "engine/scene/Scene.h"
#include "framework/debugger/DebuggerComponent.h"

namespace HVUtils::Debugger {
namespace {

struct Overlay {
    Handle<DebuggerComponent> Instance;
};

Handle<DebuggerComponent> Create() {
    const Handle<GameObject> object = GameObject::Create("[DEBUGGER]");
    const Handle<DebuggerComponent> component = object->AddComponent<DebuggerComponent>();
    // Must come second: the controller looks up the debugger component in its Awake and disables
    // it there, which is why a new overlay starts hidden.
    object->AddComponent<DebuggerController>();
    return component;
}

DebugMenu& Menu() {
    return GetOrCreateInstance()->Menu();
}

} // namespace

Handle<DebuggerComponent> GetOrCreateInstance() {
    // Taken by reference, so that a component found or made below is remembered. The scene is
    // searched before creating, so one that is already there is used and not doubled.
    Handle<DebuggerComponent>& instance = PerRun<Overlay>().Instance;
    if (!instance)
        instance = Scene::FindComponent<DebuggerComponent>();
    if (!instance)
        instance = Create();
    return instance;
}

void Display(std::string_view path, Callback<> action) {
    Menu().Display(path, std::move(action));
}

void Display(std::string_view path, std::optional<std::string_view> value) {
    Menu().Display(path, value);
}

void Display(std::string_view path, float value) {
    Menu().Display(path, value);
}

void Display(std::string_view path, Vec2 size, Callback<Rect> drawAction) {
    Menu().Display(path, size, std::move(drawAction));
}

Logger CreateLogger(std::string_view path, int historySize, bool logToVelmor) {
    return Menu().CreateLogger(path, historySize, logToVelmor);
}

Ref<ILineChart> GetChart(std::string_view path, unsigned pointCapacity, Vec2Int size) {
    return Menu().GetChart(path, pointCapacity, size);
}

void DrawCircleSphere(Vec3 pos, float radius, Color color, float duration) {
    GetOrCreateInstance()->Shapes().DrawCircleSphere(pos, radius, color, duration);
}

} // namespace HVUtils::Debugger
