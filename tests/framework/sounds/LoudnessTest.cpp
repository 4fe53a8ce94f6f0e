/*
 * Checks a loudness meter, a true peak meter, a recursive filter and a trapezoid fit on signals
 * and curves computed here. Tone renders a sine at given levels and Measure passes it to the
 * meter, so a result in decibels can be compared with the level put in. No engine or scene is
 * needed, hence plain tests without a fixture.
 */
#include "framework/sounds/loudness/Loudness.h"

#include "base/Log.h"
#include "framework/sounds/loudness/Filters.h"
#include "framework/sounds/loudness/TrapezoidFitting.h"

#include <glm/vec3.hpp>
#include <gmock/gmock.h>

#include <numbers>

using namespace HVUtils::Sounds::Editor;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

namespace {

constexpr double Pi = std::numbers::pi;
// What the meters return when there is nothing to measure.
constexpr float Silence = -std::numeric_limits<float>::infinity();

struct Stretch {
    double Decibels;
    double Seconds;
};

// Renders a 1000 Hz sine whose peak, not its mean, has the given level: -20 gives an amplitude of
// 10^(-20/20) = 0.1. Each stretch restarts at phase zero, which makes no jump after whole seconds,
// as these hold whole cycles.
std::vector<float> Tone(std::initializer_list<Stretch> stretches, int rate = 48000) {
    std::vector<float> samples;
    for (const Stretch& stretch : stretches) {
        const double amplitude = std::pow(10, stretch.Decibels / 20);
        for (int n = 0; n < stretch.Seconds * rate; ++n)
            samples.push_back(static_cast<float>(amplitude * std::sin(2 * Pi * 1000 * n / rate)));
    }
    return samples;
}

// Takes the samples by value, because the meter works in place on the buffer it is given.
float Measure(std::vector<float> samples, float gain, int rate = 48000) {
    Log::SetEchoLevel(LogLevel::Warning);
    return LkfsMetering::LoudnessSingleChannelInplace({samples, 1, 0}, rate, gain);
}

TEST(Loudness, MeetsEbuTech3341) {
    // A sine's mean power lies 3 dB below its peak, so -23 would measure as -26. Gain 2 doubles
    // the power, as two equal channels would, and brings it back to -23.
    EXPECT_NEAR(Measure(Tone({{-23, 20}}), 2), -23, 0.1);
    // The quiet ends must be gated out: averaged over the whole 80 seconds, the result would be
    // about -24.2.
    EXPECT_NEAR(Measure(Tone({{-36, 10}, {-23, 60}, {-36, 10}}), 2), -23, 0.1);

    // A quarter of the sample rate, shifted by 45 degrees: the samples reach only 0.5 * 0.707,
    // about -9 dB, while the wave between them peaks at 0.5, about -6 dB. The fades over 480
    // samples keep abrupt ends from adding peaks of their own.
    std::vector<float> samples(4800);
    for (int n = 0; n < 4800; ++n)
        samples[n] =
            static_cast<float>(0.5 * std::sin(Pi / 2 * n + Pi / 4) * std::min({1.0, n / 480.0, (4799 - n) / 480.0}));
    const float peak = TruePeakProcessor::TruePeak({samples, 1, 0});
    EXPECT_GE(peak, -6.4f);
    EXPECT_LE(peak, -5.8f);
}

TEST(Loudness, WeightsTheFourKnownRatesAndNoOther) {
    for (const int rate : {44100, 48000, 96000, 192000})
        EXPECT_NEAR(Measure(Tone({{0, 1}}, rate), 1, rate), -3.0, 0.1) << rate;
    // At a rate without known filters no weighting is applied. The formula's constant -0.691,
    // which the weighting roughly makes up for at 1000 Hz, then shows in the result.
    EXPECT_NEAR(Measure(Tone({{0, 1}}, 22050), 1, 22050), -3.01 - 0.691, 0.01);
}

TEST(Loudness, WhatCannotBeMeasuredIsMinusInfinity) {
    EXPECT_EQ(Measure({}, 1), Silence);
    EXPECT_EQ(Measure({1, 1, 1}, 1), Silence);
    // 0.3 seconds do not fill one measuring block of 0.4 seconds, and the tone at -80 below lies
    // under the absolute gate of -70.
    EXPECT_EQ(Measure(Tone({{0, 0.3}}), 1), Silence);
    EXPECT_EQ(Measure(Tone({{-80, 1}}), 1), Silence);
    EXPECT_EQ(TruePeakProcessor::TruePeak({{}, 1, 0}), Silence);
}

TEST(IirFilter, FiltersOneChannelAndChecksItsArguments) {
    // The second channel of x is 1, 0, 0. Each output is input plus previous input plus half the
    // previous output: 1, then 0 + 1 + 0.5 = 1.5, then 0.75. The 7s show that the other channel is
    // not written.
    const std::vector<float> x{9, 1, 9, 0, 9, 0}, b{1, 1}, a{1, -0.5f};
    std::vector<float> y(6, 7);
    IirFilter::ApplyInterleaved(x, y, b, a, 2, 1);
    EXPECT_THAT(y, ElementsAre(7, 1, 7, 1.5f, 7, 0.75f));

    const auto fails = [](const char* text) { return ThrowsMessage<InvalidOperationError>(StrEq(text)); };
    EXPECT_THAT([&] { IirFilter::Apply(b, y, b, a); }, fails("Length of input and output should match"));
    EXPECT_THAT([&] { IirFilter::Apply(x, y, b, {}); }, fails("Empty coefficients"));
    EXPECT_THAT([&] { IirFilter::Apply(x, y, b, x); }, fails("a[0] should be exactly 1, normalize a and b first"));
}

TEST(TrapezoidFitting, FindsASlowRiseAndAFastFall) {
    std::vector<float> curve;
    for (int i = 0; i <= 100; ++i)
        curve.push_back(-30 + TrapezoidFitting::SampleTrapezoid(20, 0.45f, 0.1f, i / 100.f));
    float h, l, r;
    const auto corners = TrapezoidFitting::FitToCurve(curve, h, l, r);
    // The fit is approximate, so only the order of the slopes and the rough top are checked. h is
    // the level of the top, -30 + 20 = -10, not the height above the floor, and r is measured back
    // from the end, which puts that corner at 1 - r.
    EXPECT_GT(l, r);
    EXPECT_NEAR(h, -10, 2);
    EXPECT_THAT(corners, ElementsAre(glm::vec2(0, -30), glm::vec2(l, h), glm::vec2(1 - r, h), glm::vec2(1, -30)));
}

TEST(TrapezoidFitting, FlatAndTinyCurvesHaveNoSlopes) {
    float h, l, r;
    EXPECT_EQ(TrapezoidFitting::FitToCurve(std::vector<float>{4, 4, 4}, h, l, r).size(), 4u);
    EXPECT_EQ(glm::vec3(h, l, r), glm::vec3(4, 0, 0));
    // Two points are too few for a shape: there are no corners, and h is their mean.
    EXPECT_TRUE(TrapezoidFitting::FitToCurve(std::vector<float>{1, 2}, h, l, r).empty());
    EXPECT_EQ(glm::vec3(h, l, r), glm::vec3(1.5f, 0, 0));
}

} // namespace
