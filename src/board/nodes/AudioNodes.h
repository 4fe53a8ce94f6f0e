#pragma once

#include "board/NodeBases.h"
#include "engine/audio/AudioMixer.h"
#include "engine/tasks/Task.h"
#include "framework/sounds/SoundManager.h"

namespace HVUtils::Board::inline Nodes::inline Audio {

/// Keeps one volume of a mixer at full while its input is active, and silent otherwise.
class AudioMixerVolumeBoolNode final : public Node {
public:
    static void Describe(TypeBuilder<AudioMixerVolumeBoolNode>& type);

    void Validate(DataCheck& check) override;
    void Initialize() override { TurnOff(); }
    void OnPortActivated(const Scope&, int, const Value&) override { TurnOn(); }
    void OnPortDeactivated(const Scope&, int) override { TurnOff(); }

    Handle<Engine::AudioMixer> AudioMixer;
    std::string VolumeProperty;

private:
    void TurnOn() { SetVolume(0); }
    void TurnOff() { SetVolume(-80); }
    Task<> SetVolume(float volumeLogarithmic);
};

/// Makes its sound the music, which all nodes of this type share. Music that is already playing goes on.
class PlayMusicNode final : public ActionNode {
public:
    static void Describe(TypeBuilder<PlayMusicNode>& type);

    void OnPortActivated(const Scope& scope, int port, const Value& arg) override;

    Handle<Sounds::SoundAsset> Sound;
};

/// Plays the sound that it receives.
class PlaySoundNode : public Node {
public:
    static void Describe(TypeBuilder<PlaySoundNode>& type);

    void Initialize() override { _handlers.clear(); }
    void OnPortActivated(const Scope& scope, int port, const Value& arg) override;
    void OnPortDeactivated(const Scope& scope, int port) override;

    /// A deactivation in any scope stops every sound that the node has started.
    bool StopWhenDeactivated = false;

protected:
    void Play(const Handle<Sounds::SoundAsset>& sound);

private:
    List<Ref<Sounds::SoundHandler>> _handlers;
};

/// Plays its own sound.
class PlaySoundAssetNode final : public PlaySoundNode {
public:
    static void Describe(TypeBuilder<PlaySoundAssetNode>& type);

    void OnPortActivated(const Scope&, int, const Value&) override { Play(Sound); }

    Handle<Sounds::SoundAsset> Sound;
};

} // namespace HVUtils::Board::inline Nodes::inline Audio
