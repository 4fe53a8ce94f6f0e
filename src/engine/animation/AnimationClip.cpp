/*
 * Reads clips from data and samples their tracks. Tracks and events name their targets by
 * MemberPath, which is parsed once here and looked up later on a given object. Keys come either
 * timed in seconds or spread over the clip, and OnLoaded settles the length that spread keys are
 * measured against.
 */
#include "engine/animation/AnimationClip.h"

#include "base/Quote.h"
#include "base/Strings.h"
#include "engine/assets/TypeBuilder.h"

namespace Engine {

MemberPath MemberPath::Parse(std::string_view text) {
    MemberPath path{.Text = std::string(text)};
    if (const std::size_t slash = text.rfind('/'); slash != text.npos) {
        path.Child = text.substr(0, slash);
        // The brackets are taken out of the name, and their presence makes the object optional:
        // "(tail)" becomes "tail".
        path.IsOptional = std::erase(path.Child, '(') + std::erase(path.Child, ')') > 0;
        text.remove_prefix(slash + 1);
    }
    // The axis is cut off before the component type, or "Position.y" would be read as a member y
    // of a component Position. "Image.Color.a" finds a at index 7, which gives axis 3, and leaves
    // Image and Color.
    if (text.size() > 2 && text[text.size() - 2] == '.') {
        if (const std::size_t axis = std::string_view("xyzwrgba").find(text.back()); axis != text.npos) {
            path.Axis = axis % 4;
            text.remove_suffix(2);
        }
    }
    if (const std::size_t dot = text.find('.'); dot != text.npos) {
        path.ComponentType = text.substr(0, dot);
        text.remove_prefix(dot + 1);
    }
    path.Member = text;
    return path;
}

GameObject* MemberPath::FindObject(const GameObject& root) const {
    const Handle<Transform> found =
        Child.empty() ? Handle<Transform>(root.GetTransform()) : root.GetTransform().Find(Child);
    return found ? &found->GetGameObject() : nullptr;
}

bool MemberPath::Accepts(const Component& component) const {
    // Goes up through the base types, so a path that names a base type accepts the components
    // derived from it.
    for (const TypeInfo* type = &component.Type(); type; type = type->Base)
        if (type->Name == ComponentType)
            return true;
    return ComponentType.empty();
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
    type.Field("Length", &AnimationClip::_length);
    type.Field("Loop", &AnimationClip::_loop);
    type.Field("Ease", &AnimationClip::_ease);
    type.Field("Tracks", &AnimationClip::_tracks);
    type.Field("Events", &AnimationClip::_events);
}

void AnimationClip::TrackList::ReadData(const DataNode& node, DataReader&) {
    for (const DataNode& entry : node.Entries()) {
        if (entry.IsNone())
            continue;
        const auto [text, ease] = SplitOffEasing(entry.Key);
        const MemberPath target = MemberPath::Parse(text);
        // Scale passes 1 and the others 0, the same neutral values at which AnimatedProperty rests
        // its offsets. Keys written as a map carry their own times; other forms are spread.
        Items.push_back({target, Keyframes::Read(entry, target.Member == "Scale" ? 1 : 0), ease, !entry.IsMap()});
    }
}

void AnimationClip::EventList::ReadData(const DataNode& node, DataReader&) {
    for (const DataNode& entry : node.Entries()) {
        const auto time = Strings::Parse<float>(entry.Key);
        if (!time || *time < 0)
            entry.Fail("{} is no time", Quote(entry.Key));
        for (const DataNode& method : entry.OneOrMany())
            Items.push_back({*time, MemberPath::Parse(method.Text())});
    }
    // LastTime and the Animator's event counter need ascending times. The stable sort keeps events
    // of the same time in the order of the data.
    std::ranges::stable_sort(Items, {}, &TimedCall::Time);
}

Vec4 AnimationClip::Sample(const Track& track, float seconds) const {
    // Spread keys are sampled by the fraction of the clip: 1.5 s into a clip of 3 s is 0.5. A
    // track's own easing goes before the clip's.
    return track.Keys.Sample(track.IsSpread ? seconds / _length : seconds, track.Ease.value_or(_ease));
}

void AnimationClip::OnLoaded() {
    // Leaves a length above 0, which Sample divides by. A clip with neither timed keys nor events
    // gets 1 s.
    if (_length <= 0)
        _length = LastTime() > 0 ? LastTime() : 1;
}

void AnimationClip::Validate(DataCheck& check) {
    // Can fail just for an authored length, since a derived one is at least the last time.
    if (LastTime() > _length)
        check.Error("a key or event at {} s lies beyond the clip's length of {} s", LastTime(), _length);
}

float AnimationClip::LastTime() const {
    float last = Events().empty() ? 0 : Events().back().Time;
    for (const Track& track : Tracks())
        if (!track.IsSpread)
            last = std::max(last, track.Keys.EndTime());
    return last;
}

} // namespace Engine
