/*
 * Wraps Keyframes as a function from number to number, with the value in x of each key. The
 * factories build two keys, while ReadData also takes longer lists.
 */
#include "engine/animation/AnimationCurve.h"

#include "engine/assets/DataNode.h"

namespace Engine {

AnimationCurve::AnimationCurve(Vec2 start, Vec2 end, Easing ease)
    : _keys(List<Keyframes::Keyframe>{{start.x, Vec4(start.y)}, {end.x, Vec4(end.y), ease}}) {}

AnimationCurve AnimationCurve::Constant(float value) {
    // Two equal keys give the same value between them as well as beyond them.
    return Linear(0, value, 1, value);
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    return {{startTime, startValue}, {endTime, endValue}, Easing()};
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{startTime, startValue}, {endTime, endValue}, Easing::Smooth()};
}

float AnimationCurve::Evaluate(float time) const {
    // A curve without keys answers 0 here and is not sampled.
    return _keys.IsEmpty() ? 0 : _keys.Sample(time, std::nullopt).x;
}

void AnimationCurve::ReadData(const DataNode& node, DataReader&) {
    // A scalar that is no easing's name, such as a number, goes on to the keyframe reader.
    if (const auto ease = node.IsScalar() ? Easing::Parse(node.Text()) : std::nullopt)
        *this = AnimationCurve({0, 0}, {1, 1}, *ease);
    else
        _keys = Keyframes::Read(node);
}

} // namespace Engine
