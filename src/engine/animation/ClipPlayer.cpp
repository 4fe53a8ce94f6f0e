/*
 * Resolves the paths in animation clips to properties and methods of live objects, so that showing
 * a pose needs no path lookup. Bind adds to one list of properties that the clips share and keeps,
 * per clip, indices into it. Select then picks a bound clip, Show samples its tracks into the
 * properties, and Call makes one of its event calls. As the list is shared, Show also brings
 * properties that other clips move back to rest.
 */
#include "engine/animation/ClipPlayer.h"

#include "base/Log.h"
#include "base/Quote.h"
#include "engine/scene/GameObject.h"

namespace Engine {

List<std::string> ClipPlayer::Bind(const Handle<AnimationClip>& clip, const GameObject& root) {
    List<std::string> problems;
    // A clip bound before returns no problems, even when its first binding had some.
    if (!clip || IndexOf(clip) >= 0)
        return problems;

    // An optional path without its child quietly yields `missing`. An ArgumentError thrown by
    // `bind` is reported for optional paths too.
    const auto resolve = [&](const MemberPath& path, auto bind, auto missing) {
        try {
            if (GameObject* object = path.FindObject(root))
                return bind(*object, path);
            if (!path.IsOptional)
                throw ArgumentError(Format("{} has no child {}", Quote(root.Name()), Quote(path.Child)));
        } catch (const ArgumentError& error) {
            problems.push_back(Format("clip {}: {}", Quote(clip), error.what()));
        }
        return missing;
    };
    const auto bindProperty = [this](GameObject& object, const MemberPath& path) { return BindProperty(object, path); };

    // A failed track or event still adds its placeholder, which keeps both lists parallel to those
    // of the clip. Show and Call rely on equal indices.
    BoundClip& bound = _clips.emplace_back(BoundClip{clip});
    for (const AnimationClip::Track& track : clip->Tracks())
        bound.Properties.push_back(resolve(track.Target, bindProperty, -1));
    for (const AnimationClip::TimedCall& event : clip->Events())
        bound.Events.push_back(resolve(event.Method, BindEvent, BoundEvent()));
    return problems;
}

int ClipPlayer::BindProperty(GameObject& object, const MemberPath& path) {
    const AnimatedProperty property(object, path);
    // Clips that move the same property get the same index, so Show writes it once and can blend
    // it from one clip to the next.
    for (int i = 0; i < _properties.Count(); ++i)
        if (_properties[i].IsSame(property))
            return i;
    _properties.push_back(property);
    return _properties.Count() - 1;
}

ClipPlayer::BoundEvent ClipPlayer::BindEvent(GameObject& object, const MemberPath& path) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        // A method of that name that takes an argument is passed over, and the search goes on with
        // the next component.
        const MethodInfo* method = path.Accepts(component) ? component.Type().FindMethod(path.Member) : nullptr;
        if (method && !method->ReadArgument)
            return {component, method};
    }
    throw ArgumentError(
        Format("{} is no method without arguments of a component of {}", Quote(path.Text), Quote(object.Name())));
}

int ClipPlayer::IndexOf(const Handle<AnimationClip>& clip) const {
    const auto found = std::ranges::find(_clips, clip, &BoundClip::Clip);
    return found == _clips.end() ? -1 : static_cast<int>(found - _clips.begin());
}

void ClipPlayer::Select(const Handle<AnimationClip>& clip) {
    // An empty or unbound clip gives -1, with which Show leaves all properties at rest. Blending
    // begins on properties the new clip does not move as well, since they have to find their way
    // back to rest.
    _selected = IndexOf(clip);
    for (AnimatedProperty& property : _properties)
        property.BeginBlend();
}

void ClipPlayer::Show(float seconds, float blend) {
    // Several tracks may lay values into one property, so resetting, laying and showing are
    // separate passes over the whole list.
    for (AnimatedProperty& property : _properties)
        property.StartFromRest();
    if (_selected >= 0) {
        const BoundClip& bound = _clips[_selected];
        for (int i = 0; const AnimationClip::Track& track : bound.Clip->Tracks())
            if (const int property = bound.Properties[i++]; property >= 0)
                _properties[property].Lay(bound.Clip->Sample(track, seconds), track.Target.Axis);
    }
    for (AnimatedProperty& property : _properties)
        property.Show(blend);
}

void ClipPlayer::Call(int event) const {
    // Needs a selected clip and an index within its events. An event that could not be bound has
    // an empty target and is skipped.
    const BoundEvent& bound = _clips[_selected].Events[event];
    if (Object* target = bound.Target.Get())
        Log::Guard(target, [&] { bound.Method->Call(*target, bound.Method->Member, {}); });
}

} // namespace Engine
