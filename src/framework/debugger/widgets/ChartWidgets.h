#pragma once

#include "framework/debugger/ILineChart.h"
#include "framework/debugger/Series.h"
#include "framework/debugger/widgets/IWidget.h"

namespace Engine {
class RenderTexture;
}

namespace HVUtils::Debugger::Widgets {

/// Plots the last samples against their numbers, on a decimal grid. It renders only when it is drawn with new samples.
class BaseChartWidget : public IWidget, public ILineChart {
public:
    /// The margin around the data, as a fraction of its range.
    static constexpr float TickPadding = 0.05f;

    /// A labelled grid line.
    struct TickPosition {
        float Value;
        /// From 0 at the left or bottom edge to 1.
        float AxisPosition;
    };

    /// What a render draws, in the data's coordinates.
    struct Plot {
        Rect View;
        LineList Lines;
        List<TickPosition> XTicks;
        List<TickPosition> YTicks;
    };

    ~BaseChartWidget() override;

    void Track(float value) override;
    Vec2 GetSize(const Style&) const override { return _size; }
    float GetHeightAt(float width, const Style&) const override;
    void Draw(const Rect& rect, const Style& style) override;

    /// Lays out the samples as they stand.
    const Plot& UpdatePlot();

    /// The label of a tick of the vertical axis.
    virtual std::string LabelText(float value) const = 0;

    Color AxisColor{0.5f, 0.5f, 0.5f, 0.5f};
    Color BackgroundColor = Color::Clear;
    /// One unit is as long on both axes.
    bool FixedScaleRatio = false;

protected:
    struct Grid {
        double MajorStep;
        double MinorStep;
        /// What the minor lines keep of the axis colour.
        float MinorStrength;
    };

    BaseChartWidget(int capacity, Vec2Int size, std::string seriesName, float minRange);

    virtual Grid GridFor(float range) const = 0;

private:
    Rect ViewOfSeries() const;
    void PlotGrid(int axis, List<TickPosition>& ticks);
    void Render(Vec2Int pixels);
    void DrawLabels(const Rect& rect, const Style& style) const;

    TrackSeries _series;
    Vec2Int _size;
    float _minRange;
    Plot _plot;
    Handle<Engine::RenderTexture> _target;
    bool _isDirty = false;
    float _x = 0;
};

class ChartWidget final : public BaseChartWidget {
public:
    explicit ChartWidget(int capacity = 300, Vec2Int size = {512, 256});

    std::string LabelText(float value) const override { return ToText(value); }

private:
    Grid GridFor(float range) const override;
};

/// A chart of durations: it takes seconds and labels them in milliseconds.
class FpsWidget final : public BaseChartWidget {
public:
    explicit FpsWidget(int capacity = 512, Vec2Int size = {1024, 512});

    static double TickInterval(float range, int level);
    std::string LabelText(float value) const override { return Format("{0:.0f} ms", value * 1000); }

private:
    Grid GridFor(float range) const override;
};

} // namespace HVUtils::Debugger::Widgets
