#pragma once

#include "engine/input/PointerEvent.h"
#include "framework/events/GameEvent.h"
#include "framework/sounds/SoundAsset.h"

namespace HVUtils::Sounds {

/// Starts and stops a sound when game events of any kind are raised.
class BaseSoundOnEvent : public Component {
public:
    static void Describe(TypeBuilder<BaseSoundOnEvent>& type);

    virtual void PlaySound() = 0;
    virtual void StopSound() = 0;

    Handle<SoundAsset> Sound;
    List<Handle<Events::BaseGameEvent>> PlayEvents;
    List<Handle<Events::BaseGameEvent>> StopEvents;

protected:
    void Start() override;
    void OnDestroy() override;
};

/// All of these share one music. Asking for the music that was started last does nothing, even if it was stopped.
class BackgroundMusicOnEvent final : public BaseSoundOnEvent {
public:
    void PlaySound() override;
    void StopSound() override;
};

class PlaySoundOnButtonDown final : public Component, public Engine::IPointerDownHandler {
public:
    static void Describe(TypeBuilder<PlaySoundOnButtonDown>& type);

    void OnPointerDown(const Engine::PointerEvent&) override;
    void SetSoundAsset(Handle<SoundAsset> sound) { Sound = sound; }

    Handle<SoundAsset> Sound;
};

class PlaySoundOnEnable final : public Component {
public:
    static void Describe(TypeBuilder<PlaySoundOnEnable>& type);

    Handle<SoundAsset> Sound;

private:
    void OnEnable() override;
};

class PlaySoundOnStart final : public Component {
public:
    static void Describe(TypeBuilder<PlaySoundOnStart>& type);

    Handle<SoundAsset> Sound;

private:
    void Start() override;
};

/// For buttons that try out a loop's restart point and the sound that follows it.
class SoundTrimmerTest final : public Component {
public:
    static void Describe(TypeBuilder<SoundTrimmerTest>& type);

    void PlaySound();
    void PlayNextAssetSound();

    Handle<SoundAsset> Asset;
    Handle<SoundAsset> NextAsset;
};

} // namespace HVUtils::Sounds
