/*
 * Fits a trapezoid to sampled values by gradient descent on the mean squared error. FitToCurve
 * rescales the values to 0..1, picks the starting shape and hands both to Optimize, which judges
 * each step by comparing the curve with the sampled trapezoid. The shape travels by reference in
 * h, l and r, and nothing is kept between calls.
 */
#include "framework/sounds/loudness/TrapezoidFitting.h"

#include <algorithm>
#include <cmath>

namespace HVUtils::Sounds::Editor::TrapezoidFitting {

constexpr float GradStep = 1e-5f;

float SampleTrapezoid(float h, float l, float r, float x) {
    if (x < 0 || x > 1)
        return 0;
    // Neither ramp can divide by zero: with l at 0 no x in range lies below it, and with r at 0
    // none lies above 1.
    if (x < l)
        return x / l * h;
    if (x > 1 - r)
        return (1 - x) / r * h;
    return h;
}

float FitErrorToCurve(float h, float l, float r, std::span<const float> curve) {
    const auto count = static_cast<float>(curve.size());
    float error = 0;
    for (size_t i = 0; i < curve.size(); ++i) {
        const float difference = curve[i] - SampleTrapezoid(h, l, r, static_cast<float>(i) / std::max(count - 1, 1.f));
        error += 1 / count * difference * difference;
    }
    return error;
}

void Optimize(float& h, float& l, float& r, std::span<const float> curve, float learningRate, int maxIterations,
              float tolerance) {
    // The differences below are not divided by GradStep, so the rate is instead: 0.1 / 1e-5 =
    // 10000, and a difference of 2e-6 moves a value by 0.02.
    const float rate = learningRate / GradStep;
    float error = FitErrorToCurve(h, l, r, curve);
    for (int iteration = 0; iteration < maxIterations; ++iteration) {
        // The three slopes are taken at the same point, so no value may move before the last of
        // them is known.
        const float byH = FitErrorToCurve(h + GradStep, l, r, curve) - error;
        const float byL = FitErrorToCurve(h, l + GradStep, r, curve) - error;
        const float byR = FitErrorToCurve(h, l, r + GradStep, curve) - error;
        h = std::clamp(h - rate * byH, 0.f, 1.f);
        // At most half the width for each ramp keeps the rise and the fall from overlapping.
        l = std::clamp(l - rate * byL, 0.f, 0.5f);
        r = std::clamp(r - rate * byR, 0.f, 0.5f);
        const float newError = FitErrorToCurve(h, l, r, curve);
        if (std::abs(newError - error) < tolerance)
            return;
        error = newError;
    }
}

std::vector<glm::vec2> FitToCurve(std::span<const float> curve, float& h, float& l, float& r) {
    h = l = r = 0;
    if (curve.size() < 3) {
        if (!curve.empty())
            h = (curve.front() + curve.back()) / 2;
        return {};
    }
    const auto [min, max] = std::ranges::minmax(curve);
    // A flat curve has no range to divide by. It skips the fit, and h, l and r stay 0, which puts
    // all corners at min.
    if (min < max) {
        std::vector<float> scaled;
        for (const float value : curve)
            scaled.push_back((value - min) / (max - min));
        h = 0.5f;
        l = 0.3f;
        r = 0.5f;
        Optimize(h, l, r, scaled, 0.1f, 1000, 1e-4f);
    }
    // Undoes the scaling: for values from 2 to 10, a fitted height of 0.75 becomes 2 + 8 * 0.75 =
    // 8.
    h = min + (max - min) * h;
    return {{0, min}, {l, h}, {1 - r, h}, {1, min}};
}

} // namespace HVUtils::Sounds::Editor::TrapezoidFitting
