#pragma once

#include "engine/render/Vertex.h"
#include "framework/debugger/CyclePool.h"

namespace HVUtils::Debugger {

inline constexpr Color SeriesColor{1, 0.92156863f, 0.015686275f, 1};

/// Two vertices for each line.
using LineList = std::vector<Engine::Vertex2D>;

void AddLine(LineList& lines, Vec2 from, Vec2 to, Color color);

/// The points of one curve of a chart.
struct ISeries {
    virtual ~ISeries() = default;
    virtual const std::string& Name() const = 0;
    virtual ::Color Color() const = 0;
    virtual Rect GetBounds() const = 0;
    virtual void GlDraw(LineList& lines) const = 0;
};

/// A line through the last points added. It takes no part in a chart's scaling.
class TrackSeries2D : public ISeries {
public:
    explicit TrackSeries2D(int maxPoints) : _buffer(maxPoints) {}

    void AddPoint(Vec2 point) { _buffer.Add(point); }

    const std::string& Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    ::Color Color() const override { return _color; }
    void SetColor(::Color color) { _color = color; }
    Rect GetBounds() const override { return {}; }
    void GlDraw(LineList& lines) const override;

protected:
    CyclePool<Vec2> _buffer;

private:
    std::string _name = "TrackSeries2D";
    ::Color _color = SeriesColor;
};

/// The same line, with the bounds that a chart scales itself to. Points that are not finite are left out of them.
class TrackSeries final : public TrackSeries2D {
public:
    TrackSeries(int capacity, std::string name, ::Color color);

    Rect GetBounds() const override;
};

} // namespace HVUtils::Debugger
