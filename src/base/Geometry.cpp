/*
 * Stateless vector, rotation and matrix helpers, in which a direction too short to normalize comes
 * out as zero and is answered with `NoRotation`.
 */
#include "base/Geometry.h"

namespace Math {

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = glm::distance(current, target);
    // The zero test keeps a negative step taken at the target from dividing by zero.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 direction = Normalized(axis);
    return direction == Vec3(0) ? NoRotation : glm::angleAxis(degrees * DegToRad, direction);
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, Up) * AngleAxis(degrees.x, Right) * AngleAxis(degrees.z, Forward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the sine just past 1, where `asin` gives NaN.
    const float sinX = Clamp(-m[2].y, -1.0f, 1.0f);
    Vec3 angles(std::asin(sinX), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y));
    // The whole turn is then given to y, and z is 0.
    if (std::abs(sinX) > 0.99999f) // Looking straight up or down, y and z turn about the same axis.
        angles = {angles.x, std::atan2(-m[0].z, m[0].x), 0.0f};
    angles *= RadToDeg;
    // An angle of -30 comes out as 330.
    return {Repeat(angles.x, 360), Repeat(angles.y, 360), Repeat(angles.z, 360)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0))
        return NoRotation;
    const Vec3 x = Normalized(glm::cross(up, z));
    // With `up` parallel to z the cross product vanishes, leaving no sideways axis to build the
    // matrix from.
    if (x == Vec3(0))
        return Quat(Forward, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace Math
