/*
 * Runs FIR and recursive filters over sample buffers, one channel at a time. The entry points of
 * IirFilter differ in how they describe the buffers and all end in Run, which joins two FirFilter
 * histories into one recursive filter. Every such call starts from silent histories, so a signal
 * has to be filtered in one piece.
 */
#include "framework/sounds/loudness/Filters.h"

#include <cmath>

namespace HVUtils::Sounds::Editor {

FirFilter::FirFilter(std::span<const float> coefficients)
    : _delayLine(coefficients.size()), _impulseResponse(coefficients.begin(), coefficients.end()),
      _length(coefficients.size()) {
    if (coefficients.empty())
        throw InvalidOperationError("Empty coefficients");
}

float FirFilter::Process(float sample) {
    _delayLine[_count] = sample;
    float output = 0;
    // Walks back from the newest sample around the ring. With three coefficients and _count at 1,
    // the slots are read in the order 1, 0, 2.
    size_t position = _count;
    for (const float coefficient : _impulseResponse) {
        output += coefficient * _delayLine[position];
        position = (position == 0 ? _length : position) - 1;
    }
    _count = (_count + 1) % _length;
    return output;
}

namespace IirFilter {
namespace {

/// The difference equation is one FIR filter over the inputs less another over the earlier outputs. Each keeps its own
/// history, so `x` and `y` may be the same samples.
template <class Input>
void Run(InterleavedMultiChannelArray<Input> x, InterleavedMultiChannelArray<float> y, Coefficients b, Coefficients a) {
    if (a.empty() || b.empty())
        throw InvalidOperationError("Empty coefficients");
    if (std::abs(a[0] - 1) > 1e-5f)
        throw InvalidOperationError("a[0] should be exactly 1, normalize a and b first");
    // FirFilter rejects an empty list, so a lone a[0] gets a single zero coefficient that feeds
    // nothing back.
    constexpr float NoFeedback[] = {0};
    FirFilter forward(b);
    FirFilter feedback(a.size() > 1 ? a.subspan(1) : NoFeedback);
    float output = 0;
    for (int n = 0, length = x.Length(); n < length; ++n) {
        // The previous result is still in output when it enters feedback. With b = {1} and a = {1,
        // -0.5}, the input 1, 0, 0 gives 1, 0.5, 0.25.
        output = forward.Process(x[n]) - feedback.Process(output);
        y[n] = output;
    }
}

} // namespace

void Apply(std::span<const float> x, std::span<float> y, Coefficients b, Coefficients a) {
    ApplyInterleaved(x, y, b, a, 1, 0);
}

void ApplyInPlace(InterleavedMultiChannelArray<float> view, Coefficients b, Coefficients a) {
    Run(view, view, b, a);
}

void ApplyInterleaved(std::span<const float> x, std::span<float> y, Coefficients b, Coefficients a, int nChannels,
                      int channelIndex) {
    if (x.size() != y.size())
        throw InvalidOperationError("Length of input and output should match");
    Run<const float>({x, nChannels, channelIndex}, {y, nChannels, channelIndex}, b, a);
}

} // namespace IirFilter
} // namespace HVUtils::Sounds::Editor
