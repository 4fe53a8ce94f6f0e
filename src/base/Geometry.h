#pragma once

#include "base/Numbers.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: +x right, +y up, +z forward. Angles are in degrees.
// glm leaves a default-constructed value unset: write `Vec3 position{}` and `Quat rotation = Math::NoRotation`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Rect {
    Vec2 Min{};
    Vec2 Size{};

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min, max - min}; }

    Vec2 Max() const { return Min + Size; }
    Vec2 Center() const { return Min + Size * 0.5f; }

    bool Contains(Vec2 point) const {
        return point.x >= Min.x && point.y >= Min.y && point.x < Max().x && point.y < Max().y;
    }

    bool Overlaps(const Rect& other) const {
        return other.Max().x > Min.x && other.Max().y > Min.y && other.Min.x < Max().x && other.Min.y < Max().y;
    }

    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 Origin{};
    Vec3 Direction{};

    Vec3 At(float distance) const { return Origin + Direction * distance; }
};

namespace Math {

inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
inline constexpr Quat NoRotation{1, 0, 0, 0};

/// A vector too short to have a direction becomes zero.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);

Quat AngleAxis(float degrees, Vec3 axis);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);

/// The inverse of `Euler`, each angle in 0..360.
Vec3 EulerAngles(Quat rotation);

/// Turns +z towards `forward`. A zero direction gives no rotation, and one parallel to `up` the shortest turn.
Quat LookRotation(Vec3 forward, Vec3 up = Up);

/// The short way round; `t` is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

} // namespace Math
