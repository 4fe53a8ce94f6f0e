/*
 * Plays sounds through SoundManager and judges them mostly by what reaches the listener. The
 * fixture loads a small set of assets and a scene, and gives the asset trimmed a clip whose two
 * halves sound on different sides, so a test can hear which part is playing. Play starts an asset
 * and returns its handler, or an empty one when the sound is refused; Listen then lets time pass
 * and returns the left and right peaks; SourceCount tells how many sources the manager still
 * holds. Most tests chain these three, so their waits must fit the half-second clips.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "framework/FrameworkTypes.h"
#include "framework/events/GameEvent.h"
#include "framework/sounds/SoundComponents.h"
#include "framework/sounds/SoundManager.h"
#include "framework/sounds/loudness/Loudness.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace HVUtils;
using namespace HVUtils::Sounds;

namespace {

// The clip tone is one step of 0.5 seconds. capped and trimmed share the group single and so
// compete for its one place, while hum and trimmed go through the mixer volume Music. The none in
// PlayEvents puts an empty slot before the real event.
constexpr const char* Data = R"(
sine: { type: Instrument, Oscillators: [{}], Release: 0 }
tone: { type: AudioClip, Step: 0.5, Tracks: { Instrument: sine, Notes: A4 } }
mixer: { type: AudioMixer, Volumes: { Music: 0 } }
channel: { type: AudioMixerGroup, Mixer: mixer, Volume: Music }
single: { type: SoundGroupAsset, MaxSoundsInGroup: 1 }
beep: { type: SoundAsset, Clip: tone }
hum: { type: SoundAsset, Clip: tone, Loop: true, MixerGroup: channel }
capped: { type: SoundAsset, Clip: tone, Group: single }
trimmed: { type: SoundAsset, ClipType: Trimmer, StartTrimTime: 0.25, Loop: true, Group: single, MixerGroup: channel }
play-hum: { type: GameEvent }
play-beep: { type: StringGameEvent }
stop: { type: GameEvent }
scene:
  type: Template
  AudioListener: {}
  BackgroundMusicOnEvent: { Sound: hum, PlayEvents: [none, play-hum], StopEvents: stop }
  BackgroundMusicOnEvent#2: { Sound: beep, PlayEvents: play-beep }
  children:
    unit: {}
    bell: { active: false, PlaySoundOnEnable: { Sound: beep }, PlaySoundOnStart: { Sound: beep } }
    trimmer: { SoundTrimmerTest: { Asset: hum, NextAsset: beep } }
)";

constexpr float Inaudible = 1e-3f;

class SoundTest : public EngineTest {
protected:
    SoundTest() {
        RegisterFrameworkTypes(Types());
        Open(Data);
        Step();

        // A quarter of a second on the left, then as long on the right.
        std::vector<float> samples(44100);
        // Samples alternate left and right. frame / 11025 is 0 in the first half and 1 in the
        // second, so frame 0 writes sample 0, on the left, and frame 11025 writes sample 22051, on
        // the right.
        for (int frame = 0; frame < 22050; ++frame)
            samples[2 * frame + frame / 11025] = 0.5f * std::sin(0.1f * static_cast<float>(frame));
        // trimmed has StartTrimTime 0.25, exactly where the sound changes sides.
        Assets::Get<SoundAsset>("trimmed")->Clip = AudioClip::Create("sides", samples, 2, 44100);
    }

    static Ref<SoundHandler> Play(std::string_view name) {
        return SoundManager::Instance()->Play(Assets::Get<SoundAsset>(name));
    }
    static int SourceCount() { return SoundManager::Instance()->GetTransform().ChildCount(); }

    /// The left and right peaks of the rendered mix, from when changes have settled.
    Vec2 Listen(double seconds = 0.05) {
        Step(3);
        Vec2 peak(0);
        const Callback<std::span<const float>> measure = [&](std::span<const float> mix) {
            // The mix is interleaved, so even samples are left and odd ones right.
            for (size_t i = 0; i < mix.size(); ++i)
                peak[i % 2] = std::max(peak[i % 2], std::abs(mix[i]));
        };
        AudioListener::Heard().Subscribe(measure);
        Advance(seconds);
        // The callback refers to the local peak, so it must be gone before this returns.
        AudioListener::Heard().Unsubscribe(measure);
        return peak;
    }
};

TEST_F(SoundTest, ASoundIsHeardAfterItsDelayForItsLengthAtItsPitch) {
    Sound sound;
    sound.Clip = Assets::Get<AudioClip>("tone");
    // At double pitch the half-second clip lasts 0.25 seconds, so it sounds from 0.3 to 0.55. The
    // first Listen ends before that, the second falls within it, and the Advance goes past its
    // end.
    sound.Delay = 0.3f;
    sound.Pitch = 2;
    const auto handler = SoundManager::Instance()->Play(sound);
    EXPECT_LT(Listen(0.2).x, Inaudible);
    EXPECT_TRUE(handler->IsActive());
    // The length is that of the clip, not shortened by the pitch.
    EXPECT_FLOAT_EQ(handler->Length(), 0.5f);
    EXPECT_GT(Listen(0.2).x, 0.3f);

    Advance(0.15);
    EXPECT_FALSE(handler->IsActive());
    // The handler outlives its source. From here on it reports 0, and calls on it must do no harm.
    EXPECT_EQ(handler->Length(), 0);
    handler->SetVolume(0.5f);
    handler->Stop();
    EXPECT_EQ(SourceCount(), 0);
}

TEST_F(SoundTest, VolumeMixerAndPauseShapeWhatIsHeard) {
    const auto handler = Play("hum");
    const float full = Listen().x;
    handler->SetVolume(0.5f);
    Assets::Get<AudioMixer>("mixer")->SetFloat("Music", -20);
    // -20 dB is a factor of 0.1, times the volume 0.5 makes 0.05.
    EXPECT_NEAR(Listen().x / full, 0.05f, 0.005f);
    Assets::Get<AudioMixer>("mixer")->SetFloat("Music", -80);
    // -80 mutes entirely. As a plain factor of 0.0001 it would leave more than this limit allows.
    EXPECT_LT(Listen().x, 1e-6f);

    const auto beep = Play("beep");
    Step(2);
    AudioListener::SetPaused(true);
    // Twice the length of the clip, yet beep is still active afterwards: paused time does not use
    // it up.
    EXPECT_LT(Listen(1).x, Inaudible);
    EXPECT_TRUE(beep->IsActive());
    beep->SetIgnoreListenerPause(true);
    // Only beep is heard here, at the level hum had, as both play the same clip.
    EXPECT_NEAR(Listen().x, full, 0.01f);
}

TEST_F(SoundTest, CapsRefuseSoundsUntilOthersHaveEnded) {
    const auto first = Play("capped");
    EXPECT_FALSE(Play("capped"));
    // Starts at 1 because first already takes one of the places. The beeps fill the rest, so the
    // next sound meets the overall cap and not that of a group.
    for (int i = 1; i < SoundManager::MaxSounds; ++i)
        EXPECT_TRUE(Play("beep"));
    EXPECT_FALSE(Play("beep"));
    EXPECT_EQ(Logged.Take("[SoundManager] Too many sounds"), 1);

    first->Stop();
    Step();
    EXPECT_TRUE(Play("capped"));
    EXPECT_FALSE(SoundManager::Instance()->Play(nullptr));
    // Neither a missing asset nor a sound without a clip can be played; both give an empty
    // handler.
    EXPECT_FALSE(SoundManager::Instance()->Play(Sound()));
}

TEST_F(SoundTest, ATrimmedLoopRepeatsItsEndInStereoCountsOnceAndCanBeStopped) {
    const auto handler = Play("trimmed");
    // The first pass plays the clip from its start, so the left side is heard once. After 0.25
    // seconds only the trimmed end on the right may come back, however often it repeats.
    EXPECT_GT(Listen(0.1).x, 0.4f);
    Advance(0.2);
    const Vec2 repeating = Listen(1);
    EXPECT_LT(repeating.x, Inaudible);
    EXPECT_GT(Listen(0.3).y, 0.4f);
    // The same handler now leads to the part cut from the clip for looping.
    EXPECT_EQ(handler->Source->Clip->Name(), "sides-sub");
    EXPECT_FALSE(Play("capped"));

    handler->Stop();
    EXPECT_LT(Listen().y, Inaudible);
    // The group must get back exactly one place. Had the loop been counted twice, this would be
    // refused; had it been released twice, the next play would be accepted too.
    EXPECT_TRUE(Play("capped"));
    EXPECT_FALSE(Play("capped"));
}

TEST_F(SoundTest, ATrimmedLoopDoesNotRestartOnceStoppedDestroyedOrReplaced) {
    const std::function<void(SoundHandler&)> interruptions[] = {
        [](SoundHandler& handler) { handler.Stop(); },
        [](SoundHandler& handler) { Destroy(handler.Source->GetGameObject()); },
        [](SoundHandler&) { Play("hum")->Stop(); },
    };
    for (const auto& interrupt : interruptions) {
        const auto handler = Play("trimmed");
        // A few frames in, the first pass is still running. The half second after the interruption
        // carries time past the moment when the loop would begin.
        Step(5);
        interrupt(*handler);
        Advance(0.5);
        EXPECT_LT(Listen(0.3).y, Inaudible);
        EXPECT_EQ(SourceCount(), 0);
    }
}

TEST_F(SoundTest, AnAttachedSoundFollowsItsObject) {
    const auto unit = Find<Transform>("unit");
    SoundManager::Instance()->Play(Assets::Get<SoundAsset>("hum"), unit);
    const auto heardFrom = [&](Vec3 position) {
        unit->SetPosition(position);
        return Listen();
    };
    const float near = heardFrom({0, 0, 15}).x;
    // Volume falls from full at 15 to 0.3 far away, and 27.5 gives the middle of the two: (1 +
    // 0.3) / 2 = 0.65.
    EXPECT_NEAR(heardFrom({0, 0, 27.5f}).x / near, 0.65f, 0.02f);
    EXPECT_NEAR(heardFrom({0, 0, 100}).x / near, 0.3f, 0.02f);
    const Vec2 right = heardFrom({5, 0, 5});
    EXPECT_GT(right.y, 1.5f * right.x);
    Destroy(unit->GetGameObject());
    // The sound outlasts the object it followed and stays at the last position.
    EXPECT_NEAR(Listen().y, right.y, 0.01f);
}

TEST_F(SoundTest, OneBackgroundMusicPlaysAtATime) {
    const auto playHum = Assets::Get<Events::GameEvent<>>("play-hum");
    playHum->Invoke();
    // Asking again for the music must not add a second source.
    playHum->Invoke();
    EXPECT_EQ(SourceCount(), 1);
    Assets::Get<Events::StringGameEvent>("play-beep")->Invoke("any");
    Step();
    ASSERT_EQ(SourceCount(), 1);
    // hum loops and beep does not, so the one source left is beep, started by the other component.
    EXPECT_FALSE(SoundManager::Instance()->GetComponentInChildren<AudioSource>()->Loop);

    playHum->Invoke();
    Assets::Get<Events::GameEvent<>>("stop")->Invoke();
    playHum->Invoke();
    // The last play-hum comes after the stop and is still expected to stay silent.
    EXPECT_LT(Listen().x, Inaudible);
}

TEST_F(SoundTest, ComponentsPlayOnEveryEnableButOnlyOneStart) {
    for (const bool active : {true, false, true}) {
        Scene::Find("bell", true)->SetActive(active);
        Step();
    }
    // Two enables and a single start make three sounds. They last longer than these few frames,
    // and disabling bell does not end them.
    EXPECT_EQ(SourceCount(), 3);
}

TEST_F(SoundTest, ATrimmerTriesOutALoopAndWhatFollowsIt) {
    const auto trimmer = Scene::Find("trimmer")->GetComponent<SoundTrimmerTest>();
    trimmer->PlaySound();
    Step();
    ASSERT_EQ(SourceCount(), 1);
    EXPECT_TRUE(SoundManager::Instance()->GetComponentInChildren<AudioSource>()->Loop);
    trimmer->PlayNextAssetSound();
    Step();
    // The next asset plays beside the loop instead of replacing it.
    EXPECT_EQ(SourceCount(), 2);
}

TEST_F(SoundTest, RecipesWithMistakesAreRefused) {
    EXPECT_THAT(TryLoad({{"a.yaml", "typo: { type: AudioClip, Tracks: { Instrument: sine, Notes: C4 H4 } }"}}),
                testing::HasSubstr("a.yaml:1: 'H4' is not a note"));
    // A looping clip needs tracks of equal length, and here one has a single step and the other
    // two.
    EXPECT_THAT(TryLoad({{"b.yaml", "limp: { type: AudioClip, Loop: true, Tracks: "
                                    "[{ Instrument: sine, Notes: C4 }, { Instrument: sine, Notes: C4 D4 }] }"}}),
                testing::HasSubstr("tracks of 1 and of 2 steps"));
}

TEST_F(SoundTest, EverySoundOfTheGameIsAudibleAndFreeOfClicks) {
    List<DataFile> files = ListDataFiles("data");
    // Takes the game's real data but loads only its sounds.
    files.RemoveAll([](const DataFile& file) { return !file.Path.starts_with("sounds/"); });
    ASSERT_EQ(TryLoad(files), "");
    const auto sounds = Assets::All<SoundAsset>("sounds");
    ASSERT_FALSE(sounds.empty());
    for (const Handle<SoundAsset>& sound : sounds) {
        SCOPED_TRACE(sound->Name());
        const AudioClip& clip = *sound->GetAudioClip();
        const std::span<const float> samples = clip.Samples();
        ASSERT_EQ(std::ssize(samples), clip.Frames() * clip.Channels());
        // Anything beyond 1 would be clipped on output.
        EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) <= 1; }));
        EXPECT_GT(std::ranges::max(samples), 0.2f);
        const float last = samples[samples.size() - clip.Channels()];
        // A jump in the signal is heard as a click. A loop must therefore end close to the sample
        // it starts with, and any other sound close to 0. This looks at the first channel of the
        // last frame.
        EXPECT_NEAR(last, sound->Loop ? samples.front() : 0, 0.03f);
    }
    for (const char* music : {"sounds/music-menu", "sounds/music-battle"}) {
        const SoundAsset& sound = *Assets::Get<SoundAsset>(music);
        // Measured with the asset's own volume applied, so both pieces of music play about equally
        // loud.
        EXPECT_NEAR(Editor::LkfsMetering::AudioClipLkfsSingleChannel(*sound.Clip, sound.VolumeModifier, 0).Integrated,
                    -27, 3);
    }
}

} // namespace
