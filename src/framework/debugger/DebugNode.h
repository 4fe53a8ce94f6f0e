#pragma once

#include "base/OrderedMap.h"
#include "framework/debugger/Style.h"
#include "framework/debugger/widgets/IWidget.h"

namespace HVUtils::Debugger {

/// The state of one pass over the menu, and what is left of it for the next frame's input.
struct DrawingContext {
    float CurrentXOffset() const { return Style.LeftOffset + Style.Padding * static_cast<float>(Depth); }

    /// Set by the keys, for the selected line.
    bool ActionRequested = false;
    bool CollapseRequested = false;

    /// The selected line, and how many lines have been drawn.
    int CursorIndex = 0;
    int Index = 0;
    int Depth = 0;

    /// The top of the next line, and that of the selected one.
    float Y = 0;
    float CursorY = 0;

    /// The pointer is inside a widget's box.
    bool MouseCursorIsOverUI = false;
    /// Where the menu hides the game.
    List<Rect> Covered;
    /// Where headers end and widgets begin: the style's column, or further for the widest header of the last pass,
    /// so that every header fits on the panel and the panel keeps one edge.
    float Column = 0;
    float WidestHeader = 0;

    Debugger::Style Style;
};

/// An entry of the debug menu. Children keep the order in which they were made, and are never removed.
class DebugNode {
public:
    explicit DebugNode(std::string name, bool isExpanded) : Name(std::move(name)), IsExpanded(isExpanded) {}

    /// A new child starts as the last entry of its name was left.
    Ref<DebugNode> GetOrCreateChild(std::string_view name);
    const OrderedMap<std::string, Ref<DebugNode>>& Children() const { return _children; }

    /// The widget if it is a `T`; otherwise a new `T` takes its place.
    template <class T, class... Args>
    Ref<T> GetOrCreateWidget(Args&&... args) {
        if (!Widget.As<T>())
            Widget = MakeRef<T>(std::forward<Args>(args)...);
        return Widget.As<T>();
    }

    void Draw(DrawingContext& context);

    const std::string Name;
    bool IsExpanded;
    Ref<Widgets::IWidget> Widget;

private:
    /// One line, of a node or of a nested widget's entry. The widget is held, since its action may replace it.
    static void Draw(DrawingContext& context, const std::string& header, bool& isExpanded, Ref<Widgets::IWidget> widget,
                     bool isActualNode);
    static void DrawNestedEntries(DrawingContext& context, Widgets::INestedWidget& widget);

    OrderedMap<std::string, Ref<DebugNode>> _children;
};

} // namespace HVUtils::Debugger
