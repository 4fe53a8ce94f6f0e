/*
 * Checks the nodes that connect a board to services outside it: game events, the debugger menu,
 * preferences, links, the audio mixer and music. A test starts a board, switches nodes with On and
 * Off, and then looks at the service itself or at the trace of a probe. Some effects are
 * immediate, such as writing a preference, while the audio tests step frames before they look.
 * Framework types are registered in the fixture's constructor, so that they are known before a
 * board names them.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/os/Platform.h"
#include "engine/os/Preferences.h"
#include "framework/FrameworkTypes.h"
#include "framework/debugger/Debugger.h"
#include "framework/debugger/DebuggerComponent.h"
#include "framework/debugger/widgets/ValueWidgets.h"
#include "framework/events/GameEvent.h"
#include "framework/sounds/SoundManager.h"
#include "support/BoardTest.h"

namespace {

namespace Preferences = Engine::Preferences;

namespace Widgets = HVUtils::Debugger::Widgets;

struct ServiceNodeTest : BoardTest {
    ServiceNodeTest() { RegisterFrameworkTypes(Types()); }

    // The path is created if it does not exist, so a mistyped path yields a new entry and not an
    // error at the lookup. T has to match the kind of widget that the node under test put there.
    template <class T>
    static Ref<T> WidgetAt(std::string_view path) {
        return HVUtils::Debugger::GetOrCreateInstance()->Menu().GetOrCreateNode(path).Widget.As<T>();
    }
};

TEST_F(ServiceNodeTest, GameEventsArriveAsGlobalPulses) {
    Start(R"(
        ping: { type: GameEvent }
        word: { type: StringGameEvent }
        picked: { type: GameObjectGameEvent }
        scene: { type: Template, children: { it: {} } }
        raise-ping: { type: GameEventRaiserNode, Event: ping }
        raise-word: { type: StringGameEventRaiserNode, Event: word }
        seen:
          type: ProbeNode
          From:
            - { type: GameEventListenerNode, Event: ping }
            - { type: StringGameEventListenerNode, Event: word }
            - { type: GameObjectGameEventListenerNode, Event: picked }
    )");
    // The event is raised in GLOBAL/1 but the trace names no scope, which means that the listener
    // fires globally. Each arrival is a pulse: on, then off at once.
    EXPECT_EQ(On("raise-ping", {}, ScopeOf({1})), "seen+ seen-");
    EXPECT_EQ(On("raise-word", "hi"), "seen=hi seen-");
    EXPECT_THROW(On("raise-word", 1), CastError);
    // This event is invoked directly, without a raiser node, and carries the scene object it
    // names.
    Assets::Get<HVUtils::Events::GameObjectGameEvent>("picked")->Invoke(Scene::Find("it"));
    EXPECT_EQ(Trace(), "seen=scene/it seen-");
}

TEST_F(ServiceNodeTest, DebuggerNodesFillTheirEntries) {
    StartProbed("{ type: DebuggerButtonNode, Path: Board/Go }", R"(
log: { type: DebuggerLogNode, Path: Board/Log }
monitor: { type: DebugMonitorNode }
text: { type: DebuggerStringNode, Path: Board/Text })");
    WidgetAt<Widgets::ActionWidget>("Board/Go")->DoAction();
    EXPECT_EQ(Trace(), "Output+ Output-");

    // A log line is the scope, a space and the value. The second call has no value, so its line
    // ends in the space: "GLOBAL ".
    On("log", 5, ScopeOf({2}));
    On("log");
    List<std::string> lines;
    for (const auto& message : WidgetAt<HVUtils::Debugger::DebuggerLogHandler>("Board/Log")->Messages())
        lines.push_back(message.Text);
    EXPECT_THAT(lines, testing::ElementsAre("GLOBAL/2 5", "GLOBAL "));
    // A monitor only shows in the editor what reaches it.
    EXPECT_EQ(On("monitor", 5), "");

    On("text", 7);
    EXPECT_EQ(WidgetAt<Widgets::StringWidget>("Board/Text")->Text(), "7");
    // Activation without a value clears the text; it does not leave the old 7 standing.
    On("text");
    EXPECT_EQ(WidgetAt<Widgets::StringWidget>("Board/Text")->Text(), std::nullopt);
}

TEST_F(ServiceNodeTest, PreferencesAreReadAtStartUpAndWrittenAtOnce) {
    Preferences::SetInt("Two", 2);
    Preferences::SetString("Name", "Ann");
    Start(R"(
        unset: { type: ProbeNode, From: { type: PlayerPrefsBoolGetterNode, Key: Unset, Default: true } }
        two: { type: ProbeNode, From: { type: PlayerPrefsBoolGetterNode, Key: Two, Default: true } }
        name: { type: ProbeNode, From: { type: PlayerPrefsStringGetterNode, Key: Name } }
        nameless: { type: ProbeNode, From: { type: PlayerPrefsStringGetterNode, Key: Unset } }
        desktop: { type: ProbeNode, From: { type: PlatformNode.Desktop } }
        set-two: { type: PlayerPrefsBoolSetterNode, Key: Two }
        set-name: { type: PlayerPrefsStringSetterNode, Key: Name }
    )");
    // The trace shows what each getter makes of its key. Unset is missing, so its Default of true
    // applies. Two holds 2, which does not count as true, and its Default is not used because the
    // key exists. A string getter without a stored value stays silent.
    EXPECT_EQ(Trace(), "unset+ name=Ann desktop+");

    On("set-two");
    EXPECT_EQ(On("set-name", "Bob"), "");
    EXPECT_EQ(Preferences::GetInt("Two"), 1);
    EXPECT_EQ(Preferences::GetString("Name"), "Bob");
    EXPECT_EQ(Logged.Count("[PlayerPrefsStringSetter] Name = Bob"), 1);
    // The fallback of -1 tells a stored 0 from a missing key: switching off has to write false,
    // not delete the entry.
    Off("set-two");
    EXPECT_EQ(Preferences::GetInt("Two", -1), 0);
}

TEST_F(ServiceNodeTest, OnlyTextOpensALink) {
    Start("open: { type: OpenUrlNode }");
    List<std::string> opened;
    Engine::Platform::LinkOpened().Subscribe({&Logged, [&](const std::string& link) { opened.push_back(link); }});
    // Neither an activation without a value nor an empty string opens anything, and a number is
    // refused with an error. One entry in the list therefore proves all three.
    On("open");
    On("open", "");
    On("open", "https://example.com/");
    EXPECT_THROW(On("open", 1), CastError);
    EXPECT_EQ(opened, List<std::string>{"https://example.com/"});
}

TEST_F(ServiceNodeTest, TheLastVolumeAskedForIsSetAtTheNextFixedStep) {
    Start(R"(
        mixer: { type: AudioMixer, Volumes: { Music: 0 } }
        volume: { type: AudioMixerVolumeBoolNode, AudioMixer: mixer, VolumeProperty: Music }
    )");
    // The volume is applied at a fixed step and not in the call, so a few frames must pass before
    // the mixer is read.
    const auto volumeAfterAWhile = [&] {
        Step(3);
        return Assets::Get<Engine::AudioMixer>("mixer")->GetFloat("Music");
    };
    // The mixer starts at 0 and the node has not been switched on, yet the reading is -80: the
    // node's off state is applied at start-up as well.
    EXPECT_EQ(volumeAfterAWhile(), -80);
    On("volume");
    EXPECT_EQ(volumeAfterAWhile(), 0);
    // Both calls land before the next fixed step, so the later one wins and the volume goes to -80
    // without staying at 0.
    On("volume");
    Off("volume");
    EXPECT_EQ(volumeAfterAWhile(), -80);
}

TEST_F(ServiceNodeTest, MusicIsSharedAndHeldSoundsStopTogether) {
    Start(R"(
        tone: { type: AudioClip, Step: 0.5, Tracks: { Instrument: { Oscillators: [{}] }, Notes: A4 } }
        hum: { type: SoundAsset, Clip: tone, Loop: true }
        menu: { type: PlayMusicNode, Sound: hum }
        shop: { type: PlayMusicNode, Sound: hum }
        battle: { type: PlayMusicNode, Sound: { Clip: tone, Loop: true } }
        held: { type: PlaySoundAssetNode, Sound: hum, StopWhenDeactivated: true }
    )");
    // A frame is stepped first so that sources started or stopped by the last call have settled
    // before they are listed.
    const auto playing = [&] {
        Step();
        return HVUtils::Sounds::SoundManager::Instance()->GetComponentsInChildren<Engine::AudioSource>();
    };
    On("menu");
    const auto first = playing();
    // menu and shop name the same sound asset, so the running source is kept and the music does
    // not start over. battle uses the same clip in a sound of its own, which counts as different
    // music and replaces the source.
    On("shop");
    EXPECT_EQ(playing(), first);
    On("battle");
    EXPECT_EQ(playing().Count(), 1);
    EXPECT_NE(playing(), first);

    // The count is one source of music plus one held sound for each of the two scopes. A single
    // global Off ends both held sounds and leaves the music.
    On("held", {}, ScopeOf({1}));
    On("held", {}, ScopeOf({2}));
    EXPECT_EQ(playing().Count(), 3);
    Off("held");
    EXPECT_EQ(playing().Count(), 1);
}

} // namespace
