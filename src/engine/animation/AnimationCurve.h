#pragma once

#include "engine/animation/Keyframes.h"

class DataReader;

namespace Engine {

/// A number as a function of another. In data: a constant, an easing's name (from 0 to 1), values spread from 0 to 1
/// (`[0, 2, 0]` is an arc), or `{time: value}`. It is 0 until it is given keys.
class AnimationCurve {
public:
    AnimationCurve() = default;

    static AnimationCurve Constant(float value);
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// Holds the outer values beyond its ends.
    float Evaluate(float time) const;

    void ReadData(const DataNode& node, DataReader&);

private:
    AnimationCurve(Vec2 start, Vec2 end, Easing ease);

    Keyframes _keys;
};

} // namespace Engine
