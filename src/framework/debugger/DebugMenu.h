#pragma once

#include "framework/debugger/Cache.h"
#include "framework/debugger/DebugNode.h"
#include "framework/debugger/DebuggerLogHandler.h"
#include "framework/debugger/ILineChart.h"
#include "framework/debugger/widgets/ValueWidgets.h"

#include <span>

namespace HVUtils::Debugger {

/// The tree of entries, addressed by path. An entry keeps its widget when it is given another value of the same kind.
class DebugMenu {
public:
    static constexpr char PathSeparator = '/';

    DebugMenu();

    DebugNode& Root() const { return *_root; }

    /// Empty segments count: "a//b" has three.
    DebugNode& GetOrCreateNode(std::string_view path);
    void ClearPathCache() { _pathCache.Clear(); }

    /// A button that is already there keeps its caption.
    void Display(std::string_view path, Callback<> action,
                 std::string_view buttonLabel = Widgets::ActionWidget::DefaultCaption);
    void Display(std::string_view path, std::optional<std::string_view> value);
    void Display(std::string_view path, float value);
    void Display(std::string_view path, const Handle<Engine::Texture>& texture);
    void Display(std::string_view path, Vec2 size, Callback<Rect> drawAction);

    /// For names that may contain the separator.
    void DisplayFullPath(std::string_view value, std::span<const std::string_view> path);

    /// A view that is already there keeps its history size.
    Ref<DebuggerLogHandler> GetOrCreateLogHandler(std::string_view path,
                                                  int historySize = DebuggerLogHandler::DefaultHistorySize);
    Logger CreateLogger(std::string_view path, int historySize, bool logToVelmor);
    void Log(std::string_view path, std::string_view message) { GetOrCreateLogHandler(path)->Log(message); }

    /// The chart of either kind that is already there, or a new frame-time chart.
    Ref<ILineChart> GetChart(std::string_view path, unsigned capacity, Vec2Int size);

    /// Appends to a plain line chart.
    void Track(std::string_view path, float value);

private:
    Ref<DebugNode> Walk(std::span<const std::string_view> segments) const;

    Ref<DebugNode> _root = MakeRef<DebugNode>("Debug", true);
    Cache<std::string, Ref<DebugNode>> _pathCache;
    /// Reused, so that a look-up in every frame allocates nothing.
    std::string _cacheKey;
};

} // namespace HVUtils::Debugger
