/*
 * Reads timed values and interpolates between them. Read turns a value, a list or a map into keys
 * of strictly rising time, and Sample finds the two keys around a time. It then either eases
 * between them or follows a cubic spline whose slopes come from Tangent and Slope. These divide by
 * the time between keys, so two keys must not share a time, and Sample needs at least one key.
 */
#include "engine/animation/Keyframes.h"

#include "base/Quote.h"
#include "base/Strings.h"
#include "engine/assets/DataCodec.h"

namespace Engine {

namespace {

bool IsSwitch(const DataNode& node) {
    return node.IsScalar() && (node.Text() == "true" || node.Text() == "false");
}

std::optional<float> AsNumber(const DataNode& node) {
    if (!node.IsScalar())
        return std::nullopt;
    if (IsSwitch(node))
        return node.Text() == "true" ? 1.0f : 0.0f;
    return Strings::Parse<float>(node.Text());
}

Vec4 ReadValue(const DataNode& node, float missingZ) {
    // A lone number or switch fills all four components.
    if (const auto number = AsNumber(node))
        return Vec4(*number);
    // [1, 2] becomes (1, 2, missingZ, 1). A list that does not begin with a number is left to the
    // colour reader below.
    if (node.IsList() && node.Items().size() >= 2 && node.Items().size() <= 4 && AsNumber(node.Items()[0])) {
        Vec4 vector(0, 0, missingZ, 1);
        for (int axis = 0; const DataNode& item : node.Items())
            ReadLiteral(vector[axis++], item);
        return vector;
    }
    Color color;
    ReadLiteral(color, node);
    return {color.r, color.g, color.b, color.a};
}

} // namespace

std::pair<std::string_view, std::optional<Easing>> SplitOffEasing(std::string_view text) {
    const std::size_t space = text.rfind(' ');
    // The last word counts as an easing only if Parse knows it: "left arm" stays whole.
    const auto ease = space == text.npos ? std::nullopt : Easing::Parse(text.substr(space + 1));
    return {ease ? text.substr(0, space) : text, ease};
}

Keyframes Keyframes::Read(const DataNode& node, float missingZ) {
    List<Keyframe> keys;
    if (node.IsMap()) {
        for (const DataNode& entry : node.Entries()) {
            const auto [timeText, ease] = SplitOffEasing(entry.Key);
            const auto time = Strings::Parse<float>(timeText);
            if (!time)
                entry.Fail("{} is no time, or time and easing", Quote(entry.Key));
            // Equal times are refused too, as they would make the span in Sample zero; the binary
            // search there needs the order.
            if (!keys.empty() && *time <= keys.back().Time)
                entry.Fail("the key at {} is out of order", *time);
            // A switch flips at its key, not half way there.
            keys.push_back({*time, ReadValue(entry, missingZ), IsSwitch(entry) ? Easing::Parse("step") : ease});
        }
    } else {
        const auto items = node.OneOrMany();
        // Three items get the times 0, 0.5 and 1. The lower bound of 1 keeps a single item from
        // dividing 0 by 0.
        const float intervals = std::max(static_cast<float>(items.size()) - 1, 1.0f);
        for (const DataNode& item : items)
            keys.push_back({static_cast<float>(keys.Count()) / intervals, ReadValue(item, missingZ)});
    }
    if (keys.empty())
        node.Fail("at least one key is needed");
    return Keyframes(std::move(keys));
}

Vec4 Keyframes::Sample(float time, const std::optional<Easing>& ease) const {
    // Finds the first key later than `time`, so at the exact time of a key that key is `from`, t
    // is 0 and its value is met exactly. Past the two returns below, `next` has a key before it.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Keyframe::Time);
    if (next == _keys.begin())
        return _keys.front().Value;
    if (next == _keys.end())
        return _keys.back().Value;

    const Keyframe& from = next[-1];
    const float span = next->Time - from.Time;
    const float t = (time - from.Time) / span;
    // The easing of the key being approached wins over the caller's.
    if (const std::optional<Easing>& easing = next->Ease ? next->Ease : ease)
        return Math::LerpUnclamped(from.Value, next->Value, (*easing)(t));

    const int index = static_cast<int>(next - _keys.begin());
    // Cubic Hermite form: the smooth step alone would rest at both keys, and the bend adds their
    // tangents. For [0, 1, 0] at time 0.25, t is 0.5 and the tangents are 4 and 0, so the bend is
    // 2 * 0.125 = 0.25 and the result 0.75.
    const Vec4 bend = (Tangent(index - 1) * (1 - t) - Tangent(index) * t) * (span * t * (1 - t));
    return Math::LerpUnclamped(from.Value, next->Value, Math::SmoothStep(0, 1, t)) + bend;
}

Vec4 Keyframes::Slope(int from) const {
    return (_keys[from + 1].Value - _keys[from].Value) / (_keys[from + 1].Time - _keys[from].Time);
}

Vec4 Keyframes::Tangent(int index) const {
    const int last = _keys.Count() - 1;
    // Two keys give a straight line. Without this case the two outer cases below would call each
    // other endlessly.
    if (last == 1)
        return Slope(0);
    // The outer segments are parabolas, so that [0, 1, 0] is the arc of a throw.
    if (index == 0)
        return 2.0f * Slope(0) - Tangent(1);
    if (index == last)
        return 2.0f * Slope(last - 1) - Tangent(last - 1);

    // The harmonic mean of both slopes, per axis: 1 and 3 give 2 * 3 / 4 = 1.5. Where the slopes
    // differ in sign or one is 0, the tangent stays 0, so the curve is flat at a peak and does not
    // pass it.
    const Vec4 before = Slope(index - 1), after = Slope(index);
    Vec4 tangent{};
    for (int axis = 0; axis < 4; ++axis)
        if (const float product = before[axis] * after[axis]; product > 0)
            tangent[axis] = 2 * product / (before[axis] + after[axis]);
    return tangent;
}

} // namespace Engine
