#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace Engine {

/// One thing that clips move. Position, rotation and scale are offsets from the authored pose; a field or a switch
/// takes its keys as they are, and has its own value back when no clip moves it.
class AnimatedProperty {
public:
    /// Throws when the object has no such member, or the member is no number, vector, colour or switch.
    AnimatedProperty(GameObject& object, const MemberPath& path);

    bool IsSame(const AnimatedProperty& other) const;

    /// A frame's value is made in three steps: it starts from rest, tracks are laid over it, and it is shown.
    void StartFromRest();
    void Lay(Vec4 value, std::optional<int> axis);

    /// `blend` leads from what was shown at `BeginBlend` (0) to the frame's own value (1).
    void Show(float blend);
    void BeginBlend();

private:
    /// Margins are read and written in the order of the data: left, top, right, bottom.
    enum class Kind { Position, Rotation, Scale, Active, Enabled, Switch, Integer, Floats, Margins };

    void BindField(GameObject& object, const MemberPath& path);
    Vec4 Read() const;
    void Write(Vec4 value);

    Kind _kind = Kind::Floats;
    /// The transform, for what belongs to the scene object itself.
    Handle<Component> _component;
    void* _field = nullptr;
    int _floatCount = 0;

    Vec4 _rest{}, _target{}, _blendStart{}, _shown{};
};

} // namespace Engine
