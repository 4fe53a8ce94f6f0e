/*
 * Keeps each curve as an ease-in shape and derives the "out" and "in-out" forms by mirroring it.
 * Parse turns a name into a shape and a side, and the call operator applies them. That operator
 * answers for progress at or beyond 0 and 1 itself, so a shape matters only strictly in between.
 */
#include "engine/animation/Easing.h"

#include "base/Numbers.h"
#include "base/Quote.h"
#include "engine/assets/DataNode.h"

namespace Engine {

namespace {

float Step(float t) {
    // Gives 0 for all progress short of the end; the jump comes when progress reaches 1.
    return t < 1 ? 0.0f : 1.0f;
}

float Hermite(float t) {
    return Math::SmoothStep(0, 1, t);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Sine(float t) {
    return 1 - std::cos(t * Math::Pi / 2);
}

float Back(float t) {
    // Dips to about -0.1 near t = 0.42 before it climbs to 1.
    constexpr float overshoot = 1.70158f; // a tenth of the way
    return t * t * ((overshoot + 1) * t - overshoot);
}

float Elastic(float t) {
    // At t = 0 this would give about -0.0005 rather than 0, which does not show because the call
    // operator handles the ends.
    return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * Math::Pi / 3);
}

/// Four parabolas, each a quarter as high as the next.
float Bounce(float t) {
    // x runs backwards from 2.75 to 0, and neighbouring arcs meet at height 0. For t = 0.5, x is
    // 1.375 and the second arc gives 0.25 - 0.125² = 0.234.
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float middle, float height) { return height - (x - middle) * (x - middle); };
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.25f) : x < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

constexpr std::pair<std::string_view, float (*)(float)> Shapes[] = {
    {"", Quad},      {"-quad", Quad},       {"-cubic", Cubic},  {"-sine", Sine},
    {"-back", Back}, {"-elastic", Elastic}, {"-bounce", Bounce}};

} // namespace

std::optional<Easing> Easing::Parse(std::string_view name) {
    if (name == "linear")
        return Easing();
    if (name == "smooth")
        return Smooth();
    if (name == "step")
        return Easing(Step, Side::In);

    constexpr std::pair<std::string_view, Side> sides[] = {
        {"in", Side::In}, {"out", Side::Out}, {"in-out", Side::InOut}};
    // The suffix must match whole, so "in-out-back" is not taken for "in", which would leave
    // "-out-back". A bare "in" matches the empty suffix and is quadratic.
    for (const auto& [prefix, side] : sides)
        for (const auto& [suffix, shape] : Shapes)
            if (name.starts_with(prefix) && name.substr(prefix.size()) == suffix)
                return Easing(shape, side);
    return std::nullopt;
}

Easing Easing::Smooth() {
    return {Hermite, Side::In};
}

float Easing::operator()(float progress) const {
    if (!_easeIn || progress <= 0 || progress >= 1)
        return Math::Clamp01(progress);
    if (_side == Side::In)
        return _easeIn(progress);
    if (_side == Side::Out)
        return 1 - _easeIn(1 - progress);
    // Each half runs the shape at double speed and half height. With Quad, 0.25 gives 0.5² / 2 =
    // 0.125 and 0.75 gives 1 - 0.125 = 0.875.
    return progress < 0.5f ? _easeIn(2 * progress) / 2 : 1 - _easeIn(2 - 2 * progress) / 2;
}

void Easing::ReadData(const DataNode& node, DataReader&) {
    const auto ease = Parse(node.Text());
    if (!ease)
        node.Fail("unknown easing {}", Quote(node.Text()));
    *this = *ease;
}

} // namespace Engine
