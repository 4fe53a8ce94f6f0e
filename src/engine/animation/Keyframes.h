#pragma once

#include "base/Geometry.h"
#include "base/List.h"
#include "engine/animation/Easing.h"

struct DataNode;

namespace Engine {

/// Values over time: numbers, vectors, colours or switches, each held as four numbers.
class Keyframes {
public:
    struct Keyframe {
        float Time = 0;
        Vec4 Value{};
        /// How the value is approached from the key before.
        std::optional<Easing> Ease;
    };

    Keyframes() = default;
    /// In order of time.
    explicit Keyframes(List<Keyframe> keys) : _keys(std::move(keys)) {}

    /// Reads one value, a list of values spread evenly from 0 to 1, or a map such as `{0: 1, 0.4 out-back: 2}`. A
    /// vector of two numbers gets `missingZ` as its third.
    static Keyframes Read(const DataNode& node, float missingZ = 0);

    bool IsEmpty() const { return _keys.empty(); }
    float EndTime() const { return _keys.back().Time; }

    /// Holds the outer values beyond its ends. Keys without an easing of their own use `ease`; without that too, they
    /// lie on a spline that never overshoots.
    Vec4 Sample(float time, const std::optional<Easing>& ease) const;

private:
    Vec4 Slope(int from) const;
    Vec4 Tangent(int index) const;

    List<Keyframe> _keys;
};

/// Splits "0.4 out-back" or "Scale out-back" into its subject and its easing. Any other text is all subject.
std::pair<std::string_view, std::optional<Easing>> SplitOffEasing(std::string_view text);

} // namespace Engine
