#pragma once

#include <stop_token>
#include <vector>

#include "engine/audio/synth/Timbre.h"

namespace Engine::Synth {

struct Track {
    Synth::Timbre Timbre;
    Synth::Phrase Phrase;
    int Repeat = 1;
    float Transpose = 0; ///< Semitones.
    float Volume = 1;
    float Pan = 0; ///< From -1 (left) to 1 (right).
};

/// Everything needed to synthesise a clip. It refers to nothing else, so that another thread can render it.
struct Score {
    std::vector<Track> Tracks;
    float Step = 0.1f; ///< Seconds.
    float Reverb = 0;  ///< From 0 (dry) to about 0.5.
    bool Loop = false; ///< Ends with the last step; whatever rings on is folded into the beginning.

    /// Stereo when any track is panned.
    int Channels() const;
    int Frames() const;
    /// Interleaved samples; incomplete if a stop was requested.
    std::vector<float> Render(std::stop_token stop = {}) const;
};

} // namespace Engine::Synth
