/*
 * Builds the menu's tree and turns a path into the node that should show a value. A call finds its
 * node through the path cache, or by walking the tree from the root, and then asks that node for a
 * widget of the kind it needs. The value goes into that widget, so repeated calls for one path
 * update one line. The drawing call that takes a size makes a new widget every time instead.
 */
#include "framework/debugger/DebugMenu.h"

#include "base/LogEcho.h"
#include "base/Strings.h"
#include "engine/render/Texture.h"
#include "framework/debugger/widgets/ChartWidgets.h"

namespace HVUtils::Debugger {
namespace {

using namespace Widgets;

/// The engine's own output, without the listeners of its log.
struct VelmorLogHandler final : ILogHandler {
    void LogFormat(const LogEntry& entry) override { Log::Echo(entry); }
};

} // namespace

DebugMenu::DebugMenu() {
    _root->Widget = MakeRef<StringWidget>("F4 - Expand/Collapse, PageUp/PageDown - Navigation, F5 - Activate");
}

DebugNode& DebugMenu::GetOrCreateNode(std::string_view path) {
    _cacheKey = path;
    // The cache holds a second reference to a node that the tree keeps anyway, so clearing it
    // costs a new walk and loses no entry.
    return *_pathCache.Get(_cacheKey,
                           [this](const std::string& key) { return Walk(Strings::Split(key, PathSeparator)); });
}

// An empty span gives the root itself. The segments may be views into the caller's string, since a
// child copies its name.
Ref<DebugNode> DebugMenu::Walk(std::span<const std::string_view> segments) const {
    Ref<DebugNode> node = _root;
    for (const std::string_view segment : segments)
        node = node->GetOrCreateChild(segment);
    return node;
}

void DebugMenu::Display(std::string_view path, Callback<> action, std::string_view buttonLabel) {
    // The null action is a placeholder: SetAction follows for a new button and a kept one alike.
    GetOrCreateNode(path).GetOrCreateWidget<ActionWidget>(nullptr, buttonLabel)->SetAction(std::move(action));
}

void DebugMenu::Display(std::string_view path, std::optional<std::string_view> value) {
    GetOrCreateNode(path).GetOrCreateWidget<StringWidget>()->SetText(value);
}

void DebugMenu::Display(std::string_view path, float value) {
    Display(path, ToText(value));
}

void DebugMenu::Display(std::string_view path, const Handle<Engine::Texture>& texture) {
    GetOrCreateNode(path).GetOrCreateWidget<TextureWidget>()->SetValue(texture);
}

void DebugMenu::Display(std::string_view path, Vec2 size, Callback<Rect> drawAction) {
    GetOrCreateNode(path).Widget = MakeRef<CustomUIWidget>(size, std::move(drawAction));
}

void DebugMenu::DisplayFullPath(std::string_view value, std::span<const std::string_view> path) {
    // Goes round the cache and the splitting, so a segment "a/b" stays one node.
    Walk(path)->GetOrCreateWidget<StringWidget>()->SetText(value);
}

Ref<DebuggerLogHandler> DebugMenu::GetOrCreateLogHandler(std::string_view path, int historySize) {
    return GetOrCreateNode(path).GetOrCreateWidget<DebuggerLogHandler>(historySize);
}

Logger DebugMenu::CreateLogger(std::string_view path, int historySize, bool logToVelmor) {
    const Ref<ILogHandler> view = GetOrCreateLogHandler(path, historySize);
    return Logger(logToVelmor ? MakeRef<CombinedLogHandler>(MakeRef<VelmorLogHandler>(), view) : view);
}

Ref<ILineChart> DebugMenu::GetChart(std::string_view path, unsigned capacity, Vec2Int size) {
    DebugNode& node = GetOrCreateNode(path);
    // A chart found here keeps its own capacity and size; the arguments matter only for a new one.
    if (const auto chart = node.Widget.As<ILineChart>())
        return chart;
    return node.GetOrCreateWidget<FpsWidget>(Math::Saturate<int>(capacity), size);
}

void DebugMenu::Track(std::string_view path, float value) {
    GetOrCreateNode(path).GetOrCreateWidget<ChartWidget>()->Track(value);
}

} // namespace HVUtils::Debugger
