/*
 * Plays sounds and music through SoundManager and switches a mixer volume, in answer to
 * activations. Scopes are ignored throughout, so state belongs to the node or, for music, to one
 * record that the PlayMusicNode objects share. Handlers are kept only where a later call may have
 * to stop them.
 */
#include "board/nodes/AudioNodes.h"

#include "base/Quote.h"

namespace HVUtils::Board {

using Sounds::SoundAsset, Sounds::SoundHandler, Sounds::SoundManager;

namespace {

// What was last started as music. It is held through PerRun and not in a node, so that one node
// can stop what another began.
struct CurrentMusic {
    Handle<SoundAsset> Asset;
    Ref<SoundHandler> Handler;
};

} // namespace

void AudioMixerVolumeBoolNode::Describe(TypeBuilder<AudioMixerVolumeBoolNode>& type) {
    type.Display("Audio Mixer Volume (Bool)", Styles::Audio);
    type.Field("AudioMixer", &AudioMixerVolumeBoolNode::AudioMixer).Required();
    type.Field("VolumeProperty", &AudioMixerVolumeBoolNode::VolumeProperty).Required();
}

void AudioMixerVolumeBoolNode::Validate(DataCheck& check) {
    // Reports a name that the mixer does not know. A mixer that is not set is left to the Required
    // mark in Describe.
    if (AudioMixer && !AudioMixer->GetFloat(VolumeProperty))
        check.Error("{} has no volume {}", Quote(AudioMixer), Quote(VolumeProperty));
}

Task<> AudioMixerVolumeBoolNode::SetVolume(float volumeLogarithmic) {
    // The volume changes only after this wait, so the TurnOff in Initialize has not yet taken
    // effect when Initialize returns.
    co_await NextFixedStep();
    AudioMixer->SetFloat(VolumeProperty, volumeLogarithmic);
}

void PlayMusicNode::Describe(TypeBuilder<PlayMusicNode>& type) {
    type.Display("Включить музыку (Music)", Styles::Audio);
    type.Field("Sound", &PlayMusicNode::Sound);
}

void PlayMusicNode::OnPortActivated(const Scope&, int, const Value&) {
    CurrentMusic& music = PerRun<CurrentMusic>();
    // Compares assets, so activating a second node with the same sound does not restart it. A node
    // without a sound stops the current music, or returns here if there has been none.
    if (Sound == music.Asset)
        return;
    music.Asset = Sound;
    if (music.Handler)
        music.Handler->Stop();
    music.Handler = Sound ? SoundManager::Instance()->Play(Sound) : nullptr;
}

void PlaySoundNode::Describe(TypeBuilder<PlaySoundNode>& type) {
    type.Display("Проиграть полученный звук (SoundAsset)", Styles::Audio);
    type.Field("StopWhenDeactivated", &PlaySoundNode::StopWhenDeactivated);
}

void PlaySoundNode::OnPortActivated(const Scope&, int, const Value& arg) {
    Play(arg.Get<Handle<SoundAsset>>());
}

void PlaySoundNode::OnPortDeactivated(const Scope&, int) {
    // The member is emptied before the loop, so a Stop that led back into this node could not
    // change the list being walked.
    for (const Ref<SoundHandler>& handler : std::exchange(_handlers, {}))
        handler->Stop();
}

void PlaySoundNode::Play(const Handle<SoundAsset>& sound) {
    if (!sound)
        return;
    const Ref<SoundHandler> handler = SoundManager::Instance()->Play(sound);
    // Without StopWhenDeactivated the handler is dropped here, and a deactivation then has nothing
    // to stop.
    if (handler && StopWhenDeactivated)
        _handlers.push_back(handler);
}

void PlaySoundAssetNode::Describe(TypeBuilder<PlaySoundAssetNode>& type) {
    type.Base<PlaySoundNode>();
    type.Display("Проиграть звук (SoundAsset)", Styles::Audio);
    type.Field("Sound", &PlaySoundAssetNode::Sound).Required();
}

} // namespace HVUtils::Board
