/*
 * Plays the whole application frame by frame. Start creates the game, and Step then carries it:
 * waits and gestures alike advance by calling it. A gesture finds its target with PointOf, queues
 * a device event and steps so that the game can read it, while _pointer and _isPressed carry the
 * state from one gesture to the next. A wait or gesture that cannot be completed ends in GiveUp,
 * which throws a report.
 */
#include "support/GameTest.h"

#include "base/Strings.h"
#include "engine/assets/Assets.h"
#include "engine/os/Display.h"
#include "engine/os/Folders.h"
#include "engine/os/Window.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "standin/server/Server.h"
#include "standin/services/LocalConsent.h"
#include "support/OtherThreads.h"
#include "tutorial/steps/TutorialStepData.h"

using namespace Engine;

namespace {

constexpr int DragFrames = 8;
constexpr int LogLinesShown = 15;

const char* ShotsFolder() {
    return std::getenv("TARNWICK_SHOTS");
}

} // namespace

GameTest::GameTest() {
    Options.Settings = {
        .DataDir = Engine::DefaultDataDir(), .StateDir = StateDir.Path(), .Headless = true, .TimeSource = &TestClock};
}

void GameTest::TearDown() {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    // The picture has to be taken before Stop, while the game still exists. Slashes, as in the
    // names of parameterized tests, would be read as folders.
    if (HasFailure() && _game && ShotsFolder())
        Screenshot("failed-" + Strings::Replace(test.name(), "/", "-"));
    Stop();
}

void GameTest::Start() {
    Stop();
    // A press left over from the previous game would turn the first MoveTo into a drag.
    _isPressed = false;
    _game.emplace(Options);
    if (!MeetsConsentForm)
        _game->Types().BeforeSceneLoad.Subscribe(
            [] { Standin::LocalConsent::Store(Standin::LocalConsent::AllPurposes); });
    RegisterTypes(_game->Types());
    Random::Seed(1);
    if (Options.AuthUrl.empty()) {
        StandIn().Seed(1);
        PrepareServer(StandIn());
    }
    RenderPipeline::Current().DrawsEveryFrame = false;
    // The stand-in answers in this phase, before the game reads the link: it must find every answer there.
    FrameLoop::On(Phase::Events).Subscribe([this] { WaitForAnswers(PolledPort()); });
    _game->Start();
    // Comes after the start, when the collection can be looked up, and before the first Step, so
    // that no step runs with the tutorial still open.
    if (!PlaysTutorial)
        Assets::Get<Tutorial::TutorialStepCollectionData>("tutorial/steps")->MarkAllStepsAsCompleted();
    Step();
}

void GameTest::StartScene(const std::string& yaml) {
    // These options stay set, so a later Start in the same test opens this scene again.
    Options.ExtraData = {{"test.yaml", yaml}};
    Options.Scene = "test-scene";
    Start();
}

void GameTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        TestClock.Advance(FrameLength);
        // Waits before the frame, so that what the frame sees does not hang on the speed of other
        // threads.
        WaitForOtherThreads(PolledPort());
        FrameLoop::Step();
        if (AfterEachFrame)
            AfterEachFrame();
    }
}

int GameTest::PolledPort() {
    // The check of _game comes first, because StandIn() throws without a game.
    return _game && Options.AuthUrl.empty() ? StandIn().GamePort() : 0;
}

double GameTest::TimeToRead(const std::string& text) {
    // Counts characters, not bytes, as a Cyrillic letter takes two bytes in UTF-8. A text of 60
    // letters gives 4 s; up to 45 letters, the 3 s hold.
    return std::max(3.0, static_cast<double>(DecodeUtf8(text).size()) / 15);
}

// The callback captures this, so the destructor has to unsubscribe it, and a copy would still
// count into the first clock.
GameTest::ReadingClock::ReadingClock(GameTest& test, List<Target> targets)
    : _test(test), _targets(std::move(targets)), _seconds(_targets.Count(), 0.0), _onFrame([this] { OnFrame(); }) {
    FrameLoop::On(Phase::EndOfFrame).Subscribe(_onFrame);
}

GameTest::ReadingClock::~ReadingClock() {
    FrameLoop::On(Phase::EndOfFrame).Unsubscribe(_onFrame);
}

void GameTest::ReadingClock::OnFrame() {
    for (int i = 0; i < _targets.Count(); ++i) {
        const Handle<GameObject> shown = _targets[i].FirstVisible();
        if (!shown)
            continue;
        // Enabled groups fade all that is below them, so their alphas multiply up to the root:
        // 0.95 inside 0.9 gives 0.855, which is too faint to count.
        float alpha = 1;
        for (Handle<Transform> above = shown->GetTransform(); above; above = above->Parent())
            if (const Handle<CanvasGroup> group = above->GetComponent<CanvasGroup>(); group && group->IsEnabled())
                alpha *= group->Alpha;
        if (alpha >= 0.9f)
            _seconds[i] += _test.FrameLength;
    }
}

void GameTest::Advance(double seconds) {
    Step(Math::CeilToInt(seconds / FrameLength));
}

bool GameTest::StepUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is checked before the first frame and after each one, so what is already true
    // costs no time, and the frame that reaches the deadline still counts.
    for (const double deadline = TestClock.Monotonic() + seconds; !condition(); Step())
        if (TestClock.Monotonic() >= deadline)
            return false;
    return true;
}

void GameTest::WaitUntil(const std::function<bool()>& condition, double seconds, Caller caller) {
    if (!StepUntil(condition, seconds))
        GiveUp(Format("the condition did not come true within {} s", seconds), caller);
}

Handle<GameObject> GameTest::WaitFor(const Target& target, double seconds, Caller caller) {
    // The result can be ignored: FirstVisible decides below, and also gives the reason for the
    // report.
    StepUntil([&] { return IsVisible(target); }, seconds);
    std::string problem;
    if (const Handle<GameObject> object = target.FirstVisible(&problem))
        return object;
    GiveUp(problem, caller);
}

void GameTest::WaitUntilGone(const Target& target, double seconds, Caller caller) {
    if (!StepUntil([&] { return !IsVisible(target); }, seconds))
        GiveUp(Format("'{}' is still visible after {} s", target.FirstVisible(), seconds), caller);
}

Handle<GameObject> GameTest::FindObject(const Target& target, Caller caller) {
    // An inactive object is taken only when no active one matches.
    for (const bool includeInactive : {false, true})
        if (const auto matches = target.Matches(includeInactive); !matches.empty())
            return matches.front();
    GiveUp(Format("{} is not in the scene", target), caller);
}

std::string GameTest::TextOf(const Target& target, Caller caller) {
    return Strings::Join(VisibleTexts(*WaitFor(target, Patience, caller)), " | ");
}

Vec2 GameTest::PointOf(const Target& target, Caller caller) {
    if (!StepUntil([&] { return target.Locate().Point.has_value(); }, Patience))
        GiveUp(target.Locate().Problem, caller);

    // What never stands still is taken as it is.
    std::optional<Vec2> last;
    // Compares the points of two checks, one frame apart. The first check has nothing to compare
    // with, so it never passes.
    const auto isStill = [&] {
        const std::optional<Vec2> before = std::exchange(last, target.Locate().Point);
        return before && last && glm::distance(*before, *last) < 1;
    };
    StepUntil(isStill, 2);
    // Empty if the target was out of reach at the latest check, although it had a point before.
    if (!last)
        GiveUp(target.Locate().Problem, caller);
    return *last;
}

void GameTest::Tap(const Target& target, Caller caller) {
    Hold(target, FrameLength, caller);
}

void GameTest::Hold(const Target& target, double seconds, Caller caller) {
    Press(target, caller);
    Advance(seconds);
    Release();
}

void GameTest::Drag(const Target& from, const Target& to, Caller caller) {
    Press(from, caller);
    MoveTo(to, caller);
    Release();
}

void GameTest::Press(const Target& target, Caller caller) {
    // The approach comes before _isPressed is set, so it hovers instead of dragging.
    MoveTo(target, caller);
    _isPressed = true;
    UsesTouch ? Devices::FingerDown(0, _pointer) : Devices::MouseButton(_pointer, true);
    Step();
}

void GameTest::MoveTo(const Target& target, Caller caller) {
    const Vec2 from = _pointer, to = PointOf(target, caller);
    // A hover begins at the last frame and so jumps there in one. A drag begins at the first and
    // goes an eighth of the way each frame: from 0 to 80 it passes 10, 20, 30 and so on.
    for (int frame = _isPressed ? 1 : DragFrames; frame <= DragFrames; ++frame)
        MovePointer(Math::Lerp(from, to, static_cast<float>(frame) / DragFrames));
}

void GameTest::MovePointer(Vec2 position) {
    _pointer = position;
    UsesTouch ? Devices::MoveFinger(0, position) : Devices::MoveMouse(position);
    Step();
}

void GameTest::Release() {
    _isPressed = false;
    UsesTouch ? Devices::FingerUp(0, _pointer) : Devices::MouseButton(_pointer, false);
    Step();
}

void GameTest::Scroll(const Target& target, Vec2 notches, Caller caller) {
    // Uses the mouse even when UsesTouch is set, since a finger has no wheel. One frame reads both
    // the move and the turn.
    Devices::MoveMouse(_pointer = PointOf(target, caller));
    Devices::TurnWheel(notches);
    Step();
}

void GameTest::ScrollTo(const Target& target, Caller caller) {
    StepUntil([&] { return !target.Matches().empty(); }, Patience);
    const Handle<GameObject> object = FindObject(target, caller);
    const Handle<ScrollView> list = object->GetComponentInParent<ScrollView>();
    if (!list)
        GiveUp(Format("'{}' is in no active scroll view", object), caller);

    const Handle<RectTransform> item = object->GetComponent<RectTransform>();
    // The length of this first value overflows to infinity, so the first pass never counts as
    // stuck. The quarter second between passes gives the list time to move.
    for (Vec2 previous(std::numeric_limits<float>::max());; Advance(0.25)) {
        const Rect view = list->GetRectTransform().WorldRect();
        const Vec2 offset = Vec2(item->WorldCenter()) - view.Center();
        // An axis gives 0 while the item's centre is within 30% of the view's size from the
        // middle: in a view 1000 high, 200 off stays put, while 400 above turns one notch up.
        const Vec2 direction = glm::sign(offset) * glm::step(view.Size * 0.3f, glm::abs(offset));
        // Also stops when the last turn brought the item less than half a unit closer, as at the
        // end of a list, where the loop would otherwise never finish.
        if (direction == Vec2(0) || glm::length(offset) > glm::length(std::exchange(previous, offset)) - 0.5f)
            return;
        Scroll(list, direction, caller);
    }
}

void GameTest::Type(std::string_view text) {
    Devices::TypeText(text);
    Step();
}

void GameTest::HitKey(Key key) {
    Devices::HitKey(key);
    Step();
}

void GameTest::Resize(Vec2Int size, float density) {
    Window::Current().Resize(size, density);
    Step(2);
}

Bitmap GameTest::Screenshot(const std::string& name) {
    Bitmap picture = RenderPipeline::Current().Capture();
    if (const char* folder = ShotsFolder()) {
        std::filesystem::create_directories(folder);
        picture.SavePng(std::filesystem::path(folder) / (name + ".png"));
    }
    return picture;
}

// The caller is a default argument, filled in where the test makes its call and handed down by the
// helpers, so the report names the test's own line.
void GameTest::GiveUp(const std::string& problem, Caller caller) {
    std::string report = Format("{}:{}: {}\nOn the screen:", caller.file_name(), caller.line(), problem);
    for (const Handle<GameObject>& root : Scene::Roots())
        for (const std::string& text : VisibleTexts(*root))
            report += Format(" \"{}\"", text);
    report += "\nThe log ends with:";
    const List<LogEntry>& log = Logged.Entries();
    // With 20 entries this starts at 5; with fewer than 15, max keeps the index from going below
    // 0.
    for (int i = std::max(log.Count() - LogLinesShown, 0); i < log.Count(); ++i)
        report += "\n  " + log[i].Message;
    throw Exception(report);
}
