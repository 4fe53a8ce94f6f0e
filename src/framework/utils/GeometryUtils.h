#pragma once

#include "base/Geometry.h"

#include <optional>

namespace HVUtils::GeometryUtils {

/// Where the endless line through `p1` and `p2` meets that through `p3` and `p4`; nothing when they are parallel.
inline std::optional<Vec2> LineIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    const float denominator = cross(p1 - p2, p3 - p4);
    if (std::abs(denominator) < 1e-8f)
        return std::nullopt;
    return (cross(p1, p2) * (p3 - p4) - (p1 - p2) * cross(p3, p4)) / denominator;
}

} // namespace HVUtils::GeometryUtils
