#pragma once

#include "framework/sounds/loudness/InterleavedMultiChannelArray.h"

namespace Engine {
class AudioClip;
}

namespace HVUtils::Sounds::Editor {

struct Loudness {
    float TruePeak;   ///< dBTP
    float Integrated; ///< LKFS
};

namespace TruePeakProcessor {

/// The peak between the samples as well as on them, in dBTP; minus infinity for silence.
float TruePeak(InterleavedMultiChannelArray<float> view);

} // namespace TruePeakProcessor

/// Gated integrated loudness after ITU-R BS.1770-4, for tools: every intermediate value is logged. A signal too short
/// or too quiet to pass the gates measures minus infinity.
namespace LkfsMetering {

/// Leaves the viewed channel K-weighted.
float LoudnessSingleChannelInplace(InterleavedMultiChannelArray<float> view, int sampleRate, float channelGain);
Loudness AudioClipLkfsSingleChannel(const Engine::AudioClip& clip, float volume, int channelIndex);

} // namespace LkfsMetering
} // namespace HVUtils::Sounds::Editor
