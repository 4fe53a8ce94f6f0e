/*
 * Pins down the rounding, clamping and rotation conventions the other code builds on. Rotations
 * are checked by turning Forward and comparing the result within a thousandth, since
 * floating-point products are rarely exact.
 */
#include "base/Geometry.h"

#include <gtest/gtest.h>

namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << ' ' << actual.y << ' ' << actual.z;
}

TEST(Math, RoundsHalvesToEvenAndSaturates) {
    EXPECT_EQ(Math::RoundToInt(2.5f), 2);
    EXPECT_EQ(Math::RoundToInt(3.5f), 4);
    EXPECT_EQ(Math::RoundToInt(NAN), 0);
    EXPECT_EQ(Math::Saturate<int>(3e9f), INT_MAX);
    EXPECT_EQ(Math::Saturate<int>(-(1LL << 40)), INT_MIN);
}

TEST(Math, RotatesLeftHandedAndSurvivesDegenerateLookDirections) {
    ExpectNear(Math::Euler({0, 90, 0}) * Math::Forward, Math::Right);
    ExpectNear(Math::Euler({90, 0, 0}) * Math::Forward, -Math::Up);
    // Angles come back between 0 and 360 degrees, so 300 is not returned as -60.
    ExpectNear(Math::EulerAngles(Math::Euler({20, 130, 300})), {20, 130, 300});
    // Up and -Up are parallel to the usual up vector, which leaves no sideways axis to build a
    // rotation from.
    for (const Vec3 direction : {Math::Up, -Math::Up, -Math::Forward, Math::Normalized(Vec3(1, 2, 3))})
        ExpectNear(Math::LookRotation(direction) * Math::Forward, direction);
    EXPECT_EQ(Math::LookRotation({0, 0, 0}), Math::NoRotation);
}

} // namespace
