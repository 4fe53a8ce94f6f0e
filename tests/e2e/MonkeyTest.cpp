/*
 * Plays the game at random from a seed and fails on an unexpected log line, on a press that goes
 * through a covering screen, or when no way leads home. The main loop acts, checks the log and at
 * intervals taps its way back to the home screen. Every choice draws from one generator and time
 * is read from the test clock, so a seed repeats its run. Actions are remembered before they are
 * carried out, so the report of a failure ends with the action that led to it.
 */
#include "base/Strings.h"
#include "engine/assets/Assets.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/Pointers.h"
#include "engine/os/Display.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "protocol/messages/Cheats.h"
#include "support/SessionTest.h"
#include "toolkit/screens/ScreenService.h"
#include "toolkit/screens/UIScreenPresenter.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <set>

namespace {

/// Random taps and drags all over the running game, by a seeded generator. The player must always find a way back to
/// the home screen by pointer. TARNWICK_MONKEY_FRAMES sets the frames for each seed; TARNWICK_MONKEY_TRACE names a
/// folder where each seed writes every action, which is the same for every run of the seed.
class MonkeyTest : public SessionTest, public testing::WithParamInterface<unsigned> {
protected:
    static constexpr int ShortFrames = 3000;
    /// The way home is looked for this often, and at the end.
    static constexpr int FramesBetweenHomecomings = 2000;
    // In seconds of the test clock, counted anew for each search.
    static constexpr double LongestWayHome = 240;
    static constexpr int ActionsRemembered = 12;

    /// Lines that a random player brings about in a sound game.
    static constexpr std::array Expected = {"AD Closed without reward", "Error message from server: NOT_ENOUGH_GOLD"};

    // Odd seeds play with the mouse and even ones with touch. The trace file is opened only if its
    // folder is named in the environment.
    MonkeyTest() : _random(GetParam()) {
        AllowsPopups = true;
        UsesTouch = GetParam() % 2 == 0;
        if (const char* folder = std::getenv("TARNWICK_MONKEY_TRACE"))
            _trace.open(std::filesystem::path(folder) / Format("monkey-{}.txt", GetParam()));
    }

    // The expected lines are taken out before the base class tears down, so that it does not find
    // them in the log.
    void TearDown() override {
        for (const std::string_view text : Expected)
            Logged.Take(text);
        SessionTest::TearDown();
    }

    // A value that is not a number falls back to the short run, and anything below 1 is raised to
    // 1, so "0" still gives one frame.
    static int Frames() {
        const char* frames = std::getenv("TARNWICK_MONKEY_FRAMES");
        return frames ? std::max(Strings::Parse<int>(frames).value_or(ShortFrames), 1) : ShortFrames;
    }

    // Derived from the clock because frames pass in many helpers that keep no count. Rounding
    // removes the small error of the division, which truncation could turn into the frame before.
    int Frame() const { return static_cast<int>(std::lround((TestClock.Monotonic() - _startTime) / FrameSeconds)); }

    void Run() {
        StartAtMenu();
        // Seeds 1, 4, 5, 8... can afford what the shop and the garden offer.
        if (GetParam() / 2 % 2 == 0) {
            Send(Protocol::C2SCheatAddGold{.amount = 20000});
            Send(Protocol::C2SCheatAddSeeds{.amount = 500});
            Send(Protocol::C2SCheatAddCrowns{.delta = 400});
        }
        // Set after the start and the gifts, so frame 0 is where the random play begins.
        _startTime = TestClock.Monotonic();
        // An action takes many frames, so the mark is usually passed rather than met. The next one
        // is counted from the end of the search: with 3000 frames there is one homecoming after
        // frame 2000, and then the final one.
        for (int nextHomecoming = FramesBetweenHomecomings; Frame() < Frames();) {
            Act();
            CheckLog();
            if (Frame() >= nextHomecoming) {
                FindWayHome();
                nextHomecoming = Frame() + FramesBetweenHomecomings;
            }
        }
        Screenshot(Format("monkey-{}-end", GetParam()));
        FindWayHome();
        std::cout << Format("[ seed {} ] {} frames, {} actions; screens: {}\n", GetParam(), Frame(), _actions,
                            Strings::Join(List<std::string>(_screens.begin(), _screens.end()), ", "));
    }

    /// One random action, and a few frames for the game to answer.
    void Act() {
        ++_actions;
        // Out of 100 actions about 35 tap a random point, 35 tap something interactive, 15 drag
        // something interactive, 8 drag between random points and 7 just wait.
        const int kind = Uniform(0, 99);
        if (kind < 35) {
            TapAt(RandomPoint(), "a point");
        } else if (kind < 70) {
            // When nothing is interactive no tap is made, but the frames at the end of the action
            // still pass, so the run moves on.
            if (const auto [object, point] = RandomInteractive(); object)
                TapAt(*point, Format("'{}'", object));
        } else if (kind < 85) {
            // Often onto something else that takes a pointer, as a card onto a slot.
            const auto [object, point] = RandomInteractive();
            // The end is a drop target in about half of the cases where there is one, and a random
            // point otherwise.
            const auto [onto, end] = RandomInteractive(true);
            if (object)
                DragBetween(*point, onto && Uniform(0, 1) ? *end : RandomPoint(), Format("'{}'", object));
        } else if (kind < 93) {
            DragBetween(RandomPoint(), RandomPoint(), "a point");
        } else {
            Remember("waits");
            Step(Uniform(30, 240));
        }
        Step(Uniform(1, 20));
        NoteScreens();
    }

    void NoteScreens() {
        for (const auto& screen : Assets::Get<ScreenManagement::ScreenService>("screens/service")->VisibleScreens())
            _screens.insert(screen->Name());
    }

    // Both ends are included. Every added or removed draw shifts all later ones, and so changes
    // what a seed plays.
    int Uniform(int low, int high) { return std::uniform_int_distribution(low, high)(_random); }

    // Keeps one pixel away from the edges. The braces fix the order of the two draws, x before y,
    // which the arguments of a plain function call would not.
    Vec2 RandomPoint() {
        const Vec2 size = Engine::Display::Size();
        return {std::uniform_real_distribution(1.0f, size.x - 1)(_random),
                std::uniform_real_distribution(1.0f, size.y - 1)(_random)};
    }

    /// Everything on the screen that takes a tap or a drag, or else what only notices a pointer come over it, such as a
    /// slot that a card is dropped on; with the point where the pointer reaches it.
    static std::vector<std::pair<Handle<GameObject>, Vec2>> Interactives(bool dropTargets) {
        std::vector<std::pair<Handle<GameObject>, Vec2>> found;
        std::set<const GameObject*> seen;
        // An object is marked as seen even when it is not wanted. That is why the enter handlers
        // come last: a button that also reacts to hovering is marked by its click handler first,
        // and so never counts as a mere drop target. Objects that the pointer can't reach are
        // dropped.
        const auto add = [&](const auto& handlers, bool isWanted) {
            for (const auto& handler : handlers) {
                const Handle<GameObject> object = handler.template As<Component>()->GetGameObject();
                if (seen.insert(&*object).second && isWanted)
                    if (const Target::Reach reach = Target(object).Locate(); reach.Point)
                        found.emplace_back(object, *reach.Point);
            }
        };
        for (const Handle<GameObject>& root : Scene::Roots()) {
            add(root->GetComponentsInChildren<Engine::IPointerClickHandler>(), !dropTargets);
            add(root->GetComponentsInChildren<Engine::IPointerUpHandler>(), !dropTargets);
            add(root->GetComponentsInChildren<Engine::IBeginDragHandler>(), !dropTargets);
            add(root->GetComponentsInChildren<Engine::IPointerEnterHandler>(), dropTargets);
        }
        return found;
    }

    // Both parts are empty when nothing was found, so callers need to test only the object before
    // they use the point.
    std::pair<Handle<GameObject>, std::optional<Vec2>> RandomInteractive(bool dropTargets = false) {
        const auto found = Interactives(dropTargets);
        if (found.empty())
            return {};
        const auto& [object, point] = found[Uniform(0, static_cast<int>(found.size()) - 1)];
        return {object, point};
    }

    void TapAt(Vec2 point, const std::string& what) {
        Remember(Format("taps {} at ({:.0f}, {:.0f})", what, point.x, point.y));
        Press(point);
        // One press in ten is held for 20 to 60 frames, to reach whatever answers to a long press;
        // the others last 1 to 3.
        Step(Uniform(0, 9) == 0 ? Uniform(20, 60) : Uniform(1, 3));
        Lift(point);
    }

    void DragBetween(Vec2 from, Vec2 to, const std::string& what) {
        Remember(Format("drags {} from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", what, from.x, from.y, to.x, to.y));
        Press(from);
        const int frames = Uniform(3, 30);
        // A second finger sometimes taps on the way.
        const int secondFinger = UsesTouch && Uniform(0, 4) == 0 ? Uniform(1, frames) : 0;
        for (int frame = 1; frame <= frames; ++frame) {
            // The pointer moves in equal parts and the last lands exactly on the end: with 4
            // frames it is at 1/4, 2/4, 3/4 and 4/4 of the way.
            MovePointer(Math::Lerp(from, to, static_cast<float>(frame) / frames));
            // Zero stands for no second finger, since the frames count from 1. The finger has an
            // index of its own, so the one that drags stays down.
            if (frame == secondFinger) {
                const Vec2 point = RandomPoint();
                Remember(Format("taps with a second finger at ({:.0f}, {:.0f})", point.x, point.y));
                Devices::FingerDown(1, point);
                Step();
                Devices::FingerUp(1, point);
            }
        }
        Step(Uniform(0, 5));
        Lift(to);
    }

    // The mouse must travel to the point first, whereas a finger simply appears there. The check
    // comes before the press, which may itself change the screens. Each press needs a Lift, or the
    // pointer stays down for the next action.
    void Press(Vec2 point) {
        if (!UsesTouch)
            MovePointer(point);
        CheckReachesWhatIsSeen(point);
        UsesTouch ? Devices::FingerDown(0, point) : Devices::MouseButton(point, true);
        Step();
    }

    void MovePointer(Vec2 point) {
        UsesTouch ? Devices::MoveFinger(0, point) : Devices::MoveMouse(point);
        Step();
    }

    void Lift(Vec2 point) {
        UsesTouch ? Devices::FingerUp(0, point) : Devices::MouseButton(point, false);
        Step();
    }

    void Remember(std::string action) {
        // The screen is noted as it was before the action. The trace file gets every line, while
        // the list keeps only the latest for the report.
        _recent.push_back(Format("frame {} on {}: {}", Frame(), TopScreen(), action));
        if (_trace.is_open())
            _trace << _recent.back() << '\n';
        if (_recent.Count() > ActionsRemembered)
            _recent.RemoveAt(0);
    }

    /// Any warning or error, unless it is one of the expected, ends the run with the seed and frame.
    void CheckLog() {
        const List<LogEntry>& log = Logged.Entries();
        // Goes on where the last call stopped, so each entry is judged once. This relies on
        // nothing being taken from the log during the run, which would shift the entries under the
        // index.
        for (; _logChecked < log.Count(); ++_logChecked) {
            const LogEntry& entry = log[_logChecked];
            const bool isExpected = std::ranges::any_of(
                Expected, [&](std::string_view text) { return entry.Message.find(text) != std::string::npos; });
            if (entry.Level != LogLevel::Info && !isExpected)
                Fail(Format("logged {}: {} [{}]", entry.Level, entry.Message, entry.Context));
        }
    }

    /// No screen passes a press to one that it covers. The guide, the notices and the coins that fly to the top bar let
    /// the pointer through on purpose.
    void CheckReachesWhatIsSeen(Vec2 point) {
        const Handle<GameObject> hit = Engine::Pointers::Raycast(point);
        const auto screens = Scene::FindComponent<ScreenManagement::UIScreenPresenter>();
        const Handle<Transform> holder(screens->GetTransform());
        // Climbs from an object to its ancestor directly below the presenter, which is the screen
        // that holds it. The result is null for a null object, or for one that lies outside the
        // presenter.
        const auto screenOf = [&](Handle<GameObject> object) {
            for (Handle<Transform> parent; object && (parent = object->GetTransform().Parent()) != holder;)
                object = parent ? Handle<GameObject>(parent->GetGameObject()) : nullptr;
            return object;
        };
        const Handle<GameObject> taker = screenOf(hit);
        if (!taker)
            return;
        // Later children lie on top, so the walk goes down from the highest screen and ends at the
        // one that takes the press. Only what covers that screen can be at fault.
        for (int i = screens->GetTransform().ChildCount() - 1; i >= 0; --i) {
            const Handle<GameObject> screen(screens->GetTransform().GetChild(i).GetGameObject());
            if (screen == taker)
                return;
            if (!screen->IsActiveInHierarchy() || screen->Name() == "tutorial-overlay" || screen->Name() == "toast" ||
                screen->Name() == "coin-flight")
                continue;
            // Anything visible at the point on a higher screen means that the player sees one
            // thing and presses another.
            for (const auto& graphic : screen->GetComponentsInChildren<Engine::Graphic>())
                if (graphic->IsActiveAndEnabled() && Shown(*graphic) &&
                    graphic->GetRectTransform().ContainsScreenPoint(point))
                    Fail(Format("'{}' of {} takes a press at ({:.0f}, {:.0f}) under '{}' of {}", hit->Name(),
                                taker->Name(), point.x, point.y, graphic->GetGameObject().Name(), screen->Name()));
        }
    }

    // The opacity is the graphic's own times that of every canvas group above it. A colour of 0.5
    // in a group of 0.08 gives 0.04, which counts as not shown.
    static bool Shown(const Engine::Graphic& graphic) {
        float alpha = graphic.GetColor().a;
        for (Handle<Transform> at(graphic.GetTransform()); at; at = at->Parent())
            if (const auto group = at->GetGameObject().GetComponent<Engine::CanvasGroup>())
                alpha *= group->Alpha;
        return alpha > 0.05f;
    }

    // The name of the top screen is not enough: the play button and the home tab must also be
    // within reach of the pointer, so nothing may lie over them.
    static bool IsHome() {
        return TopScreen() == "HomeScreen" && Target("home-page/play").Locate().Point &&
               Target("tab-bar/home").Locate().Point;
    }

    /// Taps what leads back, as a player would, until the home screen is on top.
    void FindWayHome() {
        // In the order in which they lead out: a running match is given up before anything else.
        static const std::array<Target, 14> WaysOut = {"reward-page",
                                                       "result-page/continue",
                                                       "surrender-popup/confirm",
                                                       "battle-page/surrender",
                                                       "matchmaking-dialog/cancel",
                                                       "answers/accept",
                                                       "done",
                                                       "close",
                                                       "back",
                                                       "continue",
                                                       "cancel",
                                                       "collect",
                                                       "dimmer",
                                                       "tab-bar/home"};
        Remember("looks for the way home");
        // The deadline is set once on entry. Each round taps one way out and then looks again,
        // since the tap may have brought up another screen.
        for (const double deadline = TestClock.Monotonic() + LongestWayHome; !IsHome();) {
            if (TestClock.Monotonic() > deadline)
                Fail(Format("no way home within {} s", LongestWayHome));
            const Target* way =
                std::ranges::find_if(WaysOut, [](const Target& target) { return target.Locate().Point.has_value(); });
            // Nothing can be tapped at the moment, perhaps because a screen is still moving.
            // Letting time pass also brings the deadline nearer, so the loop can't hang.
            if (way == WaysOut.end()) {
                Advance(0.5);
                continue;
            }
            const Vec2 point = *way->Locate().Point;
            Remember(Format("goes home by {}", *way));
            Press(point);
            Lift(point);
            Advance(0.5);
            CheckLog();
            NoteScreens();
        }
    }

    // Throws, so the run ends at the first problem, with the screen's texts and the latest actions
    // in the message. The seed in it is what repeats the run.
    [[noreturn]] void Fail(const std::string& problem) {
        std::string report = Format("seed {}, frame {}: {}\nOn the screen:", GetParam(), Frame(), problem);
        for (const Handle<GameObject>& root : Scene::Roots())
            for (const std::string& text : VisibleTexts(*root))
                report += Format(" \"{}\"", text);
        report += "\nThe last actions:";
        for (const std::string& action : _recent)
            report += "\n  " + action;
        throw Exception(report);
    }

    // The standard fixes the numbers of this engine but not those of the distributions, so a seed
    // may play differently with another standard library.
    std::mt19937 _random;
    double _startTime = 0;
    int _actions = 0;
    // Index of the first log entry that CheckLog has not yet judged.
    int _logChecked = 0;
    List<std::string> _recent;
    std::set<std::string> _screens;
    std::ofstream _trace;
};

TEST_P(MonkeyTest, RandomTapsAndDragsAlwaysLeaveAWayHome) {
    Run();
}

// Four seeds cover each pairing of device and purse: 1 is mouse and rich, 2 touch and poor, 3
// mouse and poor, 4 touch and rich.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Values(1u, 2u, 3u, 4u));

} // namespace
