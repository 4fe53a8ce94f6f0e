/*
 * Measures how loud one channel of a clip is, as a true peak and as gated loudness.
 * AudioClipLkfsSingleChannel copies the samples, scales them by the volume and takes the peak
 * before the loudness step, which filters the copy in place. That step turns the filtered signal
 * into block powers, averages those above the absolute gate, and averages again above a threshold
 * derived from the first result.
 */
#include "framework/sounds/loudness/Loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Log.h"
#include "engine/audio/AudioClip.h"
#include "framework/sounds/loudness/Filters.h"

namespace HVUtils::Sounds::Editor {
namespace {

using View = InterleavedMultiChannelArray<float>;

constexpr float Silence = -std::numeric_limits<float>::infinity();
constexpr double BlockSeconds = 0.4;
constexpr double BlockAdvance = 0.25;
constexpr float AbsoluteGate = -70;
constexpr float RelativeGate = -10;

/// The four phases of the interpolation filter of BS.1770-4 Annex 2.
constexpr auto FirCoefficients48KHz = [] {
    std::array<std::array<float, 12>, 4> phases{{
        {14, 90, -161, 272, -487, 1125, 7964, -838, 390, -218, 122, -68},
        {-239, 240, -424, 730, -1364, 3810, 6388, -1641, 832, -477, 271, -155},
    }};
    // The last two phases mirror the first two, so only half of the table is written out.
    std::ranges::reverse_copy(phases[1], phases[2].begin());
    std::ranges::reverse_copy(phases[0], phases[3].begin());
    for (auto& phase : phases) {
        // The table holds integers in units of 1/8192, so 7964 becomes about 0.972.
        for (float& coefficient : phase)
            coefficient /= 8192;
    }
    return phases;
}();

void ApplyKWeighting(View view, int sampleRate) {
    using namespace IirFilter;
    const auto apply = [&](Coefficients b1, Coefficients a1, Coefficients b2, Coefficients a2) {
        Log::Info("Applying {} hz filter", sampleRate);
        ApplyInPlace(view, b1, a1);
        ApplyInPlace(view, b2, a2);
    };
    if (sampleRate == 44100) {
        apply(KWeighting44100HzStage1B, KWeighting44100HzStage1A, KWeighting44100HzStage2B, KWeighting44100HzStage2A);
    } else if (sampleRate == 48000) {
        apply(KWeighting48000HzStage1B, KWeighting48000HzStage1A, KWeighting48000HzStage2B, KWeighting48000HzStage2A);
    } else if (sampleRate == 96000) {
        apply(KWeighting96000HzStage1B, KWeighting96000HzStage1A, KWeighting96000HzStage2B, KWeighting96000HzStage2A);
    } else if (sampleRate == 192000) {
        apply(KWeighting192000HzStage1B, KWeighting192000HzStage1A, KWeighting192000HzStage2B,
              KWeighting192000HzStage2A);
    }
}

void LogFirstSamples(std::string_view name, View view) {
    for (int i = 0; i < std::min(10, view.Length()); ++i)
        Log::Info("{}[{}] = {:.6f}", name, i, view[i]);
}

/// The mean square of each overlapping block.
std::vector<float> BlockPowers(View view, int sampleRate) {
    const double duration = static_cast<double>(view.Length()) / sampleRate;
    // Blocks last 0.4 s and start 0.1 s apart: 1 s of sound gives round(0.6 / 0.1) + 1 = 7.
    // Rounding absorbs floating-point error in the quotient. At 0.2 s the result is -1, and no
    // block is measured.
    const int blockCount = static_cast<int>(std::nearbyint((duration - BlockSeconds) / 0.1)) + 1;
    Log::Info("T = {}", duration);
    Log::Info("nGatedBlocks = {}", blockCount);

    std::vector<float> powers;
    for (int i = 0; i < blockCount; ++i) {
        const double start = i * BlockAdvance * BlockSeconds;
        const double end = (i * BlockAdvance + 1) * BlockSeconds;
        Log::Info("#{} start = {} end = {}, T = {}", i, static_cast<float>(start), static_cast<float>(end), duration);
        // Rounding up may land one frame past the end, where the view could throw, so the view's
        // length caps it.
        const int last = std::min(static_cast<int>(std::ceil(std::min(duration, end) * sampleRate)), view.Length());
        double sum = 0;
        for (int n = static_cast<int>(std::ceil(start * sampleRate)); n < last; ++n) {
            const double sample = view[n];
            sum += sample * sample;
        }
        // Divides by the full block length even if the signal ends inside the last block; the
        // absent part counts as silence.
        powers.push_back(static_cast<float>(sum / (BlockSeconds * sampleRate)));
    }
    for (size_t i = 0; i < powers.size(); ++i)
        Log::Info("z[{}] = {:.6f}", i, powers[i]);
    return powers;
}

float ToLkfs(float power) {
    // A mean square of 1 reads -0.691 and 0.1 reads -10.691. Zero is answered without taking its
    // logarithm.
    return power > 0 ? 10 * std::log10(power) - 0.691f : Silence;
}

/// Zero if no block is louder than the gate.
float MeanPowerAbove(float gate, std::span<const float> powers, float gain) {
    double sum = 0;
    int count = 0;
    for (const float power : powers) {
        // The gain applies to power, not amplitude, so 2 adds about 3 dB; it takes part in the
        // gate test as well as in the result.
        if (ToLkfs(gain * power) <= gate)
            continue;
        sum += power;
        ++count;
    }
    return count == 0 ? 0 : static_cast<float>(sum * gain / count);
}

} // namespace

float TruePeakProcessor::TruePeak(View view) {
    float peak = 0;
    for (const auto& phase : FirCoefficients48KHz) {
        // A fresh filter for each phase, so that none starts with the history of another.
        FirFilter filter(phase);
        for (int n = 0; n < view.Length(); ++n)
            peak = std::max(peak, std::abs(filter.Process(view[n])));
    }
    return peak > 0 ? 20 * std::log10(peak) : Silence;
}

float LkfsMetering::LoudnessSingleChannelInplace(View view, int sampleRate, float channelGain) {
    // Leaves before the rate is used as a divisor, with the samples untouched.
    if (sampleRate <= 0)
        return Silence;
    LogFirstSamples("data", view);
    ApplyKWeighting(view, sampleRate);
    LogFirstSamples("filtered", view);

    const std::vector<float> powers = BlockPowers(view, sampleRate);
    for (size_t i = 0; i < powers.size(); ++i)
        Log::Info("loudnessOfBlock[{}] = {}", i, ToLkfs(channelGain * powers[i]));

    const float audiblePower = MeanPowerAbove(AbsoluteGate, powers, channelGain);
    Log::Info("meanLoudnessOfBlocksAbsoluteThreshold = {}", audiblePower);
    // With a gain of 1, powers of 0.1 and 0.001 average 0.0505, or -13.66 LKFS, which puts this
    // threshold at -23.66. The second block, at -30.69, then drops out and the result is -10.69.
    const float relativeThreshold = ToLkfs(audiblePower) + RelativeGate;
    Log::Info("relativeThreshold = {} LKFS", relativeThreshold);
    // The higher gate wins, so quiet material cannot pull the threshold below -70. If nothing
    // passed the first time, the relative threshold is minus infinity, -70 applies and again
    // nothing passes.
    const float gatedPower = MeanPowerAbove(std::max(AbsoluteGate, relativeThreshold), powers, channelGain);
    Log::Info("meanLoudnessOfBlocksAboveBothThresholds = {}", gatedPower);
    return ToLkfs(gatedPower);
}

Loudness LkfsMetering::AudioClipLkfsSingleChannel(const Engine::AudioClip& clip, float volume, int channelIndex) {
    std::vector<float> samples(clip.Samples().begin(), clip.Samples().end());
    for (float& sample : samples)
        sample *= volume;
    const View view(samples, clip.Channels(), channelIndex);
    // Must come before the loudness call, which overwrites the samples with their filtered form.
    const float truePeak = TruePeakProcessor::TruePeak(view);
    return {truePeak, LoudnessSingleChannelInplace(view, clip.Frequency(), 1)};
}

} // namespace HVUtils::Sounds::Editor
