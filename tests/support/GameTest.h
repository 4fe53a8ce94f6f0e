#pragma once

#include "app/Game.h"
#include "engine/Core.h"
#include "engine/render/Bitmap.h"
#include "support/Devices.h"
#include "support/LogCapture.h"
#include "support/Target.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <source_location>

/// Drives the real application in this process, with real input events, on a clock that moves only with its frames.
/// Frames are drawn only for screenshots. A step that cannot be done ends the test, and says what was on the screen.
class GameTest : public testing::Test {
protected:
    using Caller = std::source_location;

    static constexpr double FrameSeconds = 1.0 / 60;
    /// How long, in the game's seconds, a wait may take.
    static constexpr double Patience = 10;

    GameTest();
    void TearDown() override;

    /// Starts the game with `Options`. If it is running, it is shut down first; the state folder stays.
    void Start();

    /// Starts with the game's data and this YAML, whose template "test-scene" takes the place of the game's scene.
    void StartScene(const std::string& yaml);

    void Stop() { _game.reset(); }

    /// For a test's own component types.
    virtual void RegisterTypes(TypeRegistry&) {}

    /// Called just before the game starts, when the server is seeded and nobody has tried to log in.
    virtual void PrepareServer(Standin::Server&) {}
    Standin::Server& StandIn() { return _game.value().StandIn(); }

    void Step(int frames = 1);
    void Advance(double seconds);
    void WaitUntil(const std::function<bool()>& condition, double seconds = Patience,
                   Caller caller = Caller::current());

    /// Waits until the target is visible, and returns it.
    Handle<GameObject> WaitFor(const Target& target, double seconds = Patience, Caller caller = Caller::current());
    void WaitUntilGone(const Target& target, double seconds = Patience, Caller caller = Caller::current());
    static bool IsVisible(const Target& target) { return static_cast<bool>(target.FirstVisible()); }

    /// The least time in which a player reads a text that appears by itself: 3 s, or at an ordinary pace of 15 letters
    /// a second, in either language.
    static double TimeToRead(const std::string& text);

    /// Counts, from now until it is dropped, the seconds in which each target stands on the screen at full strength,
    /// faded in and not yet fading out, whatever the test does meanwhile.
    class ReadingClock {
    public:
        ReadingClock(GameTest& test, List<Target> targets);
        ~ReadingClock();
        ReadingClock(const ReadingClock&) = delete;

        double SecondsOf(int target) const { return _seconds[target]; }

    private:
        void OnFrame();

        GameTest& _test;
        List<Target> _targets;
        List<double> _seconds;
        Callback<> _onFrame;
    };

    /// The component at or below the first match, preferably an active one.
    template <class T>
    Handle<T> Find(const Target& target, Caller caller = Caller::current()) {
        return FindObject(target, caller)->GetComponentInChildren<T>(true);
    }

    Handle<GameObject> FindObject(const Target& target, Caller caller = Caller::current());

    /// Waits for the target, and returns the texts of its visible labels, with " | " between them.
    std::string TextOf(const Target& target, Caller caller = Caller::current());

    // Each of these first waits until a pointer can reach its target, and the target has stopped sliding.
    void Tap(const Target& target, Caller caller = Caller::current());
    void Hold(const Target& target, double seconds, Caller caller = Caller::current());
    void Drag(const Target& from, const Target& to, Caller caller = Caller::current());
    void Press(const Target& target, Caller caller = Caller::current());
    /// Hovers, or while pressed drags there over several frames.
    void MoveTo(const Target& target, Caller caller = Caller::current());
    void Release();
    Vec2 PointOf(const Target& target, Caller caller = Caller::current());

    /// Turns the wheel over a target; positive is up and right.
    void Scroll(const Target& target, Vec2 notches, Caller caller = Caller::current());
    /// Scrolls the list that holds the target until it is in view.
    void ScrollTo(const Target& target, Caller caller = Caller::current());

    void Type(std::string_view text);
    void HitKey(Engine::Key key);

    /// In the window system's points, each of `density` pixels.
    void Resize(Vec2Int size, float density = 1);

    /// Draws the frame and saves it as $TARNWICK_SHOTS/name.png. Without that variable it only draws.
    Engine::Bitmap Screenshot(const std::string& name);

    LogCapture Logged;
    TempDir StateDir;
    ManualClock TestClock;
    App::Options Options;
    /// The pointer is a finger, not the mouse.
    bool UsesTouch = false;
    /// Unless this is set, the game starts with consent given.
    bool MeetsConsentForm = false;
    /// Otherwise every start finds the tutorial done.
    bool PlaysTutorial = false;
    /// The time between two frames. Some screens draw 90 or 120 frames a second.
    double FrameLength = FrameSeconds;
    /// Runs after every frame, for a test that looks at all that it plays, whoever steps the frames.
    std::function<void()> AfterEachFrame;

private:
    bool StepUntil(const std::function<bool()>& condition, double seconds);
    int PolledPort();
    void MovePointer(Vec2 position);
    [[noreturn]] void GiveUp(const std::string& problem, Caller caller);

    std::optional<App::Game> _game;
    Vec2 _pointer{};
    bool _isPressed = false;
};
