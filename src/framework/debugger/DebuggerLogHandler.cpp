/*
 * Keeps recent messages in a ring and draws them as a scrolling table of frame number and text.
 * Logging only fills a record; row heights are measured at the next draw and kept until the text
 * or the layout changes. Drawing measures first, since the scroll view needs the total height and
 * the rows need their own.
 */
#include "framework/debugger/DebuggerLogHandler.h"

#include "engine/scene/Time.h"
#include "framework/debugger/Style.h"

namespace Gui = Engine::Gui;

namespace HVUtils::Debugger {
namespace {

constexpr float ScrollbarWidth = 14;
constexpr float MinRowHeight = 20;
constexpr float MinFrameColumn = 40;

} // namespace

void DebuggerLogHandler::Log(std::string_view message) {
    UILogMessage& record = _messages.GetOrCreate();
    record.Frame = Time::FrameCount();
    record.Text = message;
    // The record may be a recycled one, still holding the height of its old text.
    record.Height.reset();
}

Vec2 DebuggerLogHandler::GetSize(const Style& style) const {
    return {WidgetWidth, style.LineHeight * static_cast<float>(_rows)};
}

void DebuggerLogHandler::Draw(const Rect& rect, const Style& style) {
    // Frame numbers grow, so the newest is taken as the widest and sets the column for the rest.
    const int newestFrame = _messages.Length() > 0 ? _messages.GetByIndexStartFromNewest(0).Frame : 0;
    const Vec2 frameSize = Gui::Measure(ToText(newestFrame), style.LogLineStyle);
    const float frameWidth = std::max(MinFrameColumn, frameSize.x);
    const float textWidth = rect.Size.x - ScrollbarWidth - frameWidth;
    const float totalHeight = MeasureRows({textWidth, frameSize.y}, style);

    _scrollPosition = Gui::BeginScrollView(rect, _scrollPosition, {frameWidth + textWidth, totalHeight});
    float y = 0;
    // Only rows in view are drawn. With rows of 20, a scroll of 50 and a view of 100, the loop
    // skips two rows, draws those from 40 to 140, and stops at 160.
    for (int i = 0; i < _messages.Length() && y < _scrollPosition.y + rect.Size.y; ++i) {
        const UILogMessage& message = _messages.GetByIndexStartFromNewest(i);
        const Engine::GuiStyle& rowStyle = i % 2 == 0 ? style.LogLineStyle : style.LogLineStyleAlt;
        const float height = *message.Height;
        if (y + height > _scrollPosition.y) {
            Gui::Label({{0, y}, {frameWidth, height}}, ToText(message.Frame), rowStyle);
            Gui::Label({{frameWidth, y}, {textWidth, height}}, message.Text, rowStyle);
        }
        y += height;
    }
    Gui::EndScrollView();
}

float DebuggerLogHandler::MeasureRows(Vec2 line, const Style& style) {
    // The new size is stored as it is compared. A wider frame column narrows the text and may wrap
    // it differently, so every row is then measured again.
    const bool resized = std::exchange(_measuredFor, line) != line;
    float total = 0;
    for (int i = 0; i < _messages.Length(); ++i) {
        UILogMessage& message = _messages.GetByIndexStartFromNewest(i);
        if (resized || !message.Height)
            message.Height = std::max(MinRowHeight, Gui::Measure(message.Text, style.LogLineStyle, line.x).y);
        total += *message.Height;
    }
    return total;
}

} // namespace HVUtils::Debugger
