#pragma once

#include "base/OrderedMap.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The name of a state, a trigger or a flag, as a number: `static constexpr AnimatorId PlaceTrigger = "place";`
class AnimatorId {
public:
    constexpr AnimatorId() = default;
    constexpr AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}
    AnimatorId(const std::string& name) : AnimatorId(std::string_view(name)) {}

    constexpr AnimatorId(std::string_view name) {
        for (const char letter : name) // FNV-1a
            _hash = (_hash ^ static_cast<unsigned char>(letter)) * 1099511628211u;
    }

    bool operator==(const AnimatorId&) const = default;

    void ReadData(const DataNode& node, DataReader&);

private:
    std::uint64_t _hash = 14695981039346656037u;
};

/// Plays one clip, or runs a state machine of clips that triggers and flags drive. It starts over each time it is
/// enabled, and leaves the authored pose behind when it is disabled. docs/animation.md has the data form.
class Animator final : public Component {
public:
    struct State {
        static void Describe(TypeBuilder<State>& type);

        /// A map of the fields, or "clip", or "clip > next".
        void ReadData(const DataNode& node, DataReader& reader);

        /// Without one, the state is the authored pose and ends at once.
        Handle<AnimationClip> Clip;
        float Speed = 1;
        std::optional<float> Blend;
        /// Follows when the clip has ended; without it the last pose is held.
        std::string Next;
        /// Triggers that lead here, beside the state's own name.
        List<AnimatorId> On;
        /// "Flag" or "not Flag": leads here when it becomes true.
        std::string When;
        /// The states that triggers and flags may lead here from; any, when empty.
        List<std::string> From;
    };

    struct StateInfo {
        AnimatorId Id;
        /// In lengths of the clip; it goes on counting past 1.
        float NormalizedTime = 0;
    };

    static void Describe(TypeBuilder<Animator>& type);

    /// The trigger waits until a state can take it. One that no state listens to is ignored.
    void SetTrigger(AnimatorId trigger);
    void ResetTrigger(AnimatorId trigger) { _triggers.Remove(trigger); }

    void SetBool(AnimatorId flag, bool value);
    bool GetBool(AnimatorId flag) const;

    /// Jumps to a state without blending. An unknown state is a warning.
    void Play(std::string_view state, float normalizedTime = 0);

    /// Starts over, as when it is enabled.
    void Restart();

    /// Takes waiting triggers and flags into account.
    StateInfo CurrentState();

    void Validate(DataCheck& check) override;

    float Speed = 1;

private:
    struct Flag {
        AnimatorId Id;
        bool Value = false;
        bool SeenValue = false;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Advance();
    void TakeTransitions();

    /// Enters the first state that fits. False when some fit but none may be entered from the current one.
    template <class Predicate>
    bool TryTransition(Predicate leadsTo);

    void Enter(int index, float normalizedTime);
    void BlendTo(int index);
    void Show();
    void CallEvents(int entry);

    List<std::string> Bind(ClipPlayer& player) const;
    int IndexOf(std::string_view name) const;
    const State& Current() const { return _machine[_current].second; }
    float ClipLength() const;
    double NextEventTime() const;

    static constexpr std::string_view ClipStateName = "idle";

    Handle<AnimationClip> _clip;
    OrderedMap<std::string, State> _states;
    float _delay = 0;
    float _blend = 0.1f;
    bool _randomStart = false;

    /// `_clip` as a state called "idle", then `_states`.
    List<std::pair<std::string, State>> _machine;
    ClipPlayer _player;
    List<AnimatorId> _triggers;
    List<Flag> _flags;

    int _current = -1;
    /// Counts the states entered, which tells when a call out has changed the state.
    int _entries = 0;
    double _seconds = 0;
    /// Counts on through the turns of a loop.
    int _nextEvent = 0;
    float _blendLength = 0;
    float _blendSeconds = 0;
    bool _hasAdvanced = false;
};

} // namespace Engine
