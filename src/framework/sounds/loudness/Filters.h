/*
 * Provides FIR and recursive filtering of audio samples, with coefficient sets for loudness
 * measurement. FirFilter works sample by sample and remembers its past inputs, while the IirFilter
 * functions take whole buffers and keep nothing between calls. Coefficients come in pairs of b and
 * a, and the second stage of a K-weighting filters what the first has produced.
 */
#pragma once

#include <array>
#include <span>
#include <vector>

#include "framework/sounds/loudness/InterleavedMultiChannelArray.h"

namespace HVUtils::Sounds::Editor {

// One instance serves one signal: samples of another would mix with its history.
class FirFilter {
public:
    explicit FirFilter(std::span<const float> coefficients);

    float Process(float sample);

private:
    // A ring as long as the coefficient list. It starts with zeros, as if silence came before the
    // first sample.
    std::vector<float> _delayLine;
    std::vector<float> _impulseResponse;
    size_t _length;
    // Slot for the next sample; it wraps to 0 at _length.
    size_t _count = 0;
};

/// Recursive filters with feed-forward coefficients b and feedback coefficients a, where a[0] is 1.
namespace IirFilter {

using Coefficients = std::span<const float>;
using Biquad = std::array<float, 3>;

void Apply(std::span<const float> x, std::span<float> y, Coefficients b, Coefficients a);
// Overwrites the viewed channel and leaves the others as they are.
void ApplyInPlace(InterleavedMultiChannelArray<float> view, Coefficients b, Coefficients a);
// Both buffers must have the same length and are read with the same layout; only the given channel
// of y is written.
void ApplyInterleaved(std::span<const float> x, std::span<float> y, Coefficients b, Coefficients a, int nChannels,
                      int channelIndex);

// K-weighting from the Audio EQ Cookbook's formulas: a +4 dB shelf above 1500 Hz (Q 0.707), then a 38 Hz high-pass
// (Q 0.5). It reads about 0.04 dB below the filter tabulated in BS.1770.
inline constexpr Biquad KWeighting44100HzStage1B{1.530909595f, -2.651169032f, 1.169166858f};
// Stage 1 passes a constant signal unchanged, as its b and a both sum to 0.048907421.
inline constexpr Biquad KWeighting44100HzStage1A{1.f, -1.663750110f, 0.712657531f};
// These sum to zero, so stage 2 removes a constant offset.
inline constexpr Biquad KWeighting44100HzStage2B{0.994607809f, -1.989215619f, 0.994607809f};
inline constexpr Biquad KWeighting44100HzStage2A{1.f, -1.989201042f, 0.989230196f};
inline constexpr Biquad KWeighting48000HzStage1B{1.535182886f, -2.691804030f, 1.198426263f};
inline constexpr Biquad KWeighting48000HzStage1A{1.f, -1.690699587f, 0.732504706f};
inline constexpr Biquad KWeighting48000HzStage2B{0.995044297f, -1.990088594f, 0.995044297f};
inline constexpr Biquad KWeighting48000HzStage2A{1.f, -1.990076284f, 0.990100904f};
inline constexpr Biquad KWeighting96000HzStage1B{1.559742820f, -2.926673850f, 1.378173857f};
inline constexpr Biquad KWeighting96000HzStage1A{1.f, -1.844531819f, 0.855774646f};
inline constexpr Biquad KWeighting96000HzStage2B{0.997517536f, -1.995035072f, 0.997517536f};
inline constexpr Biquad KWeighting96000HzStage2A{1.f, -1.995031987f, 0.995038157f};
inline constexpr Biquad KWeighting192000HzStage1B{1.572253920f, -3.047257037f, 1.477921897f};
inline constexpr Biquad KWeighting192000HzStage1A{1.f, -1.922150631f, 0.925069411f};
inline constexpr Biquad KWeighting192000HzStage2B{0.998757612f, -1.997515223f, 0.998757612f};
inline constexpr Biquad KWeighting192000HzStage2A{1.f, -1.997514451f, 0.997515995f};

// The equal-loudness filter of ReplayGain 1.0 at 44.1 kHz.
inline constexpr std::array YuleWalkFilter44KHzB{0.05418656406430f,  -0.02911007808948f, -0.00848709379851f,
                                                 -0.00851165645469f, -0.00834990904936f, 0.02245293253339f,
                                                 -0.02596338512915f, 0.01624864962975f,  -0.00240879051584f,
                                                 0.00674613682247f,  -0.00187763777362f};
// Ten feedback terms follow the leading 1, so each output depends on the ten before it.
inline constexpr std::array YuleWalkFilter44KHzA{1.f,
                                                 -3.47845948550071f,
                                                 6.36317777566148f,
                                                 -8.54751527471874f,
                                                 9.47693607801280f,
                                                 -8.81498681370155f,
                                                 6.85401540936998f,
                                                 -4.39470996079559f,
                                                 2.19611684890774f,
                                                 -0.75104302451432f,
                                                 0.13149317958808f};
inline constexpr Biquad Butterworth44KHzB{0.98500175787242f, -1.97000351574484f, 0.98500175787242f};
inline constexpr Biquad Butterworth44KHzA{1.f, -1.96977855582618f, 0.97022847566350f};

} // namespace IirFilter
} // namespace HVUtils::Sounds::Editor
