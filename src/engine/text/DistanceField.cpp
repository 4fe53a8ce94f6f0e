#include "engine/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr float Far = 1e9f;

/// Squared distances to the nearest seed, by the lower envelope of parabolas (Felzenszwalb and Huttenlocher).
class DistanceGrid {
public:
    DistanceGrid(int width, int height, float initial)
        : _width(width), _height(height), _cells(static_cast<size_t>(width * height), initial),
          _line(static_cast<size_t>(std::max(width, height))), _starts(_line.size() + 1), _seeds(_line.size()) {}

    float& At(int x, int y) { return _cells.data()[y * _width + x]; }

    void Propagate() {
        for (int x = 0; x < _width; ++x)
            PropagateLine(&At(x, 0), _width, _height);
        for (int y = 0; y < _height; ++y)
            PropagateLine(&At(0, y), 1, _width);
    }

private:
    void PropagateLine(float* cells, int stride, int length) {
        float* line = _line.data();
        float* starts = _starts.data();
        int* seeds = _seeds.data();
        int last = -1;
        for (int at = 0; at < length; ++at) {
            line[at] = cells[at * stride];
            if (line[at] >= Far)
                continue;
            float start = -Far;
            for (; last >= 0; --last) {
                const int seed = seeds[last];
                start = (line[at] - line[seed] + static_cast<float>(at * at - seed * seed)) /
                        static_cast<float>(2 * (at - seed));
                if (start > starts[last])
                    break;
            }
            seeds[++last] = at;
            starts[last] = start;
        }
        for (int at = 0, nearest = 0; at < length && last >= 0; ++at) {
            while (nearest < last && starts[nearest + 1] < static_cast<float>(at))
                ++nearest;
            const int offset = at - seeds[nearest];
            cells[at * stride] = line[seeds[nearest]] + static_cast<float>(offset * offset);
        }
    }

    int _width;
    int _height;
    std::vector<float> _cells;
    std::vector<float> _line;
    std::vector<float> _starts;
    std::vector<int> _seeds;
};

int DivideUp(int value, int divisor) {
    return static_cast<int>(std::ceil(static_cast<float>(value) / static_cast<float>(divisor)));
}

} // namespace

GlyphCoverage MakeDistanceField(const GlyphCoverage& coverage, int reduction, int spread) {
    GlyphCoverage field;
    field.Left = -DivideUp(-coverage.Left, reduction) - spread;
    field.Top = DivideUp(coverage.Top, reduction) + spread;
    const int left = coverage.Left - field.Left * reduction;
    const int top = field.Top * reduction - coverage.Top;
    field.Width = DivideUp(left + coverage.Width, reduction) + spread;
    field.Height = DivideUp(top + coverage.Height, reduction) + spread;

    DistanceGrid toInk(field.Width * reduction, field.Height * reduction, Far);
    DistanceGrid toPaper(field.Width * reduction, field.Height * reduction, 0);
    const uint8_t* pixel = coverage.Pixels.data();
    for (int y = top; y < top + coverage.Height; ++y) {
        for (int x = left; x < left + coverage.Width; ++x, ++pixel) {
            if (*pixel == 0)
                continue;
            // A partly covered pixel says how far its centre is from the outline.
            const float inside = static_cast<float>(*pixel) / 255.0f - 0.5f;
            toInk.At(x, y) = inside < 0 ? inside * inside : 0;
            toPaper.At(x, y) = *pixel == 255 ? Far : inside > 0 ? inside * inside : 0;
        }
    }
    toInk.Propagate();
    toPaper.Propagate();

    const float levelsPerSum = 127.5f / static_cast<float>(spread * reduction * reduction * reduction);
    field.Pixels.reserve(static_cast<size_t>(field.Width * field.Height));
    for (int row = field.Height - 1; row >= 0; --row) {
        for (int column = 0; column < field.Width; ++column) {
            float sum = 0;
            for (int y = row * reduction; y < (row + 1) * reduction; ++y)
                for (int x = column * reduction; x < (column + 1) * reduction; ++x)
                    sum += std::sqrt(toPaper.At(x, y)) - std::sqrt(toInk.At(x, y));
            field.Pixels.push_back(static_cast<uint8_t>(std::clamp(128.0f + sum * levelsPerSum, 0.0f, 255.0f)));
        }
    }
    return field;
}

} // namespace Engine
