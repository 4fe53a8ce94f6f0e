#pragma once

#include "battle/playback/BufferedGameEventProcessor.h"

namespace GameEventProcessing {

/// The playback of the live match: its buffer grows and shrinks with the link's jitter.
template <class T>
class AdaptiveBufferedGameEventProcessor final : public BufferedGameEventProcessor<T> {
public:
    AdaptiveBufferedGameEventProcessor(std::string_view name, Callback<float, T> handler, float bufferTime,
                                       float compensationRate)
        : BufferedGameEventProcessor<T>(name, std::move(handler), bufferTime, compensationRate, Buffering::Adaptive) {}

    /// What the last match left in the queue is dropped.
    void Start(float clientTime, float gameTime, float timeScale) override {
        this->DropQueue();
        BufferedGameEventProcessor<T>::Start(clientTime, gameTime, timeScale);
    }
};

} // namespace GameEventProcessing
