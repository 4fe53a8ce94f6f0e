#pragma once

#include "framework/debugger/Logger.h"
#include "framework/sounds/SoundAsset.h"
#include "framework/sounds/SoundHandler.h"

#include <unordered_map>

namespace HVUtils::Sounds {

/// Plays every sound of the game, each on a child object of its own.
class SoundManager final : public Component {
public:
    using SoundHandler = Sounds::SoundHandler;

    static constexpr int MaxSounds = 32;

    /// Creates the manager if there is none.
    static Handle<SoundManager> Instance();

    /// The result is empty when there is no sound or no clip, or when its group or the manager is full.
    Ref<SoundHandler> Play(const ISound& sound);
    Ref<SoundHandler> Play(const Handle<ISound>& sound) { return sound ? Play(*sound) : nullptr; }

    /// The same, in 3-D at an object.
    Ref<SoundHandler> Play(const ISound& sound, const Handle<Transform>& attachTo);
    Ref<SoundHandler> Play(const Handle<ISound>& sound, const Handle<Transform>& attachTo) {
        return sound ? Play(*sound, attachTo) : nullptr;
    }

private:
    void Awake() override;
    void Update() override;

    bool IsFull(const ISoundGroup& group) const;
    Ref<SoundHandler> StartClip(const Handle<Engine::AudioClip>& clip, const ISound& sound);
    static Routine WaitForTrim(Ref<SoundHandler> handler, float trimTime);
    void Remove(const Ref<SoundHandler>& handler);

    std::unordered_map<std::string, int> _groupCounter;
    List<Ref<SoundHandler>> _handlers;
    List<Ref<SoundHandler>> _inactiveHandlers;
    Debugger::Logger _logger;
    Handle<Engine::AudioMixerGroup> _waitForTrimClipGroup;
    Handle<RoutineRunner> _waitForTrimRoutine;
};

} // namespace HVUtils::Sounds
