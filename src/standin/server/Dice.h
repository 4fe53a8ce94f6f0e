#pragma once

#include "base/List.h"

#include <cstdint>
#include <random>

namespace Standin {

/// The server's source of chance. The same seed gives the same throws with any standard library.
class Dice {
public:
    explicit Dice(uint32_t seed) : _engine(seed) {}

    uint32_t Next() { return static_cast<uint32_t>(_engine()); }
    /// Both ends included.
    int Between(int low, int high) { return low + static_cast<int>(Next() % static_cast<uint32_t>(high - low + 1)); }
    float Between(float low, float high) { return low + (high - low) * static_cast<float>(Next() >> 8) / (1 << 24); }
    bool Chance(float probability) { return Between(0.0f, 1.0f) < probability; }

    template <class T>
    const T& Pick(const List<T>& items) {
        return items[items.empty() ? 0 : Between(0, items.Count() - 1)];
    }

private:
    std::mt19937 _engine;
};

} // namespace Standin
