/*
 * Derives each ease-out from its ease-in by mirroring, 1 - f(1 - t), and joins two half-size
 * curves at (0.5, 0.5) for each ease-in-out.
 */
#pragma once

/// Curves from (0, 0) to (1, 1). None of them clamps `t`.
namespace HVUtils::EasingFunctions {

constexpr float EaseInQuad(float t) {
    return t * t;
}

constexpr float EaseOutQuad(float t) {
    return 1 - EaseInQuad(1 - t);
}

constexpr float EaseInOutQuad(float t) {
    // For example, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? 2 * EaseInQuad(t) : 1 - EaseInQuad(2 - 2 * t) / 2;
}

constexpr float EaseInCubic(float t) {
    return t * t * t;
}

constexpr float EaseOutCubic(float t) {
    return 1 - EaseInCubic(1 - t);
}

constexpr float EaseInOutCubic(float t) {
    return t < 0.5f ? 4 * EaseInCubic(t) : 1 - EaseInCubic(2 - 2 * t) / 2;
}

} // namespace HVUtils::EasingFunctions
