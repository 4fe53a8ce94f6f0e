#pragma once

#include "base/List.h"
#include "engine/scene/Random.h"

#include <functional>

namespace HVUtils::RandomUtils {

/// Throws for an empty list.
template <class T>
T Choice(const List<T>& items) {
    return items[Random::Range(0, items.Count())];
}

/// Picks an item with a chance in proportion to its weight. An empty list gives the default value.
template <class T, class GetWeight>
T Choice(const List<T>& items, GetWeight getWeight) {
    List<float> runningSums;
    runningSums.reserve(items.size());
    float sum = 0;
    for (const T& item : items)
        runningSums.push_back(sum += std::invoke(getWeight, item));

    const float draw = Random::Range(0.0f, sum);
    for (int i = 0; i < items.Count(); ++i)
        if (runningSums[i] >= draw)
            return items[i];
    return T{};
}

} // namespace HVUtils::RandomUtils
