/*
 * Draws the tree as a column of lines, depth first, and applies the keyboard's requests to the
 * selected line on the way. The shared context carries the position, depth and line count from one
 * line to the next, so lines must be drawn in order. A line handles its input, then draws its
 * header, then its widget if expanded, and moves Y below both. Entries of a nested widget go
 * through the same steps as nodes and count as lines for the cursor.
 */
#include "framework/debugger/DebugNode.h"

#include "engine/os/Preferences.h"

namespace Gui = Engine::Gui;

namespace HVUtils::Debugger {
namespace {

using namespace Widgets;

std::string ExpandedKey(std::string_view name) {
    return Format("DEBUGGER{}", name);
}

/// Returns where the header ends: at the column of headers.
float DrawHeader(DrawingContext& context, const std::string& header, bool& isExpanded, const Engine::GuiStyle& look) {
    const Style& style = context.Style;
    const Rect button{{context.CurrentXOffset(), context.Y}, Vec2(style.LineHeight)};
    Gui::Label(button, {}, style.HeaderStyle); // A button is translucent, and would be lost against the sky.
    if (Gui::Button(button, isExpanded ? "-" : "+")) {
        isExpanded = !isExpanded;
        Engine::Preferences::SetInt(ExpandedKey(header), isExpanded ? 1 : 0);
    }

    // Measured in full even if the label is cut at the column, so that the next pass can widen the
    // column to fit.
    context.WidestHeader = std::max(context.WidestHeader, button.Max().x + Gui::Measure(header, look).x);
    const Vec2 end{std::max(context.Column, button.Max().x), button.Max().y};
    Gui::Label(Rect::FromMinMax({button.Max().x, context.Y}, end), header, look);
    context.Covered.push_back(Rect::FromMinMax(button.Min, end));
    return end.x;
}

/// A widget stands beside its header. In a window too narrow for that it goes below, and shrinks if it still must.
Rect PlaceWidget(const DrawingContext& context, const IWidget& widget, float headerEnd) {
    // With a header ending at 200 and a widget 700 wide, a screen of 800 is too narrow, as 900
    // exceeds it. Below, at an offset of 20, there is room for 780 and the widget keeps its size.
    // On a screen of 600 the room is 580, so it shrinks to that and is asked for its height at
    // that width.
    const Style& style = context.Style;
    const float right = Gui::ScreenSize().x;
    const Vec2 size = widget.GetSize(style);
    if (headerEnd + size.x <= right)
        return {{headerEnd, context.Y}, size};

    const Vec2 below{context.CurrentXOffset(), context.Y + style.LineHeight};
    // Deep nesting can push the offset past the screen's edge; the lower bound keeps the width
    // from going negative.
    const float room = std::max(right - below.x, style.LineHeight);
    return {below, size.x <= room ? size : Vec2(room, widget.GetHeightAt(room, style))};
}

/// Returns where the widget ends.
float DrawWidget(DrawingContext& context, IWidget& widget, float headerEnd) {
    const Rect content = PlaceWidget(context, widget, headerEnd);
    Gui::Label(content, {}, context.Style.ContentStyle);
    widget.Draw(content, context.Style);
    context.Covered.push_back(content);
    if (content.Contains(Gui::PointerPosition()))
        context.MouseCursorIsOverUI = true;
    return content.Max().y;
}

} // namespace

Ref<DebugNode> DebugNode::GetOrCreateChild(std::string_view name) {
    // The look-up inserts a null reference for an unknown name, which is filled in just below, so
    // the map never keeps an empty child.
    Ref<DebugNode>& child = _children[std::string(name)];
    if (!child)
        child = MakeRef<DebugNode>(std::string(name), Engine::Preferences::GetInt(ExpandedKey(name)) == 1);
    return child;
}

void DebugNode::Draw(DrawingContext& context) {
    Draw(context, Name, IsExpanded, Widget, true);
    // Read after the line is drawn, because its button, the collapse key or an action may have
    // changed it.
    if (!IsExpanded)
        return;
    ++context.Depth;
    for (int i = 0; i < _children.Count(); ++i) // An action may add entries.
        _children.begin()[i].second->Draw(context);
    --context.Depth;
}

void DebugNode::Draw(DrawingContext& context, const std::string& header, bool& isExpanded, Ref<IWidget> widget,
                     bool isActualNode) {
    const Style& style = context.Style;
    const Engine::GuiStyle* look = isActualNode ? &style.HeaderStyle : &style.PropertyHeaderStyle;
    // Requests are handled before drawing, so a toggled line already appears in its new state in
    // this pass.
    if (context.Index == context.CursorIndex) {
        look = &style.SelectedHeaderStyle;
        context.CursorY = context.Y;
        if (std::exchange(context.CollapseRequested, false))
            isExpanded = !isExpanded;
        if (const auto action = widget.As<IActionWidget>(); action && context.ActionRequested)
            action->DoAction();
    }

    const float headerEnd = DrawHeader(context, header, isExpanded, *look);
    const float lineEnd = context.Y + style.LineHeight;
    context.Y = widget && isExpanded ? std::max(lineEnd, DrawWidget(context, *widget, headerEnd)) : lineEnd;
    ++context.Index;

    if (const auto nested = widget.As<INestedWidget>(); nested && isExpanded)
        DrawNestedEntries(context, *nested);
}

void DebugNode::DrawNestedEntries(DrawingContext& context, INestedWidget& widget) {
    ++context.Depth;
    int index = 0;
    widget.ForEachEntry([&](const std::string& name, const Ref<IWidget>& child) {
        // The flag lives in the widget under the entry's position, so it is copied out, offered to
        // the line to change, and written back before the index moves on.
        bool isExpanded = widget.GetExpanded(index);
        Draw(context, name, isExpanded, child, false);
        widget.SetExpanded(index++, isExpanded);
    });
    --context.Depth;
}

} // namespace HVUtils::Debugger
