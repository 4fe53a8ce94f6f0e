#pragma once

#include "framework/debugger/CyclePool.h"
#include "framework/debugger/Logger.h"
#include "framework/debugger/widgets/IWidget.h"

namespace HVUtils::Debugger {

/// The view of one log category: its last messages, newest first, each with the number of its frame.
class DebuggerLogHandler final : public Widgets::IWidget, public ILogHandler {
public:
    static constexpr float WidgetWidth = 700;
    static constexpr int DefaultHistorySize = 100;

    struct UILogMessage {
        int Frame = 0;
        std::string Text;
        /// The height of its row, once that has been measured.
        std::optional<float> Height;
    };

    explicit DebuggerLogHandler(int historySize = DefaultHistorySize, int rows = 20)
        : _messages(historySize), _rows(rows) {}

    const CyclePool<UILogMessage>& Messages() const { return _messages; }

    void Log(std::string_view message);
    void LogFormat(const LogEntry& entry) override { Log(entry.Message); }

    Vec2 GetSize(const Style& style) const override;
    void Draw(const Rect& rect, const Style& style) override;

private:
    /// Returns the height of all rows together.
    float MeasureRows(Vec2 line, const Style& style);

    CyclePool<UILogMessage> _messages;
    int _rows;
    Vec2 _scrollPosition{0};
    /// The size of a line of text for which the rows were measured.
    Vec2 _measuredFor{0};
};

} // namespace HVUtils::Debugger
