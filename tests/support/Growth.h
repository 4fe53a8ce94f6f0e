#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <functional>

/// How many times longer a work of `many` takes than one of `few`, in the processor's time. `prepare(n)` makes the work
/// of size n, outside the timing. The two sizes are timed side by side and for about as long, the smaller run over as
/// many times as the sizes differ, so that both see the same machine; of three such rounds the middle ratio counts,
/// so that a round that the machine slowed, at either size, does not decide.
inline double Growth(const std::function<std::function<void()>(int)>& prepare, int few, int many) {
    const int times = many / few;
    const std::function<void()> small = prepare(few);
    const std::function<void()> large = prepare(many);
    std::array<double, 3> ratios{};
    for (double& ratio : ratios) {
        std::clock_t start = std::clock();
        for (int i = 0; i < times; ++i)
            small();
        const double smallTime = static_cast<double>(std::clock() - start) / times;
        start = std::clock();
        large();
        ratio = static_cast<double>(std::clock() - start) / std::max(smallTime, 1.0);
    }
    std::ranges::sort(ratios);
    return ratios[1];
}

/// A work whose time grows as its size to the power of `exponent`: what a test of `Growth` shows its bound refusing.
inline std::function<void()> WorkOfPower(int size, double exponent) {
    return [size, exponent] {
        volatile double sum = 0;
        for (long i = 0; i < static_cast<long>(std::pow(size, exponent)) * 20; ++i)
            sum = sum + 1;
    };
}
