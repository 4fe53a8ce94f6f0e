#pragma once

#include "engine/Core.h"
#include "engine/input/Input.h"
#include "engine/input/Raycaster.h"
#include "framework/debugger/DebugMenu.h"
#include "framework/debugger/Drawer.h"

namespace HVUtils::Debugger {

/// The overlay, shown while this component is enabled. Hidden, it still takes entries, log lines and samples.
class DebuggerComponent final : public Component, public Engine::IRaycaster {
public:
    static void Describe(TypeBuilder<DebuggerComponent>& type);

    DebugMenu& Menu() { return _menu; }

    /// The queue of 3-D shapes. Each showing starts a new one.
    Drawer& Shapes();

    /// The menu as it was last drawn.
    const DrawingContext& Context() const { return _context; }

    /// Keeps a press on the menu from reaching the game below it.
    Handle<GameObject> Raycast(Vec2 screenPosition) override;
    int RaycastOrder() const override { return std::numeric_limits<int>::max(); }

    Engine::Key ActionKey = Engine::Key::F5;
    Engine::Key CollapseKey = Engine::Key::F4;
    Engine::Key NavigateDown = Engine::Key::PageDown;
    Engine::Key NavigateUp = Engine::Key::PageUp;
    Engine::Key ToggleDebugDrawings = Engine::Key::F6;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void OnGui() override;

    void CaptureLogLine(const LogEntry& entry) { _defaultLog.Write(entry.Level, entry.Message); }
    void ToggleDebugLines() { _isDrawingDebugLines = !_isDrawingDebugLines; }
    void StartFrameTimeChart();
    void ReadKeys();
    void ReadScrolling();
    void KeepMenuInSight();

    DebugMenu _menu;
    DrawingContext _context;
    Logger _defaultLog;
    std::optional<Drawer> _drawer;
    Ref<ILineChart> _fps;
    bool _isDrawingDebugLines = false;
    bool _cursorMoved = false;
    /// Where the menu's first line stands.
    float _scroll = 0;
};

/// Shows and hides the overlay beside it, at a key or a touch with many fingers.
class DebuggerController final : public Component {
public:
    static void Describe(TypeBuilder<DebuggerController>& type);

    Engine::Key OpenKey = Engine::Key::Q;
    int TouchCountToOpen = 6;

private:
    void Awake() override;
    void Update() override;
    void Toggle() { _component->SetEnabled(!_component->IsEnabled()); }

    Handle<DebuggerComponent> _component;
    bool _touchesPressed = false;
};

} // namespace HVUtils::Debugger
