/*
 * Collects samples in a series and shows them as a rendered texture with text labels on top. Track
 * only stores a sample and marks the chart dirty; Draw renders again when that mark is set or
 * there is no texture, and otherwise reuses the last one. A render first rebuilds the plot in data
 * coordinates, and the labels are then placed from the ticks of that same plot. The derived charts
 * supply the grid steps and the text of the vertical labels.
 */
#include "framework/debugger/widgets/ChartWidgets.h"

#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "framework/debugger/Style.h"

namespace Gui = Engine::Gui;

namespace HVUtils::Debugger::Widgets {
namespace {

/// The finest grid has a hundred lines.
constexpr int MaxGridLines = 128;

/// Visits the multiples of `step` between `low` and `high`; none when there is no usable step.
void ForEachMultiple(double step, double low, double high, FunctionRef<void(float)> visit) {
    // A range of 0 has a logarithm of minus infinity and so a step of 0, and a NaN range gives a
    // NaN step; both stop here.
    if (!std::isfinite(step) || step <= 0)
        return;
    // Starts strictly above `low`: for a step of 10 between 20 and 60 the visits are 30, 40 and
    // 50, so no line falls on an edge.
    const double first = std::floor(low / step) + 1;
    for (int i = 0; i < MaxGridLines && (first + i) * step < high; ++i)
        visit(static_cast<float>((first + i) * step));
}

} // namespace

BaseChartWidget::BaseChartWidget(int capacity, Vec2Int size, std::string seriesName, float minRange)
    : _series(capacity, std::move(seriesName), SeriesColor), _size(size), _minRange(minRange) {}

BaseChartWidget::~BaseChartWidget() {
    Destroy(_target);
}

void BaseChartWidget::Track(float value) {
    _isDirty = true;
    _series.AddPoint({_x++, value});
}

float BaseChartWidget::GetHeightAt(float width, const Style&) const {
    // Keeps the proportions of the preferred size: 512 by 256 at a width of 300 gives 150.
    return std::round(static_cast<float>(_size.y) * width / static_cast<float>(_size.x));
}

void BaseChartWidget::Draw(const Rect& rect, const Style& style) {
    // The texture matches the pixels that it covers: stretching would smear its thin lines.
    const float scale = Gui::Scale();
    const Vec2Int pixels = glm::max(Vec2Int(glm::round(rect.Size * scale)), Vec2Int(1));
    if (_target && _target->Descriptor().Size != pixels)
        Destroy(_target);
    if (_isDirty || !_target)
        Render(pixels);
    // Snaps the corner to whole pixels: at a scale of 1.5, a left edge of 10.5 is pixel 15.75,
    // which rounds to 16 and is drawn at about 10.67.
    Gui::DrawTexture({glm::round(rect.Min * scale) / scale, Vec2(pixels) / scale}, _target);
    DrawLabels(rect, style);
}

const BaseChartWidget::Plot& BaseChartWidget::UpdatePlot() {
    // The view must be set before the grid, which takes its range and line ends from it.
    _plot.View = ViewOfSeries();
    _plot.Lines.clear();
    PlotGrid(1, _plot.YTicks);
    PlotGrid(0, _plot.XTicks);
    _series.GlDraw(_plot.Lines);
    return _plot;
}

Rect BaseChartWidget::ViewOfSeries() const {
    const Rect bounds = _series.GetBounds();
    // A flat curve has no height of its own, so the minimum range stands in for it. The margin
    // below is added on both sides: a size of 100 becomes 110.
    Vec2 size = glm::max(bounds.Size, Vec2(_minRange));
    if (FixedScaleRatio)
        size = Vec2(std::max(size.x, size.y));
    size *= 1 + 2 * TickPadding;
    return {bounds.Center() - size / 2.0f, size};
}

// `axis` is the coordinate that a line holds constant: 1 makes horizontal lines for the y ticks, 0
// vertical ones for the x ticks.
void BaseChartWidget::PlotGrid(int axis, List<TickPosition>& ticks) {
    const float low = _plot.View.Min[axis];
    const float range = _plot.View.Size[axis];
    const auto addLine = [&](float value, Color color) {
        Vec2 from = _plot.View.Min;
        Vec2 to = _plot.View.Max();
        from[axis] = to[axis] = value;
        AddLine(_plot.Lines, from, to, color);
    };

    const Grid grid = GridFor(range);
    ticks.clear();
    ForEachMultiple(grid.MajorStep, low, low + range, [&](float value) {
        addLine(value, AxisColor);
        ticks.push_back({value, (value - low) / range});
    });
    ForEachMultiple(grid.MinorStep, low, low + range,
                    [&](float value) { addLine(value, AxisColor * grid.MinorStrength); });
}

void BaseChartWidget::Render(Vec2Int pixels) {
    if (!_target)
        _target = Engine::RenderTexture::Create({.Size = pixels, .DepthBits = 0});
    UpdatePlot();
    Engine::Graphics::DrawLines(*_target, BackgroundColor, _plot.View, _plot.Lines);
    _isDirty = false;
}

void BaseChartWidget::DrawLabels(const Rect& rect, const Style& style) const {
    // A label is left out where it would run over the one before it, or out of the chart.
    Rect previous;
    const auto label = [&](Vec2 position, const std::string& text) {
        const Rect box{glm::round(position), Gui::Measure(text, style.LabelStyle)};
        if (box.Overlaps(previous) || box.Max().x > rect.Max().x || box.Max().y > rect.Max().y)
            return;
        Gui::Label(box, text, style.LabelStyle);
        previous = box;
    };

    const Vec2 labelSize = Gui::Measure("12312312", style.LabelStyle);
    for (const TickPosition& tick : _plot.XTicks)
        label(rect.Min + Vec2(tick.AxisPosition * rect.Size.x, 0), ToText(tick.Value));
    for (const TickPosition& tick : _plot.YTicks) {
        // Tick positions count from the bottom and the GUI's from the top, hence the flip. Half a
        // text height centres the label on its line.
        const float top = (1 - tick.AxisPosition) * rect.Size.y - labelSize.y / 2;
        if (top > labelSize.y / 2)
            label(rect.Min + Vec2(0, top), LabelText(tick.Value));
    }
}

ChartWidget::ChartWidget(int capacity, Vec2Int size) : BaseChartWidget(capacity, size, "Default", 0) {
    BackgroundColor = {0, 0, 0.2f, 0};
    FixedScaleRatio = true;
}

BaseChartWidget::Grid ChartWidget::GridFor(float range) const {
    // The minor lines fade as the range nears the next power of ten.
    const double magnitude = std::log10(range);
    const auto fade = static_cast<float>(std::ceil(magnitude) - magnitude);
    // A range of 50 has a magnitude of about 1.7: major lines every 10, minor ones every 1, at a
    // strength of 0.3 squared, or 0.09. At exactly 100 both steps are 10 and the strength is 0.
    return {std::pow(10.0, std::ceil(magnitude) - 1), std::pow(10.0, std::floor(magnitude) - 1), fade * fade};
}

FpsWidget::FpsWidget(int capacity, Vec2Int size) : BaseChartWidget(capacity, size, "FPS", 0.01f) {}

double FpsWidget::TickInterval(float range, int level) {
    // A range of 0.05 gives 0.01 at level 0 and 0.001 at level 1.
    return std::pow(10.0, std::floor(std::log10(range)) - static_cast<float>(level));
}

BaseChartWidget::Grid FpsWidget::GridFor(float range) const {
    return {TickInterval(range, 0), TickInterval(range, 1), 0.5f};
}

} // namespace HVUtils::Debugger::Widgets
