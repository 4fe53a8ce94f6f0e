/*
 * Addresses a single channel of interleaved samples by frame number, without copying them.
 */
#pragma once

#include <span>

#include "base/Format.h"

namespace HVUtils::Sounds::Editor {

/// A view of one channel of an interleaved sample buffer.
template <class T>
class InterleavedMultiChannelArray {
public:
    InterleavedMultiChannelArray(std::span<T> data, int nChannels, int channelIndex)
        : _channelIndex(channelIndex), _data(data), _nChannels(nChannels) {
        // Also rules out a channel count of zero, by which Length would divide.
        if (channelIndex < 0 || channelIndex >= nChannels) {
            throw OutOfRangeError(Format("There is no channel {} among {}", channelIndex, nChannels));
        }
    }

    // An incomplete last frame is not counted: 7 samples in 2 channels make 3 frames.
    int Length() const { return static_cast<int>(_data.size()) / _nChannels; }

    T& operator[](int index) const {
        // Frame 3 of channel 1 in stereo is sample 7. A negative frame becomes a huge unsigned
        // position, so the check below catches it too.
        const auto position = static_cast<size_t>(_channelIndex + static_cast<long>(index) * _nChannels);
        if (position >= _data.size())
            throw OutOfRangeError(Format("Frame {} is outside the buffer", index));
        return _data[position];
    }

private:
    int _channelIndex;
    std::span<T> _data;
    int _nChannels;
};

} // namespace HVUtils::Sounds::Editor
