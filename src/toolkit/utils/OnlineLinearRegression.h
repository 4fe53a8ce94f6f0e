#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

/// A running least-squares line. Past `smoothOverPoints` points the means follow the latest ones, while the co-moments
/// go on accumulating.
class OnlineLinearRegression {
public:
    explicit OnlineLinearRegression(int smoothOverPoints) : _smoothOverPoints(std::max(1, smoothOverPoints)) {}

    void Update(float x, float y) {
        _n = std::min(_n + 1, _smoothOverPoints);
        const float dx = x - _meanX;
        _meanX += dx / static_cast<float>(_n);
        _meanY += (y - _meanY) / static_cast<float>(_n);
        _varX += (x - _meanX) * dx;
        _covXY += (y - _meanY) * dx;
    }

    /// Nothing until the points determine a line.
    std::optional<float> TryPredict(float x) const {
        const float slope = _covXY / _varX;
        const float value = slope * x + (_meanY - slope * _meanX);
        return _n >= 2 && std::isfinite(value) ? std::optional(value) : std::nullopt;
    }

    void Reset() { *this = OnlineLinearRegression(_smoothOverPoints); }

private:
    int _smoothOverPoints;
    float _covXY = 0;
    float _meanX = 0;
    float _meanY = 0;
    int _n = 0;
    float _varX = 0;
};
