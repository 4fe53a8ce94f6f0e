/*
 * Starts sounds, keeps track of them while they run and clears them away afterwards. Play resolves
 * the clip and checks the group limit, StartClip builds the source and its handler, and Update
 * moves attached sounds and removes ended ones. Limits rest on the handler list and the group
 * counters, so a slot becomes free when Update notices the end, not at the moment of silence. A
 * looping sound with a usable trim time plays whole once, then WaitForTrim swaps in the shortened
 * clip.
 */
#include "framework/sounds/SoundManager.h"

#include "engine/Core.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Routine.h"
#include "framework/debugger/Debugger.h"

namespace HVUtils::Sounds {
namespace {

using Engine::AudioClip;
using Engine::AudioSource;

constexpr float AttachedSpatialBlend = 0.7f;
constexpr float AttachedMinDistance = 15;
constexpr float AttachedMaxDistance = 40;

struct Registration {
    Handle<SoundManager> Instance;
};

Handle<AudioClip> TrimmedCopy(const AudioClip& clip, float trimTime) {
    // Cutting at a whole frame keeps the channels in step: 1.5 s at 44100 Hz is frame 66150, which
    // in stereo is sample 132300. The minimum keeps a trim time past the end within the buffer,
    // leaving an empty rest.
    const int firstFrame = std::min(static_cast<int>(static_cast<float>(clip.Frequency()) * trimTime), clip.Frames());
    const std::span<const float> rest = clip.Samples().subspan(static_cast<size_t>(firstFrame * clip.Channels()));
    return AudioClip::Create(clip.Name() + "-sub", {rest.begin(), rest.end()}, clip.Channels(), clip.Frequency());
}

} // namespace

Handle<SoundManager> SoundManager::Instance() {
    Handle<SoundManager>& instance = PerRun<Registration>().Instance;
    if (instance)
        return instance;
    if (const Handle<SoundManager> found = Scene::FindComponent<SoundManager>()) {
        Log::Info("[SoundManager] Reusing");
        return instance = found;
    }
    Log::Info("[SoundManager] Instantiating");
    return instance = GameObject::Create("[SoundManager]")->AddComponent<SoundManager>();
}

void SoundManager::Awake() {
    // Instance settles on one manager, so any further one removes itself here before it opens a
    // log.
    if (Instance() != this)
        return Destroy(this);
    _logger = Debugger::CreateLogger("Logs/Sound", 100, false).Tagged("SoundManager");
}

Ref<SoundHandler> SoundManager::Play(const ISound& sound) {
    // Asked for once, since a randomized sound may pick another clip on the next call and the log
    // would then name the wrong one.
    const Handle<AudioClip> clip = sound.GetAudioClip();
    _logger.Write(LogLevel::Info, Format("Playing {} ({})", sound.GetName(), clip ? clip->Name() : "MISSING"),
                  sound.GetContext());
    const Handle<ISoundGroup> group = sound.GetGroup();
    if (!clip || (group && IsFull(*group)))
        return nullptr;

    const Ref<SoundHandler> handler = StartClip(clip, sound);
    // Counted only after a successful start. Remove lowers the counter for handlers that carry a
    // group, so the two must be set together.
    if (handler && group) {
        handler->Group = group;
        ++_groupCounter[group->GetId()];
    }
    return handler;
}

Ref<SoundHandler> SoundManager::Play(const ISound& sound, const Handle<Transform>& attachTo) {
    const Ref<SoundHandler> handler = Play(sound);
    if (handler)
        handler->AttachToObject(attachTo, AttachedSpatialBlend, AttachedMinDistance, AttachedMaxDistance);
    return handler;
}

bool SoundManager::IsFull(const ISoundGroup& group) const {
    const auto count = _groupCounter.find(group.GetId());
    return count != _groupCounter.end() && count->second >= group.GetMaxConcurrentSounds();
}

Ref<SoundHandler> SoundManager::StartClip(const Handle<AudioClip>& clip, const ISound& sound) {
    if (_handlers.Count() >= MaxSounds) {
        Log::Warning("[SoundManager] Too many sounds");
        return nullptr;
    }
    if (clip->Frames() == 0) {
        Log::Warning("[SoundManager] Clip is null!");
        return nullptr;
    }

    AudioSource& source = *GameObject::Create("Sound: " + clip->Name(), GetTransform())->AddComponent<AudioSource>();
    source.Clip = clip;
    source.Pitch = sound.GetPitch();
    source.Volume = sound.GetVolumeModifier();
    source.Loop = sound.IsOnLoop();
    source.IgnoreListenerPause = sound.ShouldIgnoreListenerPause();
    source.MixerGroup = sound.GetMixedGroup();
    source.Play(sound.GetDelay());
    const auto handler = _handlers.emplace_back(MakeRef<SoundHandler>(source));

    // A new sound on the same channel takes the place of a trimmed loop that has not begun to repeat yet.
    if (source.MixerGroup == _waitForTrimClipGroup)
        StopRoutine(_waitForTrimRoutine);

    // Comes after the check above, which would otherwise stop the routine started here. A 10 s
    // clip with a trim time of 4 plays once in full and then repeats its last 6 s; a trim time of
    // 0 or 10 keeps the plain loop.
    if (const float trimTime = sound.GetStartTrimTime(); source.Loop && trimTime > 0 && trimTime < clip->Length()) {
        source.Loop = false;
        _waitForTrimClipGroup = source.MixerGroup;
        _waitForTrimRoutine = handler->_pendingRestart = StartRoutine(WaitForTrim(handler, trimTime));
    }
    return handler;
}

/// The remainder plays on the same source, so the caller's handler still controls it and its group counts it once.
Routine SoundManager::WaitForTrim(Ref<SoundHandler> handler, float trimTime) {
    const Handle<AudioSource> source = handler->Source;
    while (source && source->IsPlaying())
        co_await NextFrame();
    // Stop clears the pending restart, and a removed sound has no source; in both cases nothing
    // may start again.
    if (!source || !handler->_pendingRestart)
        co_return;

    // The handler keeps the copy so that Remove can destroy it with the sound; the asset's own
    // clip is left alone.
    source->Clip = handler->_trimmedClip = TrimmedCopy(*source->Clip, trimTime);
    source->GetGameObject().SetName("Sound: " + source->Clip->Name());
    source->Loop = true;
    source->Play();
}

void SoundManager::Update() {
    for (const Ref<SoundHandler>& handler : _handlers) {
        // Gathered here and removed after the loop, because Remove takes entries out of the list
        // being walked.
        if (!handler->IsActive())
            _inactiveHandlers.push_back(handler);
        else if (const Handle<Transform> target = handler->AttachedTo())
            handler->Source->GetTransform().SetPosition(target->Position());
    }
    for (const Ref<SoundHandler>& handler : _inactiveHandlers)
        Remove(handler);
    _inactiveHandlers.clear();
}

void SoundManager::Remove(const Ref<SoundHandler>& handler) {
    if (handler->Group)
        if (const auto count = _groupCounter.find(handler->Group->GetId()); count != _groupCounter.end())
            --count->second;
    if (handler->Source)
        Destroy(handler->Source->GetGameObject());
    Destroy(handler->_trimmedClip);
    _handlers.Remove(handler);
}

} // namespace HVUtils::Sounds
