/*
 * Lets scene objects start sounds from game events, button presses or their own start-up by way of
 * SoundManager. The event components subscribe in Start and unsubscribe in OnDestroy, and the
 * derived class decides what playing and stopping mean. Background music keeps its handler and
 * asset in per-run state rather than in the component, so one component can stop or replace what
 * another began.
 */
#include "framework/sounds/SoundComponents.h"

#include "framework/sounds/SoundManager.h"

namespace HVUtils::Sounds {
namespace {

struct BackgroundMusic {
    Ref<SoundHandler> Handler;
    Handle<SoundAsset> Active;
};

} // namespace

void BaseSoundOnEvent::Describe(TypeBuilder<BaseSoundOnEvent>& type) {
    type.Field("Sound", &BaseSoundOnEvent::Sound);
    type.Field("PlayEvents", &BaseSoundOnEvent::PlayEvents);
    type.Field("StopEvents", &BaseSoundOnEvent::StopEvents);
}

void BaseSoundOnEvent::Start() {
    for (const auto& event : PlayEvents)
        if (event)
            event->Subscribe({this, &BaseSoundOnEvent::PlaySound});
    for (const auto& event : StopEvents)
        if (event)
            event->Subscribe({this, &BaseSoundOnEvent::StopSound});
}

// Mirrors Start with the same object and method pairs, so that no event keeps a callback into a
// destroyed component.
void BaseSoundOnEvent::OnDestroy() {
    for (const auto& event : PlayEvents)
        if (event)
            event->Unsubscribe({this, &BaseSoundOnEvent::PlaySound});
    for (const auto& event : StopEvents)
        if (event)
            event->Unsubscribe({this, &BaseSoundOnEvent::StopSound});
}

void BackgroundMusicOnEvent::PlaySound() {
    if (PerRun<BackgroundMusic>().Active == Sound)
        return;
    // Stopping first keeps the old and new music from sounding together. An empty Sound thus ends
    // the current music, since Play returns an empty handler for it.
    StopSound();
    PerRun<BackgroundMusic>() = {SoundManager::Instance()->Play(Sound), Sound};
}

void BackgroundMusicOnEvent::StopSound() {
    // The handler is empty before any music has started and after Play refused one.
    if (const Ref<SoundHandler>& handler = PerRun<BackgroundMusic>().Handler)
        handler->Stop();
}

void PlaySoundOnButtonDown::Describe(TypeBuilder<PlaySoundOnButtonDown>& type) {
    type.Field("Sound", &PlaySoundOnButtonDown::Sound);
    type.Method("SetSoundAsset", &PlaySoundOnButtonDown::SetSoundAsset);
}

void PlaySoundOnButtonDown::OnPointerDown(const Engine::PointerEvent&) {
    if (Sound)
        SoundManager::Instance()->Play(Sound);
    else
        Log::Warning("{} SoundAsset is null!", Name());
}

void PlaySoundOnEnable::Describe(TypeBuilder<PlaySoundOnEnable>& type) {
    type.Field("Sound", &PlaySoundOnEnable::Sound);
}

void PlaySoundOnEnable::OnEnable() {
    SoundManager::Instance()->Play(Sound);
}

void PlaySoundOnStart::Describe(TypeBuilder<PlaySoundOnStart>& type) {
    type.Field("Sound", &PlaySoundOnStart::Sound);
}

void PlaySoundOnStart::Start() {
    SoundManager::Instance()->Play(Sound);
}

void SoundTrimmerTest::Describe(TypeBuilder<SoundTrimmerTest>& type) {
    type.Field("Asset", &SoundTrimmerTest::Asset);
    type.Field("NextAsset", &SoundTrimmerTest::NextAsset);
    type.Method("PlaySound", &SoundTrimmerTest::PlaySound);
    type.Method("PlayNextAssetSound", &SoundTrimmerTest::PlayNextAssetSound);
}

void SoundTrimmerTest::PlaySound() {
    SoundManager::Instance()->Play(Asset);
}

// If both assets share a mixer group, this cancels a restart that Asset is still waiting for; the
// pass already sounding plays on to its end.
void SoundTrimmerTest::PlayNextAssetSound() {
    SoundManager::Instance()->Play(NextAsset);
}

} // namespace HVUtils::Sounds
