/*
 * Turns an index into a point on a half ellipse, by adding up short trapezoid slices of arc length
 * until the index's share of the total is reached.
 */
#include "battle/hand/ArrangeObjectsOnArc.h"

#include "base/Numbers.h"

namespace {

constexpr float DeltaTheta = 0.001f;

}

ArrangeObjectsOnArc::ArrangeObjectsOnArc(float arcLength, float arcHeight)
    : _arcLength(arcLength), _arcHeight(arcHeight), _semiEllipseLength(CalculateSemiEllipseArcLength()) {}

Vec3 ArrangeObjectsOnArc::CalculateArcPosition(int indexObject, int numberObjects) const {
    // A single object has only index 0, so it never meets the divisor of 0 below.
    if (indexObject == 0)
        return GetEllipsePoint(0);

    // Index 3 of 7 gives 3/6 of the length, which is the top of the arc.
    const float target = _semiEllipseLength * static_cast<float>(indexObject) / static_cast<float>(numberObjects - 1);
    float theta = 0;
    // The bound on theta ends the walk even if rounding keeps the sum just short of the target.
    for (float length = 0; length < target && theta < Math::Pi; theta += DeltaTheta)
        length += CalculateDeltaLength(theta, theta + DeltaTheta);
    return GetEllipsePoint(theta);
}

Vec3 ArrangeObjectsOnArc::GetEllipsePoint(float theta) const {
    return {_arcLength * std::cos(theta), _arcHeight * std::sin(theta), 0};
}

float ArrangeObjectsOnArc::CalculateDS(float theta) const {
    return glm::length(Vec2(_arcLength * std::sin(theta), _arcHeight * std::cos(theta)));
}

float ArrangeObjectsOnArc::CalculateDeltaLength(float from, float to) const {
    return (to - from) * (CalculateDS(from) + CalculateDS(to)) / 2;
}

float ArrangeObjectsOnArc::CalculateSemiEllipseArcLength() const {
    float length = 0;
    for (float theta = 0; theta < Math::Pi; theta += DeltaTheta)
        length += CalculateDeltaLength(theta, std::min(theta + DeltaTheta, Math::Pi));
    return length;
}
