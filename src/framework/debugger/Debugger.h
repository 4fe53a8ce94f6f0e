#pragma once

#include "base/Color.h"
#include "base/Geometry.h"
#include "base/Handle.h"
#include "framework/debugger/ILineChart.h"
#include "framework/debugger/Logger.h"

/// The in-game debugger: a tree of entries at paths such as "Logs/Battle", shown with Q or a six-finger touch. The
/// first call creates it, hidden. Registering something of another kind at a path replaces what was there.
namespace HVUtils::Debugger {

class DebuggerComponent;

/// A button.
void Display(std::string_view path, Callback<> action);

/// Read-outs, cheap enough to set in every frame.
void Display(std::string_view path, std::optional<std::string_view> value);
void Display(std::string_view path, float value);

/// An area that `drawAction` fills through `Engine::Gui`.
void Display(std::string_view path, Vec2 size, Callback<Rect> drawAction);

/// With `logToVelmor`, lines also go to the engine's own output.
Logger CreateLogger(std::string_view path, int historySize = 100, bool logToVelmor = false);

/// The chart at the path, or a new one that takes seconds and labels them as milliseconds.
Ref<ILineChart> GetChart(std::string_view path, unsigned pointCapacity, Vec2Int size = {600, 300});

/// Marks a point of the scene for some seconds. It shows while the overlay does and its debug lines are on.
void DrawCircleSphere(Vec3 pos, float radius, Color color, float duration);

Handle<DebuggerComponent> GetOrCreateInstance();

} // namespace HVUtils::Debugger
