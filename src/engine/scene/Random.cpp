/*
 * Draws every value from one generator per run, so a seed fixes the whole sequence, whichever
 * functions share it.
 */
#include "engine/scene/Random.h"

#include "base/PerRun.h"

#include <random>

namespace Random {
namespace {

struct Generator {
    std::mt19937 Bits{std::random_device()()};
};

} // namespace

void Seed(unsigned seed) {
    PerRun<Generator>().Bits.seed(seed);
}

float Fraction() {
    return std::uniform_real_distribution<float>()(PerRun<Generator>().Bits);
}

float Range(float min, float max) {
    return Math::LerpUnclamped(min, max, Fraction());
}

Vec2 Range(Vec2 min, Vec2 max) {
    // Braces evaluate from left to right, which fixes the order of the draws.
    return {Range(min.x, max.x), Range(min.y, max.y)};
}

Vec3 Range(Vec3 min, Vec3 max) {
    return {Range(min.x, max.x), Range(min.y, max.y), Range(min.z, max.z)};
}

int Range(int min, int max) {
    // The distribution includes its upper bound: Range(0, 3) draws from 0 to 2.
    return max <= min ? min : std::uniform_int_distribution(min, max - 1)(PerRun<Generator>().Bits);
}

Vec3 InsideUnitCube() {
    return Range(Vec3(-1), Vec3(1));
}

Vec3 OnUnitSphere() {
    const float angle = Range(0.0f, 2 * Math::Pi);
    const float z = Range(-1.0f, 1.0f);
    // An even z with an even angle covers the sphere evenly.
    return {Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(1 - z * z), z};
}

Vec3 InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius, so a fraction of 0.125 gives radius 0.5.
    return direction * std::cbrt(Fraction());
}

} // namespace Random
