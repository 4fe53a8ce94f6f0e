/*
 * Turns the points of a series into pairs of vertices for a line list, and measures the box around
 * the finite ones.
 */
#include "framework/debugger/Series.h"

namespace HVUtils::Debugger {
namespace {

bool IsFinite(Vec2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

} // namespace

void AddLine(LineList& lines, Vec2 from, Vec2 to, Color color) {
    // A segment with a NaN or infinite end is dropped whole, so the vertices stay in pairs and the
    // curve shows a gap.
    if (!IsFinite(from) || !IsFinite(to))
        return;
    lines.push_back({from, {}, color});
    lines.push_back({to, {}, color});
}

void TrackSeries2D::GlDraw(LineList& lines) const {
    for (int i = 1; i < _buffer.Length(); ++i)
        AddLine(lines, _buffer.GetByIndexStartFromOldest(i - 1), _buffer.GetByIndexStartFromOldest(i), _color);
}

TrackSeries::TrackSeries(int capacity, std::string name, ::Color color) : TrackSeries2D(capacity) {
    SetName(std::move(name));
    SetColor(color);
}

Rect TrackSeries::GetBounds() const {
    Vec2 min(std::numeric_limits<float>::infinity());
    Vec2 max = -min;
    for (const Vec2 point : _buffer) {
        if (IsFinite(point)) {
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    }
    // Without a finite point `min` is still infinite, which selects the default Rect.
    return IsFinite(min) ? Rect::FromMinMax(min, max) : Rect{};
}

} // namespace HVUtils::Debugger
