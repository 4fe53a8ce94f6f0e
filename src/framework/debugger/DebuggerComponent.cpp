/*
 * Runs the overlay: input is gathered in Update, and OnGui draws the menu, consumes that input and
 * corrects the scroll position for the next pass. The drawing context lives between passes,
 * because scrolling and raycasts use what the last one recorded. The controller beside it switches
 * the component on and off, and keeps running while the overlay is hidden.
 */
#include "framework/debugger/DebuggerComponent.h"

#include "engine/input/Pointers.h"
#include "engine/os/Platform.h"
#include "engine/os/Preferences.h"
#include "framework/debugger/widgets/ChartWidgets.h"

using namespace Engine;

namespace HVUtils::Debugger {
namespace {

constexpr float ScrollPerNotch = 20;

bool IsMobile() {
    return Platform::Name() == "Android" || Platform::Name() == "iOS";
}

} // namespace

void DebuggerComponent::Describe(TypeBuilder<DebuggerComponent>& type) {
    type.Field("ActionKey", &DebuggerComponent::ActionKey);
    type.Field("CollapseKey", &DebuggerComponent::CollapseKey);
    type.Field("NavigateDown", &DebuggerComponent::NavigateDown);
    type.Field("NavigateUp", &DebuggerComponent::NavigateUp);
    type.Field("ToggleDebugDrawings", &DebuggerComponent::ToggleDebugDrawings);
}

Drawer& DebuggerComponent::Shapes() {
    return _drawer ? *_drawer : _drawer.emplace();
}

// Answers from the areas covered in the last pass, after converting the point to the GUI's
// coordinates. Returning this object claims the press; null lets it through.
Handle<GameObject> DebuggerComponent::Raycast(Vec2 screenPosition) {
    const Vec2 point = Gui::FromScreen(screenPosition);
    for (const Rect& area : _context.Covered)
        if (area.Contains(point))
            return GetGameObject();
    return nullptr;
}

void DebuggerComponent::Awake() {
    // Must exist before the subscription, since captured lines are written to it. It does not echo
    // to the engine's output, because its lines come from the engine's log already.
    _defaultLog = _menu.CreateLogger("Log", DebuggerLogHandler::DefaultHistorySize, false);
    Log::Written().Subscribe({this, &DebuggerComponent::CaptureLogLine});
    StartFrameTimeChart();
    _menu.Display("Debug/Clear path cache", Callback<>(this, [this] { _menu.ClearPathCache(); }));
    _menu.Display("Debug/Toggle debug lines", Callback<>(this, &DebuggerComponent::ToggleDebugLines));
    _menu.Display("Debug/Clear PlayerPrefs", &Preferences::DeleteAll);
}

void DebuggerComponent::OnEnable() {
    Log::Info("[DEBUGGER] ENABLED");
    // Drops the shapes of the previous showing along with their meshes and materials; Shapes makes
    // a new queue when next asked.
    _drawer.reset();
    StartFrameTimeChart();
    Pointers::AddRaycaster(this);
}

void DebuggerComponent::OnDisable() {
    Pointers::RemoveRaycaster(this);
}

void DebuggerComponent::StartFrameTimeChart() {
    const auto chart = MakeRef<Widgets::FpsWidget>();
    _menu.GetOrCreateNode("FPS").Widget = chart;
    _fps = chart;
}

void DebuggerComponent::Update() {
    _fps->Track(Time::Delta());
    ReadKeys();
    ReadScrolling();
}

void DebuggerComponent::ReadKeys() {
    const int step = Input::KeyTyped(NavigateDown) - Input::KeyTyped(NavigateUp);
    _context.CursorIndex += step;
    _cursorMoved |= step != 0;
    // Requests are accumulated, not assigned, so a key press lasts until a pass of OnGui has used
    // it.
    _context.CollapseRequested |= Input::KeyDown(CollapseKey);
    _context.ActionRequested |= Input::KeyDown(ActionKey);
    if (Input::KeyDown(ToggleDebugDrawings))
        ToggleDebugLines();
}

void DebuggerComponent::ReadScrolling() {
    // Over a widget the wheel is left to that widget, such as a log's own scroll view. The upper
    // bound of 0 keeps the first line from moving below the top of the screen.
    if (!_context.MouseCursorIsOverUI && Input::Wheel().y != 0)
        _scroll = std::min(_scroll + Input::Wheel().y * ScrollPerNotch, 0.0f);
    if (const auto touches = Input::Touches(); touches.size() == 2)
        _scroll -= touches.front().Delta.y / Gui::Scale();
}

void DebuggerComponent::LateUpdate() {
    if (!_drawer)
        return;
    // Draws before expiring, so a piece whose time has just run out is still shown once more.
    if (_isDrawingDebugLines)
        _drawer->DrawQueuedMeshes();
    _drawer->ProcessQueue();
}

void DebuggerComponent::OnGui() {
    if (!_context.Style.IsInitialized)
        _context.Style.Initialize(IsMobile());
    _context.Depth = 0;
    _context.Index = 0;
    _context.Y = std::round(_scroll);
    _context.MouseCursorIsOverUI = false;
    _context.Covered.clear();
    // Uses the widest header of the last pass before it is reset. A style column of 200 and a
    // header of 260 give 260, or 240 on a screen that wide.
    _context.Column =
        std::min(std::max(_context.Style.HeaderColumn, _context.WidestHeader), std::round(Gui::ScreenSize().x));
    _context.WidestHeader = 0;

    _menu.Root().Draw(_context);

    _context.ActionRequested = false;
    _context.CollapseRequested = false;
    // The root is always drawn, so there is at least one line. Moving down from the last of 10
    // lines gives 10, which becomes 9.
    _context.CursorIndex = Math::Clamp(_context.CursorIndex, 0, _context.Index - 1);
    KeepMenuInSight();
}

// After a cursor move, the selected line is brought just inside the screen: at 700, with a height
// of 600 and lines of 20, it is clamped to 580 and the menu scrolls by -120. Otherwise one line's
// height of the menu's end is kept in view.
void DebuggerComponent::KeepMenuInSight() {
    const float line = _context.Style.LineHeight;
    if (std::exchange(_cursorMoved, false))
        _scroll += Math::Clamp(_context.CursorY, 0.0f, Gui::ScreenSize().y - line) - _context.CursorY;
    else if (_context.Y < line)
        _scroll += line - _context.Y;
}

void DebuggerController::Describe(TypeBuilder<DebuggerController>& type) {
    type.Field("OpenKey", &DebuggerController::OpenKey);
    type.Field("TouchCountToOpen", &DebuggerController::TouchCountToOpen);
}

void DebuggerController::Awake() {
    _component = GetComponent<DebuggerComponent>();
    _component->SetEnabled(false);
}

void DebuggerController::Update() {
    if (Input::KeyDown(OpenKey))
        Toggle();
    const bool pressed = std::ssize(Input::Touches()) == TouchCountToOpen;
    // Toggles only when the count becomes right, so holding the fingers down does not flip the
    // overlay in every frame.
    if (!std::exchange(_touchesPressed, pressed) && pressed)
        Toggle();
    // A disabled component gets no LateUpdate, so shapes queued while hidden are expired here.
    if (!_component->IsEnabled())
        _component->Shapes().ProcessQueue();
}

} // namespace HVUtils::Debugger
