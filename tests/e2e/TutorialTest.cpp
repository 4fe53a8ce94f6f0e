#include <regex>
#include <set>
#include <unordered_map>

#include "battle/hud/UISpellContainer.h"
#include "battle/hud/UIUnitSpellView.h"
#include "board/nodes/Receivers.h"
#include "engine/assets/Assets.h"
#include "engine/os/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/text/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextInput.h"
#include "framework/tags/TagThisGameObject.h"
#include "framework/utils/SimpleButton.h"
#include "meta/collection/UIScrollListOfCards.h"
#include "model/field/GameTime.h"
#include "model/units/UnitAppearanceData.h"
#include "model/units/UnitModel.h"
#include "protocol/messages/Cheats.h"
#include "support/Legibility.h"
#include "support/MatchTest.h"
#include "tutorial/overlays/UIHandOverlay.h"
#include "tutorial/overlays/UIHighlightOverlay.h"
#include "tutorial/steps/UITutorialOverlay.h"

using namespace Tutorial;
using testing::ElementsAre;

namespace {

/// A player who does nothing but what the hand shows and the guide asks for.
class TutorialTest : public MatchTest {
protected:
    TutorialTest() { PlaysTutorial = true; }

    static std::string RunningStep() {
        const auto step = Scene::FindComponent<UITutorialOverlay>()->ActiveStep();
        return step ? step->Name() : "";
    }

    static bool IsCompleted(const std::string& step) {
        return Assets::Get<TutorialStepData>("tutorial/" + step)->IsCompleted();
    }

    void WaitForStep(const std::string& step, Caller caller = Caller::current()) {
        WaitUntil([&] { return RunningStep() == step; }, Patience, caller);
    }

    static constexpr double LongestTutorial = 300;

    void FollowUntil(const std::function<bool()>& isDone, double seconds = LongestTutorial) {
        for (const double end = TestClock.Monotonic() + seconds; !isDone(); Step()) {
            if (TestClock.Monotonic() > end)
                throw Exception("The tutorial is stuck in step '" + RunningStep() + "'");
            if (const std::string step = RunningStep(); !step.empty() && (Steps.empty() || Steps.back() != step))
                Steps.push_back(step);
            if (IsVisible("tutorial-overlay/skip"))
                SkippableSteps.insert(RunningStep());
            if (IsVisible("place/bubble"))
                Said.insert(TextOf("place/bubble"));
            if (IsVisible("closable/hint"))
                ReadOn();
            else if (const auto hand = Scene::FindComponent<UIHand>())
                Imitate(hand);
        }
    }

    void FollowTo(const std::string& step) {
        FollowUntil([&] { return RunningStep() == step; });
    }

    /// What the tutorial and the notices show covers no text, nor do they lose a text below something or beyond the
    /// edge of the screen, but for the hand whose fingertip is on that text, or that passes across it, and what of the
    /// screen below passes across their texts. The dimmer is looked through, as the player does, but for the edge and
    /// rim about each rectangle that it leaves clear (`DimmerEdge`), which cover the letters that they cross. What they
    /// show stands over every screen: it covers a text in a list, and one that it hides whole. Each fault is told once.
    void ExpectNothingCoversAText() {
        List<Handle<Engine::Graphic>> veils;
        List<Opening> openings;
        if (const Handle<GameObject> dimmer = Target("highlights/dimmer").FirstVisible()) {
            veils.push_back(dimmer->GetComponent<Engine::Graphic>());
            const auto& properties = Scene::FindComponent<UIHighlightOverlay>()->Material->Properties;
            for (const char* id : {"1", "2", "3", "4"}) {
                const Vec4 rect = properties.GetVector(Engine::PropertyId(Format("_Rect{}", id)));
                openings.push_back({Vec2(rect), Vec2(rect.z, rect.w),
                                    properties.GetFloat(Engine::PropertyId(Format("_CornerRadius{}", id)))});
            }
        }
        const List<Handle<UIHand>> hands = Scene::FindComponents<UIHand>();
        const auto isUnderAHand = [&](const Engine::Graphic& other) {
            return std::ranges::any_of(hands, [&](const Handle<UIHand>& hand) {
                return other.GetTransform().IsChildOf(hand->GetTransform());
            });
        };
        // A hand is made where it shows a drag from, and it carries what it was made on.
        for (const Handle<UIHand>& hand : hands)
            _madeAt.try_emplace(hand, Vec2(hand->GetTransform().Position()));
        const auto isPointing = [&](const Engine::Graphic& other, const Engine::Label& text, const Rect& letters) {
            return std::ranges::any_of(hands, [&](const Handle<UIHand>& hand) {
                const Vec2 fingertip = Vec2(hand->GetTransform().Position());
                return other.GetTransform().IsChildOf(hand->GetTransform()) &&
                       (letters.Contains(fingertip) || IsOnWhatHolds(text, fingertip) ||
                        IsOnWhatHolds(text, _madeAt.at(hand)) || other.GetGameObject().Name() == "ripple");
            });
        };
        // What flies across the screen, such as the hand that shows a drag, the coins of a reward or a spell that the
        // player drags, is over a text for a moment only. What stays, or comes back to where it was, covers it.
        const auto isPassing = [&](const Handle<Engine::Graphic>& other) {
            return (!IsOverAll(*other) || isUnderAHand(*other)) && _placesSeen.PassesAcross(*other);
        };
        const float unit = Engine::Canvas::ScaleFactor();
        const LookingThrough looking{.Veils = veils,
                                     .Openings = openings,
                                     .EdgeFrom = DimmerEdge.first * unit,
                                     .EdgeTo = DimmerEdge.second * unit,
                                     .IsOverAll = IsOverAll};
        for (const TextInTheWay& text : TextsInTheWay(looking)) {
            const Rect letters = text.Text->GetRectTransform().WorldRect();
            const bool concernsUs =
                IsOverAll(*text.Text) ||
                std::ranges::any_of(text.CoveredBy, [&](const auto& other) { return IsOverAll(*other); });
            const bool isPointedAt =
                !text.RunsOffTheScreen && std::ranges::all_of(text.CoveredBy, [&](const auto& other) {
                    return isPointing(*other, *text.Text, letters) || isPassing(other);
                });
            if (!concernsUs || isPointedAt)
                continue;
            std::string covers;
            for (const Handle<Engine::Graphic>& other : text.CoveredBy)
                covers += Format("{}'{}'", covers.empty() ? "" : ", ", other->GetGameObject().Name());
            const std::string fault = Format("\"{}\" {} on {} in step '{}'", text.Text->Text(),
                                             text.RunsOffTheScreen ? "runs off the screen" : "is covered by " + covers,
                                             TopScreen(), RunningStep());
            if (_faults.insert(fault).second) {
                ADD_FAILURE() << fault;
                if (std::getenv("TARNWICK_SHOTS"))
                    Screenshot(Format("covered-{:02}-{}", _faults.size(), RunningStep()));
            }
        }
        _placesSeen.Look();
    }

    /// Sees the hand show a drag once more before doing it, for a test that looks at what loops over the same place.
    bool WatchesDragsTwice = false;
    List<std::string> Steps;
    /// Those in which the skip button showed.
    std::set<std::string> SkippableSteps;
    /// What the guide's bubbles said.
    std::set<std::string> Said;

    /// Whether the fingertip is on what holds the text and what the tutorial can point at: the nearest tagged object
    /// above the text, such as a card of the hand. The glove lies over the name and figures of a card that it drags as
    /// a finger would. A text of no tagged object, or of one that the fingertip is off, is not let through.
    static bool IsOnWhatHolds(const Engine::Label& text, Vec2 fingertip) {
        for (Handle<Transform> at = text.GetTransform(); at; at = at->Parent())
            if (at->GetGameObject().GetComponent<HVUtils::Tags::TagThisGameObject>()) {
                const auto* holder = Engine::RectTransform::From(*at);
                return holder && holder->WorldRect().Contains(fingertip);
            }
        return false;
    }

private:
    void ReadOn() {
        Advance(0.8);
        Shoot();
        Tap(Vec2(Engine::Display::Size()) / 2.0f);
        Advance(0.2);
    }

    /// A hand that travels and goes is a drag, and one that stays is a tap. It watches for as long at every frame rate.
    void Imitate(const Handle<UIHand>& hand) {
        const Vec2 from = hand->GetTransform().Position();
        Vec2 to = from, looked = from;
        const int frames = Math::RoundToInt(100 * FrameSeconds / FrameLength);
        for (int frame = 0; frame < frames && hand; ++frame, Step()) {
            to = hand->GetTransform().Position();
            if (frame == frames / 2) {
                Shoot();
                ExpectTheBubbleLeavesInSight(to);
            }
            if (frame % 5 == 0) {
                // A hand that travels shows a drag, and passes over what lies between its ends.
                if (glm::distance(looked, to) <= Travel * Engine::Canvas::ScaleFactor())
                    ExpectTheHandCoversOnlyWhatItPointsAt(hand);
                looked = to;
            }
        }
        if (hand)
            Tap(to);
        else if (glm::distance(from, to) > 50) {
            if (WatchesDragsTwice)
                WatchTheNextHand();
            Drag(from, to);
        }
        if (TopScreen() == "RenameScreen" && TextOf("window/field") != "Rosie") {
            for (auto length = Find<Engine::TextInput>("window/field")->Text().size(); length > 0; --length)
                HitKey(Engine::Key::Backspace);
            Type("Rosie");
        }
        Step(RoundTripFrames);
    }

    void WatchTheNextHand() {
        bool came = false;
        for (int frame = 0; frame < Math::RoundToInt(3 / FrameLength); ++frame, Step()) {
            if (Scene::FindComponent<UIHand>())
                came = true;
            else if (came)
                return;
        }
    }

    /// The guide's bubble covers neither what the hand points at, nor the title of the popup that it talks about, nor
    /// while the player builds the opponent's field, where its units have just been put.
    void ExpectTheBubbleLeavesInSight(Vec2 pointedAt) {
        if (!IsVisible("place/bubble"))
            return;
        const Rect bubble = Find<Engine::RectTransform>("place/bubble")->WorldRect();
        EXPECT_FALSE(bubble.Contains(pointedAt)) << "in step " << RunningStep();
        if (TopScreen() == "RenameScreen") {
            EXPECT_FALSE(bubble.Overlaps(Find<Engine::RectTransform>("window/title")->WorldRect()));
        }
        if (const Ref<FieldModel> enemy = FieldOf(Side::Opponent); enemy && IsOn("battle/building"))
            enemy->ForEach([&](const Ref<SlotModel>& slot) {
                // The tile, and the head of a unit that stands on it.
                const Vec3 place = FindObject(PathOf(*slot))->GetTransform().Position();
                for (const float height : {0.0f, 0.8f}) {
                    const Vec3 point = Engine::Camera::Main()->WorldToScreenPoint(place + Vec3(0, height, 0));
                    EXPECT_FALSE(bubble.Contains(Vec2(point))) << PathOf(*slot) << " in step " << RunningStep();
                }
            });
    }

    /// The hand may lie over the words of the button or the card that it points at, and over no other text.
    void ExpectTheHandCoversOnlyWhatItPointsAt(const Handle<UIHand>& hand) {
        const Vec2 fingertip = hand->GetTransform().Position();
        for (const TextInTheWay& text : TextsInTheWay()) {
            const bool isUnderTheHand = std::ranges::any_of(text.CoveredBy, [&](const Handle<Engine::Graphic>& other) {
                return other->GetTransform().IsChildOf(hand->GetTransform());
            });
            const auto* pointedAt = Engine::RectTransform::From(*text.Text->GetTransform().Parent());
            if (isUnderTheHand && !(pointedAt && pointedAt->WorldRect().Contains(fingertip)) &&
                !IsOnWhatHolds(*text.Text, fingertip))
                ADD_FAILURE() << "The hand covers \"" << text.Text->Text() << "\" in step " << RunningStep();
        }
    }

    void Shoot() {
        if (std::getenv("TARNWICK_SHOTS"))
            Screenshot(Format("tutorial-{:02}-{}", ++_shots, RunningStep()));
    }

    /// In units of the canvas beyond a spotlit rectangle, as data/tutorial/dimmer.glsl draws them: the dimmer is clear
    /// up to 9.5 units, less 0.5 as it breathes and 1 as it fades in, and its rim ends 1.5 units past 9.5 and 0.5 more.
    /// The dimmer covers a text whose letters reach into that band; one wholly nearer is in the clear, and one wholly
    /// farther is read through the dusk.
    static constexpr std::pair<float, float> DimmerEdge{8, 11.5f};

    /// In units of the canvas: a graphic that stands farther from every place where it stood at the earlier looks
    /// passes across, and one that stands nearer to one of them stays there.
    static constexpr float Travel = 12;

    /// Of the tutorial's overlay or of a notice.
    static bool IsOverAll(const Engine::Graphic& graphic) {
        for (Handle<Transform> at = graphic.GetTransform(); at; at = at->Parent())
            if (const std::string& name = at->GetGameObject().Name();
                name == "tutorial-overlay" || name == "toast" || name == "notice")
                return true;
        return false;
    }

    int _shots = 0;
    std::set<std::string> _faults;
    PlacesSeen _placesSeen{Travel};
    /// Where each hand was first seen.
    std::unordered_map<Handle<UIHand>, Vec2> _madeAt;
};

TEST_F(TutorialTest, ANewPlayerGetsThroughByFollowingTheHand) {
    Options.ExtraData = {
        {"test.yaml",
         "eager: { use: menu/pop-up, with: { wanted: game/logged-in, delay: 0.4, open: daily/nav/show } }"}};
    MeetsConsentForm = true;
    Start();
    Advance(3);
    EXPECT_EQ(RunningStep(), "");
    Tap("consent-form/accept");
    FollowTo("first-spell");

    WaitFor("hands/glove");
    Advance(1);
    const float pausedAt = GameTime::PredictedGameTime();
    Advance(60);
    EXPECT_EQ(GameTime::PredictedGameTime(), pausedAt);
    EXPECT_EQ(Match().Phase(), Standin::MatchPhase::Battle);

    FollowUntil([] { return IsCompleted("farewell"); });
    EXPECT_THAT(Steps, ElementsAre("welcome", "first-match", "first-unit", "second-unit", "ready", "first-spell",
                                   "one-more", "ready", "aim-spell", "first-win", "first-reward", "open-cards",
                                   "pick-card", "press-upgrade", "first-upgrade", "farewell"));
    // On the collection and a card's details the button would cover the counters at the top right.
    EXPECT_THAT(SkippableSteps, ElementsAre("aim-spell", "first-match", "first-spell", "first-unit", "first-win",
                                            "one-more", "open-cards", "ready", "second-unit", "welcome"));
    EXPECT_EQ(Server().Player().Profile().name, "Rosie");
    EXPECT_EQ(Server().Player().Profile().FindCard(Protocol::UnitBase::HEALTHY_ANGEL)->silver, 1);

    // What was held back comes now.
    WaitForScreen("DailyScreen");
    EXPECT_EQ(RunningStep(), "");
}

// A player who puts the shooter in front, and lets the spell cast itself, hears nothing that is not so.
// The glove that shows a drag lies over the name and figures of the card that its fingertip is on, and over no other
// text: not that of the next card, nor the hint beside the hand.
TEST_F(TutorialTest, TheHandIsLetOverTheTextsOfWhatItIsOnOnly) {
    Start();
    FollowTo("first-unit");
    const Handle<Engine::Label> bud = Find<Engine::Label>(Target::Text("Bud", "hand"));
    const Vec2 onBud = Vec2(bud->GetComponentInParent<HVUtils::Tags::TagThisGameObject>()->GetTransform().Position());
    EXPECT_TRUE(IsOnWhatHolds(*bud, onBud));
    EXPECT_FALSE(IsOnWhatHolds(*Find<Engine::Label>(Target::Text("Patches", "hand")), onBud));
    // The hint under the cards, with the fingertip on Bud, and a text that nothing tagged holds, with the fingertip on
    // it.
    const Handle<Engine::Label> hint = Find<Engine::Label>(Target::Text("Drag a card onto your field or tap it"));
    EXPECT_FALSE(IsOnWhatHolds(*hint, onBud));
    const List<Handle<Engine::Label>> labels = Scene::FindComponents<Engine::Label>();
    const auto untagged = std::ranges::find_if(labels, [](const Handle<Engine::Label>& label) {
        return !label->GetComponentInParent<HVUtils::Tags::TagThisGameObject>();
    });
    ASSERT_NE(untagged, labels.end());
    EXPECT_FALSE(IsOnWhatHolds(**untagged, Vec2((*untagged)->GetRectTransform().WorldCenter())));
}

TEST_F(TutorialTest, TheGuideSaysNothingThatTheMatchBeliesWhateverThePlayerDoes) {
    Start();
    FollowTo("second-unit");
    Advance(1);
    Drag("hand/SHROOMI", "own-field/no-leader/slot-3-3"); // in front, beside Bud
    FollowTo("first-spell");
    EXPECT_EQ(Match().Mode().rounds_to_win, 2);
    FollowTo("one-more");
    const auto saying = [&](const char* part) {
        return std::ranges::count_if(Said, [&](const std::string& text) { return text.find(part) != text.npos; });
    };
    EXPECT_EQ(saying("fine line-up"), 0) << "the shooter stands in front";
    EXPECT_EQ(saying("To aim it yourself"), 0) << "the round is over before the spell is ready again";
    Advance(1);
    EXPECT_THAT(TextOf("place/bubble"),
                testing::AllOf(testing::HasSubstr("two rounds here"), testing::HasSubstr("Ranked matches take three")));
    Engine::Localization::SelectLocale("ru");
    Advance(0.2);
    EXPECT_THAT(TextOf("place/bubble"), testing::HasSubstr("в рейтинговых матчах нужно три"));
}

// The reason that the guide gives for putting Bud in front holds on the cards in the hand: he has more health than each
// unit that the sentence names, or than every other card when it names none.
TEST_F(TutorialTest, TheReasonToPutAUnitInFrontHoldsOnTheCards) {
    Start();
    FollowTo("first-unit");
    for (const char* locale : {"en", "ru"}) {
        Engine::Localization::SelectLocale(locale);
        Advance(1);
        const std::string said = TextOf("place/bubble");
        const auto card = [&](const char* base) {
            const std::string path = Format("hand/{}/", base);
            return std::pair(TextOf(path + "name"), std::stoi(TextOf(path + "health/figure")));
        };
        const auto [front, health] = card("BUD");
        List<std::pair<std::string, int>> others;
        for (const char* base : {"DUMMY", "BUMBLE_BEE", "SHROOMI", "SEED"})
            others.push_back(card(base));
        const bool namesOthers =
            std::ranges::any_of(others, [&](const auto& other) { return said.find(other.first) != said.npos; });
        ASSERT_NE(said.find(front), said.npos) << said;
        for (const auto& [name, otherHealth] : others) {
            if (!namesOthers || said.find(name) != said.npos) {
                EXPECT_GT(health, otherHealth) << name << " in \"" << said << "\"";
            }
        }
    }
}

class TutorialCastTest : public TutorialTest, public testing::WithParamInterface<bool> {
protected:
    bool WasSaid(const char* key) const { return Said.contains(Engine::LocalizedString("Tutorial", key).Text()); }

    /// The units whose spell buttons the dimmer leaves clear.
    List<std::string> SpotlitSpells() const {
        const auto overlay = Scene::FindComponent<UIHighlightOverlay>();
        List<std::string> spotlit;
        for (const Handle<UIUnitSpellView>& view : Scene::FindComponents<UIUnitSpellView>()) {
            const Vec2 center = Vec2(Engine::RectTransform::From(view->Button->GetTransform())->WorldCenter());
            const bool isClear = std::ranges::any_of(std::array{"_Rect1", "_Rect2", "_Rect3", "_Rect4"}, [&](auto id) {
                const Vec4 rect = overlay->Material->Properties.GetVector(id);
                return std::abs(center.x - rect.x) < rect.z && std::abs(center.y - rect.y) < rect.w;
            });
            if (isClear)
                spotlit.push_back(UnitOf(*view));
        }
        return spotlit;
    }

    /// Told by the picture of the unit on the button: "?" for a picture of no unit on the field.
    std::string UnitOf(const UIUnitSpellView& view) const {
        std::string name = "?";
        FieldOf(Side::Player)->ForEach([&](const Ref<SlotModel>& slot) {
            if (slot->Unit() && slot->Unit()->DefaultAppearance()->DragIcon == view.UnitIcon->GetSprite())
                name = Format("{}", slot->Unit()->Base());
        });
        return name;
    }

    void ExpectTheGuideToNameBud() {
        Said.insert(TextOf("place/bubble"));
        EXPECT_THAT(TextOf("place/bubble"), testing::HasSubstr(Engine::LocalizedString("Units", "bud").Text()))
            << "in step " << RunningStep();
    }

    /// The guide names the spell that he speaks of, Bud's, which stands alone in the light.
    void ExpectBudsSpellAloneInTheLight() {
        ExpectTheGuideToNameBud();
        EXPECT_THAT(SpotlitSpells(), ElementsAre("BUD")) << "in step " << RunningStep();
    }

    /// The unit whose spell button the point is on: "?" for none.
    std::string SpellAt(Vec2 point) const {
        for (const Handle<UIUnitSpellView>& view : Scene::FindComponents<UIUnitSpellView>())
            if (Engine::RectTransform::From(view->Button->GetTransform())->WorldRect().Contains(point))
                return UnitOf(*view);
        return "?";
    }
};

// The guide praises the cast that the player made. Whoever lets the first spell find its own target is taught the drag
// at the next spell that comes ready, once: there a tap casts nothing, and the hand carries the spell onto an enemy.
TEST_P(TutorialCastTest, ThePraiseFitsTheCastAndTheDragIsTaughtOnce) {
    const bool dragsFirst = GetParam();
    int casts = 0;
    Start();
    FollowTo("first-spell");
    Assets::Get<Board::ReceiverNode>("tutorial/spell-cast")->Subscribe(Board::Scope::Global, [&] { ++casts; });
    WaitFor("hands/glove");
    Advance(0.5);
    ExpectBudsSpellAloneInTheLight();
    if (dragsFirst) {
        const auto enemy = Find<Engine::RectTransform>("tutorial-overlay/spots/enemy");
        Drag(Vec2(Scene::FindComponent<UIHand>()->GetTransform().Position()), Vec2(enemy->GetTransform().Position()));
        Step(RoundTripFrames);
        EXPECT_EQ(casts, 1);
    } else {
        FollowTo("aim-spell");
        WaitFor("hands/glove");
        // The hand shows the drag from the spell that the guide names, which looks as usable as every other spell.
        EXPECT_EQ(SpellAt(Vec2(Scene::FindComponent<UIHand>()->GetTransform().Position())), "BUD");
        Advance(1);
        ExpectTheGuideToNameBud();
        for (const Handle<UIUnitSpellView>& view : Scene::FindComponents<UIUnitSpellView>())
            EXPECT_EQ(view->Button->GetComponent<Engine::CanvasGroup>()->Alpha, 1.0f) << "a spell looks unusable";
        const int before = casts;
        Tap(Vec2(Find<Engine::RectTransform>("cast/ready")->GetTransform().Position()));
        Advance(1);
        EXPECT_EQ(casts, before) << "a tap cast the spell that is to be dragged";
        EXPECT_EQ(RunningStep(), "aim-spell");
        EXPECT_EQ(TextOf("place/bubble"), Engine::LocalizedString("Tutorial", "drag-not-tap").Text())
            << "a tap on the spell to drag goes without a word";
    }
    FollowUntil([] { return IsCompleted("first-win"); });

    EXPECT_EQ(std::ranges::count(Steps, "aim-spell"), dragsFirst ? 0 : 1);
    EXPECT_EQ(WasSaid("well-cast"), !dragsFirst) << "a tap lets the spell find its own target";
    EXPECT_EQ(WasSaid("drag-spell"), !dragsFirst);
    EXPECT_TRUE(WasSaid("well-aimed"));
}

INSTANTIATE_TEST_SUITE_P(Casts, TutorialCastTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Dragged" : "Tapped"; });

// Lily, found and upgraded in the tutorial, is on the first page of the hand in the first ranked match.
TEST_F(TutorialTest, TheCardJustUpgradedIsInTheFirstHand) {
    Start();
    FollowUntil([] { return IsCompleted("farewell"); });
    StartMatch();
    WaitFor("hand/BUD");
    EXPECT_TRUE(IsVisible("hand/HEALTHY_ANGEL")) << TextOf("hand");
}

// The practice match gives all the time in the world to build; the first ranked match does not, and the guide says so
// before the player meets the clock.
TEST_F(TutorialTest, TheGuideSpeaksOfTheClockBeforeTheFirstTimedBuild) {
    Start();
    FollowUntil([] { return IsCompleted("farewell"); });
    StartMatch();
    WaitFor("build-timer/seconds");
    EXPECT_TRUE(std::ranges::any_of(Said, [](const std::string& said) { return said.find("clock") != said.npos; }))
        << "the first build against the clock comes without a word";
}

TEST_F(TutorialTest, SkippingGivesTheGameBackForGood) {
    Start();
    FollowTo("first-match");
    Tap("tutorial-overlay/skip");
    WaitUntilGone("highlights/dimmer");
    EXPECT_FALSE(IsVisible("speech") || IsVisible("glove") || IsVisible("tutorial-overlay/skip"));
    StartMatch();
    EXPECT_TRUE(IsVisible("battle-page/surrender")) << "the match is a ranked one";

    StartAtMenu();
    Advance(2);
    EXPECT_TRUE(IsCompleted("farewell"));
    EXPECT_EQ(RunningStep(), "");
}

TEST_F(TutorialTest, SkippingWhileTimeStandsStillResumesTheMatch) {
    Start();
    FollowTo("first-spell");
    WaitFor("hands/glove");
    Tap("tutorial-overlay/skip");
    WaitUntil([&] { return Match().RoundNumber() > 1; }, 60);
    Advance(2);
    EXPECT_EQ(RunningStep(), "");
}

struct SpellStep {
    Vec2Int Size;
    int FramesPerSecond;
    /// The clock stops a hair before the lit spell's cooldown is over, which keeps it from being cast.
    bool StopsShort;
};

class TutorialSpellTest : public TutorialTest, public testing::WithParamInterface<SpellStep> {};

// Time stops when the spell comes ready, and there the spell's buttons are made anew: the player who taps where the
// hand points casts the spell, however fast the screen draws.
TEST_P(TutorialSpellTest, TheSpellIsCastWhereTheHandPointsWhenItsButtonsAreMadeAnew) {
    Start();
    Resize(GetParam().Size);
    FrameLength = 1.0 / GetParam().FramesPerSecond;
    FollowTo("first-spell");
    WaitFor("hands/glove");
    Step(RoundTripFrames);
    const float pausedAt = GameTime::PredictedGameTime();
    if (GetParam().StopsShort)
        FieldOf(Side::Player)->ForEach([&](const Ref<SlotModel>& slot) {
            if (slot->CanCastSpell())
                slot->State()->activation_cooldown_ends = pausedAt + 0.01f;
        });
    for (const Handle<UIUnitSpellView>& view : Scene::FindComponents<UIUnitSpellView>())
        Destroy(view->GetGameObject());
    Scene::FindComponent<UISpellContainer>()->BindModel(FieldOf(Side::Player));

    std::optional<float> castAt;
    Assets::Get<Board::ReceiverNode>("tutorial/spell-cast")->Subscribe(Board::Scope::Global, [&] {
        castAt = GameTime::PredictedGameTime();
    });
    FollowUntil([&] { return castAt.has_value(); }, 30);
    if (GetParam().StopsShort)
        EXPECT_LT(*castAt - pausedAt, 0.5f) << "a refused tap let time run on for a moment";
    else
        EXPECT_EQ(*castAt, pausedAt) << "the first tap cast the spell";
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialSpellTest,
                         testing::Values(SpellStep{{540, 960}, 60, false}, SpellStep{{480, 1120}, 120, false},
                                         SpellStep{{720, 960}, 90, false}, SpellStep{{540, 960}, 60, true}),
                         [](const auto& info) {
                             const SpellStep& step = info.param;
                             return Format("{}x{}at{}{}", step.Size.x, step.Size.y, step.FramesPerSecond,
                                           step.StopsShort ? "StoppingShort" : "");
                         });

TEST_F(TutorialTest, ItResumesAfterALostLinkOrARestart) {
    Start();
    WaitForStep("welcome");
    Advance(0.5);
    Server().CutLinks();
    WaitForStep("");
    FollowTo("second-unit");

    Start();
    WaitForStep("first-match");
    FollowTo("first-spell");
    WaitFor("hands/glove");
    Advance(0.5);
    Server().CutLinks();
    WaitForStep("first-match");
    FollowUntil([] { return IsCompleted("first-win"); });

    Start();
    WaitForStep("open-cards");
    FollowUntil([] { return IsCompleted("farewell"); });
}

TEST_F(TutorialTest, ItStartsOverWhenTheServerAsks) {
    Start();
    FollowTo("first-match");
    Send(Protocol::C2SCheatResetProfile{});
    EXPECT_FALSE(IsCompleted("welcome"));
    WaitForStep("welcome");
    FollowTo("first-unit");
}

class TutorialSizeTest : public TutorialTest, public testing::WithParamInterface<Vec2Int> {};

TEST_P(TutorialSizeTest, TheGuideTalksClearOfTheFieldsWhileThePlayerBuilds) {
    Start();
    Resize(GetParam());
    FollowTo("first-spell");
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialSizeTest,
                         testing::Values(Vec2Int(540, 960), Vec2Int(480, 1120), Vec2Int(720, 960)),
                         [](const auto& info) { return Format("{0}x{1}", info.param.x, info.param.y); });

class TutorialLookTest : public TutorialTest, public testing::WithParamInterface<std::tuple<Vec2Int, std::string>> {};

// What the tutorial and the notices show covers no text but the one that the hand points at, in both languages, through
// the tutorial and the rest of the first hour: the daily gift that waited, the first ranked match and its melon, and
// the first stop of the trophy road. Where the player opens the first melon the hand points at the whole screen, and
// leaves what it gives in sight.
TEST_P(TutorialLookTest, NothingCoversATextButWhatPointsAtIt) {
    Options.Settings.Locale = std::get<1>(GetParam());
    WatchesDragsTwice = true;
    Start();
    Resize(std::get<0>(GetParam()));
    int frame = 0;
    // Between two steps the guide of the one that ended is on its way out.
    AfterEachFrame = [&] {
        if (++frame % 6 == 0 && (!RunningStep().empty() || IsCompleted("farewell")))
            ExpectNothingCoversAText();
    };
    FollowUntil([] { return IsCompleted("farewell"); });

    Tap("daily-reward");
    Tap("daily-popup/day[0]/today");
    TakeRewards();
    Tap("daily-popup/close");
    WinMatch();
    TakeRewards();
    Tap("trophy-road");
    Advance(2);
    Tap("foot/claim");
    TakeRewards();
    Tap("header/back");
    WaitForScreen("HomeScreen");
    Advance(1);
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialLookTest,
                         testing::Combine(testing::Values(Vec2Int(540, 960), Vec2Int(480, 1120), Vec2Int(720, 960)),
                                          testing::Values("en", "ru")),
                         [](const auto& info) {
                             const Vec2Int size = std::get<0>(info.param);
                             return Format("{}x{}{}", size.x, size.y, std::get<1>(info.param));
                         });

} // namespace

namespace {

/// Everything that the screens of the first hour show as gained, with the balances that the menu shows, for a new
/// player who follows the tutorial and then plays on: the first ranked matches and their melons, the trophy road's
/// first stop and the daily gift. A player who adds up what the screens said must find what the counters say.
class LedgerTest : public TutorialTest, public testing::WithParamInterface<std::tuple<Vec2Int, std::string>> {
protected:
    /// One showing of an amount: from the moment a label shows it to the moment it goes.
    struct Shown {
        std::string Kind;
        int Amount = 0;
        bool IsFromAMelon = false;
        bool IsNewCard = false;
        /// All that its screen said at the time, to tell one reward from another.
        std::string Screen;
    };

    void StartWatching() {
        FrameLoop::On(Phase::Layout).Subscribe([this] { Watch(); });
    }

    /// Where an amount may stand, and what it counts. An amount anywhere else fails the test, so that none goes
    /// unseen by the ledger.
    static std::optional<std::string> KindAt(const std::string& path) {
        static const std::pair<const char*, const char*> places[] = {{"reward-page/gold/", "gold"},
                                                                     {"reward-page/seeds/", "seeds"},
                                                                     {"reward-page/card/", "cards"},
                                                                     {"reward-page/team-tokens/", "tokens"},
                                                                     {"harvest/", "cards"},
                                                                     {"result-page/prizes/gold/", "gold"},
                                                                     {"result-page/prizes/crowns/", "crowns"},
                                                                     {"result-page/prizes/crowns-lost/", "crowns"},
                                                                     {"result-page/prizes/tokens/", "tokens"}};
        for (const auto& [place, kind] : places)
            if (path.find(place) != std::string::npos)
                return kind;
        return std::nullopt;
    }

    static std::string PathOf(const Transform& transform) {
        const Handle<Transform> parent = transform.Parent();
        return (parent ? PathOf(*parent) + "/" : "") + transform.GetGameObject().Name();
    }

    /// A signed whole number, as "+1 250" or "-10".
    static std::optional<int> AmountIn(const std::string& text) {
        static const std::regex amount(R"(^([+\-−])\s?([0-9][0-9 , ]*)$)");
        std::smatch match;
        if (!std::regex_match(text, match, amount))
            return std::nullopt;
        std::string digits = match[2];
        std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
        return (match[1] == "+" ? 1 : -1) * std::stoi(digits);
    }

    void Watch() {
        std::unordered_map<Handle<Engine::Label>, std::string> showing;
        for (const Handle<Engine::Label>& label : Scene::FindComponents<Engine::Label>()) {
            const std::optional<int> amount = AmountIn(label->Text());
            if (!amount || !IsVisible(label))
                continue;
            showing[label] = label->Text();
            if (const auto before = _showing.find(label); before != _showing.end() && before->second == label->Text())
                continue;
            const std::string path = PathOf(label->GetTransform());
            if (const std::optional<std::string> kind = KindAt(path)) {
                const bool onRewards = IsVisible("reward-page");
                Ledger.push_back({*kind, *amount, onRewards && IsVisible("reward-page/lootbox"),
                                  onRewards && IsVisible("reward-page/new"),
                                  onRewards ? TextOf("reward-page") : TextOf("result-page")});
            } else {
                ADD_FAILURE() << "\"" << label->Text() << "\" stands at " << path << ", where the ledger does not look";
            }
        }
        _showing = std::move(showing);
    }

    int SumOf(const std::string& kind) const {
        int sum = 0;
        for (const Shown& shown : Ledger)
            sum += shown.Kind == kind ? shown.Amount : 0;
        return sum;
    }

    static int NumberIn(const std::string& text) {
        std::string digits = text.substr(0, text.find('/'));
        std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
        return digits.empty() ? 0 : std::stoi(digits);
    }

    /// In the menu, once everything has landed: what the counters say is what the screens said, added up.
    void ExpectTheBalances(const std::string& when) {
        WaitUntil([&] { return TopScreen() == "HomeScreen" && !IsVisible("reward-page"); });
        Advance(3);
        Shoot(when);
        EXPECT_EQ(NumberIn(TextOf("top-bar/gold")), StartingGold + SumOf("gold")) << when;
        EXPECT_EQ(NumberIn(TextOf("trophy-road/crowns")), SumOf("crowns")) << when;
        const int seeds = NumberIn(TextOf("top-bar/seeds"));
        const int grown = seeds - (StartingSeeds + SumOf("seeds") - SeedsSpent);
        // A seed grows back every ten minutes, and the timer beside the counter says when.
        EXPECT_GE(grown, 0) << when << ": a seed went where no screen said";
        EXPECT_LE(grown, Math::CeilToInt(TestClock.Monotonic() / 600)) << when;
    }

    /// Where the guide points at a card of the collection, the cards that the counter counts as found show as found,
    /// and a locked card whose name can be read shows its lock: the guide, its own portrait and its name, lies over
    /// none of them.
    void ExpectTheCollectionToShowWhatItCounts() {
        const Rect guide[] = {Find<Engine::RectTransform>("place/bubble")->WorldRect(),
                              Find<Engine::RectTransform>("place/guide")->WorldRect()};
        const auto isUnderTheGuide = [&](Transform& part) {
            const Rect rect = Engine::RectTransform::From(part)->WorldRect();
            return std::ranges::any_of(guide, [&](const Rect& over) { return over.Overlaps(rect); });
        };
        int foundInSight = 0;
        for (const Handle<UIScrollItemCard>& cell : Scene::FindComponents<UIScrollItemCard>()) {
            Transform& art = *cell->GetTransform().Find("art");
            const std::string name = art.Find("name")->GetGameObject().GetComponent<Engine::Label>()->Text();
            if (!art.Find("lock")->GetGameObject().IsActiveInHierarchy()) {
                foundInSight += !isUnderTheGuide(art);
            } else if (!isUnderTheGuide(*art.Find("name"))) {
                EXPECT_FALSE(isUnderTheGuide(*art.Find("lock/badge"))) << name << " shows without its lock";
            }
        }
        const std::string counted = TextOf("summary/count");
        EXPECT_EQ(Format("{}", foundInSight), counted.substr(0, counted.find(' '))) << counted;
    }

    void Shoot(const std::string& when) {
        const Vec2Int size = std::get<0>(GetParam());
        Screenshot(Format("ledger-{}x{}{}-{}-{}", size.x, size.y, std::get<1>(GetParam()), _ledgerShots++, when));
    }

    static constexpr int StartingGold = 250;
    static constexpr int StartingSeeds = 3;
    static constexpr int StartingCards = 6;
    List<Shown> Ledger;
    int SeedsSpent = 0;

    int _ledgerShots = 0;

private:
    std::unordered_map<Handle<Engine::Label>, std::string> _showing;
};

TEST_P(LedgerTest, WhatTheScreensSayIsGainedAddsUpToTheBalances) {
    Options.Settings.Locale = std::get<1>(GetParam());
    Start();
    Resize(std::get<0>(GetParam()));
    StartWatching();
    bool hasLookedAtTheCards = false;
    FollowUntil([&] {
        if (!hasLookedAtTheCards && RunningStep() == "pick-card" && IsVisible("place/bubble")) {
            Advance(1);
            ExpectTheCollectionToShowWhatItCounts();
            Shoot("pick-card");
            hasLookedAtTheCards = true;
        }
        return IsCompleted("farewell");
    });
    EXPECT_TRUE(hasLookedAtTheCards);
    ExpectTheBalances("tutorial");
    if (TopScreen() == "DailyScreen")
        Tap("daily-popup/close");

    // A match's melon takes a seed, and the reward screen shows the melon.
    const auto melonsSince = [&](int from) {
        return static_cast<int>(std::count_if(Ledger.begin() + from, Ledger.end(), [](const Shown& shown) {
            return shown.IsFromAMelon && shown.Kind == "cards";
        }));
    };
    int mark = static_cast<int>(Ledger.Count());
    WinMatch();
    TakeRewards();
    SeedsSpent += melonsSince(mark);
    ExpectTheBalances("won");

    mark = static_cast<int>(Ledger.Count());
    Tap("home-page/play");
    do {
        WaitForBuildPhase();
        StartBattle();
        FightRound();
    } while (WaitForNextRound());
    LeaveResult();
    TakeRewards();
    SeedsSpent += melonsSince(mark);
    ExpectTheBalances("lost");
    EXPECT_EQ(SeedsSpent, 2) << "each match grew a melon";

    Tap("trophy-road");
    Tap("foot/claim");
    TakeRewards();
    Tap("header/back");
    ExpectTheBalances("road");

    Tap("daily-reward");
    Tap("daily-popup/day[0]/today");
    TakeRewards();
    WaitFor("daily-popup/tomorrow");
    Tap("daily-popup/close");
    ExpectTheBalances("daily");

    // Every card that came new is counted as found.
    const auto news = std::ranges::count_if(Ledger, &Shown::IsNewCard);
    OpenTab("cards");
    EXPECT_THAT(TextOf("summary/count"), testing::StartsWith(Format("{} | ", StartingCards + news)));
    Shoot("cards");

    if (HasFailure())
        for (const Shown& shown : Ledger)
            std::cout << shown.Kind << " " << shown.Amount << " on \"" << shown.Screen << "\"\n";
}

INSTANTIATE_TEST_SUITE_P(Screens, LedgerTest,
                         testing::Combine(testing::Values(Vec2Int(480, 1120), Vec2Int(720, 960)),
                                          testing::Values("en", "ru")),
                         [](const auto& info) {
                             const Vec2Int size = std::get<0>(info.param);
                             return Format("{}x{}{}", size.x, size.y, std::get<1>(info.param));
                         });

} // namespace
