#pragma once

#include "engine/animation/AnimatedProperty.h"

namespace Engine {

/// Poses an object and what lies below it by clips.
class ClipPlayer {
public:
    /// Finds what the clip moves and calls below `root`. Returns a text for each thing that is not there.
    List<std::string> Bind(const Handle<AnimationClip>& clip, const GameObject& root);

    /// Makes a bound clip, or none, the one that is shown.
    void Select(const Handle<AnimationClip>& clip);

    /// Shows the pose at a time within the clip; what the clip leaves alone is at rest. `blend` leads there from the
    /// pose that was shown when the clip was selected.
    void Show(float seconds, float blend);

    /// Makes the call of the selected clip's event of that index.
    void Call(int event) const;

private:
    struct BoundEvent {
        Handle<Object> Target;
        const MethodInfo* Method = nullptr;
    };

    struct BoundClip {
        Handle<AnimationClip> Clip;
        /// For each track its index in `_properties`, or -1.
        List<int> Properties;
        List<BoundEvent> Events;
    };

    int BindProperty(GameObject& object, const MemberPath& path);
    static BoundEvent BindEvent(GameObject& object, const MemberPath& path);
    int IndexOf(const Handle<AnimationClip>& clip) const;

    List<AnimatedProperty> _properties;
    List<BoundClip> _clips;
    int _selected = -1;
};

} // namespace Engine
