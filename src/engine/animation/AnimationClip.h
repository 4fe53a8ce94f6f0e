#pragma once

#include "engine/animation/Keyframes.h"
#include "engine/assets/Asset.h"

class Component;
class DataReader;
class GameObject;

namespace Engine {

/// Names a member of an object at or below the animated one: "Scale", "body/Position.y", "glow/Image.Color.a". An
/// object in brackets ("(tail)/Rotation") may be missing.
struct MemberPath {
    static MemberPath Parse(std::string_view text);

    /// Null when it is missing.
    GameObject* FindObject(const GameObject& root) const;

    /// True when no component type is named, or the component is of that type.
    bool Accepts(const Component& component) const;

    std::string Text;
    std::string Child;
    bool IsOptional = false;
    std::string ComponentType;
    std::string Member;
    /// Empty for the whole value.
    std::optional<int> Axis;
};

/// Keyframed motion that an `Animator` plays. It names what it moves by path, so one clip serves many objects.
class AnimationClip final : public Asset {
public:
    struct Track {
        MemberPath Target;
        Keyframes Keys;
        std::optional<Easing> Ease;
        /// Its keys are spread over the clip, not timed in seconds.
        bool IsSpread = false;
    };

    /// Calls a described method that takes no argument.
    struct TimedCall {
        float Time = 0;
        MemberPath Method;
    };

    static void Describe(TypeBuilder<AnimationClip>& type);

    /// In seconds: as authored, or else up to the last timed key, or else 1.
    float Length() const { return _length; }
    bool IsLooping() const { return _loop; }

    const List<Track>& Tracks() const { return _tracks.Items; }
    const List<TimedCall>& Events() const { return _events.Items; }

    Vec4 Sample(const Track& track, float seconds) const;

    void OnLoaded() override;
    void Validate(DataCheck& check) override;

private:
    struct TrackList {
        void ReadData(const DataNode& node, DataReader&);
        List<Track> Items;
    };

    struct EventList {
        void ReadData(const DataNode& node, DataReader&);
        List<TimedCall> Items;
    };

    float LastTime() const;

    float _length = 0;
    bool _loop = false;
    Easing _ease = Easing::Smooth();
    TrackList _tracks;
    EventList _events;
};

} // namespace Engine
