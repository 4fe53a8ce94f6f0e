#include "base/PerRun.h"
#include "battle/hud/DamagePopups.h"
#include "battle/hud/UISlotView.h"
#include "battle/units/UnitRotation.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/field/GameTime.h"
#include "network/Connection.h"
#include "protocol/messages/Match.h"
#include "protocol/messages/MatchActions.h"
#include "protocol/messages/Rewards.h"
#include "support/DebugActions.h"
#include "support/Legibility.h"
#include "support/MatchTest.h"

namespace {

using testing::AnyOf, testing::Each, testing::ElementsAre, testing::Field, testing::HasSubstr, testing::IsEmpty,
    testing::Not;

class BattleTest : public MatchTest {
protected:
    /// Both fields hold the server's units with the server's health, and show exactly the living.
    void ExpectFieldsAgree() {
        for (const Side side : {Side::Player, Side::Opponent}) {
            // Players are numbered 1 and 2, so 3 minus one's own index gives the other: 3 - 1 = 2
            // and 3 - 2 = 1.
            const int player = side == Side::Player ? Match().PlayerIndex() : 3 - Match().PlayerIndex();
            const Ref<Protocol::FieldState> truth = Match().FieldOf(player);
            for (const Ref<Protocol::SlotState>& state : *truth->slots) {
                const Ref<SlotModel> slot = FieldOf(side)->GetSlot(state->id);
                SCOPED_TRACE(PathOf(*slot));
                EXPECT_EQ(slot->UnitId(), state->unit ? state->unit->id.AsOptional() : std::nullopt);
                // The server's health may be below zero after a heavy blow, while the client's
                // model stops at 0. A dead unit can still be in its slot, so its id must match
                // even though it is no longer shown.
                EXPECT_EQ(slot->Hp(), state->unit ? std::max(state->unit->hp, 0) : 0);
                EXPECT_EQ(IsUnitShown(*slot), slot->Hp() > 0);
            }
        }
    }

    // Looks at the scene and not at the model: some unit has to stand within 0.4 of the slot's
    // ground position and still have a mesh under it.
    static bool IsUnitShown(const SlotModel& slot) {
        return std::ranges::any_of(Scene::FindComponents<UnitRotation>(), [&](const Handle<UnitRotation>& unit) {
            return glm::distance(unit->GetTransform().Position(), slot.WorldSpaceGroundPosition()) < 0.4f &&
                   unit->GetComponentInChildren<Engine::MeshRenderer>();
        });
    }

    // Counts the objects that match the path of a full heart; lost hearts do not match it.
    int HeartsOf(const std::string& side) { return Target("players/" + side + "/hearts/full").Matches().Count(); }
};

// The parameter is the seat, 1 or 2, that the server gives the player. It is set while the server
// is prepared, before a match exists.
class WholeMatchTest : public BattleTest, public testing::WithParamInterface<int> {
    void PrepareServer(Standin::Server& server) override { server.Rigging().PlayerIndex = GetParam(); }
};

TEST_P(WholeMatchTest, TheFieldsAgreeWithTheServerAfterEveryRound) {
    // The second seat is played by touch and the first without, so the two runs cover both kinds
    // of input as well as both seats.
    UsesTouch = GetParam() == 2;
    StartAtMenu();
    Screenshot("battle-home");
    Tap("home-page/play");
    WaitForScreen("MatchmakingScreen");
    Advance(0.6);
    Screenshot("battle-matchmaking");
    WaitFor("versus");
    Advance(1.5);
    Screenshot("battle-versus");

    // Declared outside the loop because the last round's result decides which end screen is
    // expected below.
    Standin::MatchResult result;
    do {
        WaitForBuildPhase();
        const int round = Match().RoundNumber();
        Screenshot(Format("battle-round-{}", round));
        // Compared twice in each round: here for the units that the build phase starts with, and
        // again after the fight for the survivors.
        ExpectFieldsAgree();
        PlaceCards();
        // The limit grows by one each round, but at most five cards are placed. Round 1 reads 3/3,
        // round 3 reads 5/5 and round 4 reads 5/6.
        EXPECT_THAT(TextOf("build-bar/counter"), HasSubstr(Format("{}/{}", std::min(round + 2, 5), round + 2)));
        Screenshot(Format("battle-placed-{}", round));
        StartBattle();
        Advance(5);
        Screenshot(Format("battle-fight-{}", round));
        FightRound();
        // The verdict needs a moment to reach the screen before hearts and fields can be compared.
        Advance(0.7);
        Screenshot(Format("battle-verdict-{}", round));

        ExpectFieldsAgree();
        result = Match().Result();
        // Both sides start with three hearts, and a drawn round costs each of them one. After one
        // win, one loss and one draw, both show 3 - 1 - 1 = 1.
        EXPECT_EQ(HeartsOf("own"), 3 - result.RoundsLost - result.RoundsDrawn);
        EXPECT_EQ(HeartsOf("enemy"), 3 - result.RoundsWon - result.RoundsDrawn);
    } while (WaitForNextRound());

    Advance(1.5);
    Screenshot("battle-result");
    EXPECT_THAT(TextOf("result-page"), HasSubstr(result.RoundsWon == 3 ? "Victory!" : "Defeat"));
    LeaveResult();
    EXPECT_FALSE(IsVisible("own-field"));
}

INSTANTIATE_TEST_SUITE_P(AsPlayer, WholeMatchTest, testing::Values(1, 2));

TEST_F(BattleTest, ASearchIsCancelledAndAMatchSurrendered) {
    StartAtMenu();
    Tap("home-page/play");
    Tap("matchmaking-dialog/cancel");
    // The wait gives a match that was found in spite of the cancel time to open its screen.
    Advance(5);
    EXPECT_EQ(TopScreen(), "HomeScreen");

    StartMatch("practice");
    PlaceCards();
    Screenshot("battle-winter");
    Tap("battle-page/surrender");
    Advance(0.5);
    Screenshot("battle-surrender");
    Tap("surrender-popup/confirm");
    WaitFor("result-page/defeat");
    Advance(1.5);
    Screenshot("battle-defeat");
    LeaveResult();

    Tap("home-page/play");
    WaitFor("versus");
    Advance(1.5);
    EXPECT_TRUE(IsVisible("versus/own/plate")) << "a second match introduces its players too";
    WinRunningMatch();
}

// What a match pays is shown once. The end screen tells the outcome and the crowns; the reward screen, in the menu,
// shows the gold and the melon. The help book says the same of them.
TEST_F(BattleTest, WhatAMatchPaysIsShownOnce) {
    StartAtMenu();
    // Plays a match to its end. To lose, it places no cards and starts the battle with an empty
    // field.
    const auto finish = [&](bool wins) {
        do {
            WaitForBuildPhase();
            if (wins) {
                PlaceCards();
                // Comes after the cards are placed, in each round, so that the units placed in
                // that round are included.
                Strengthen();
            }
            StartBattle();
            FightRound();
        } while (WaitForNextRound());
        Advance(1.5);
    };
    // Everything that the reward screen shows, one text for each reward.
    const auto takeRewards = [&] {
        List<std::string> shown;
        WaitFor("reward-page");
        // The cap of 100 taps turns a page that does not close into a failed wait below instead of
        // an endless loop.
        for (int taps = 0; taps < 100 && IsVisible("reward-page"); ++taps) {
            // Until the page says what a tap does: water the melon, open it, or go on once the reward has been read.
            WaitUntil([&] {
                return !IsVisible("reward-page") || IsVisible("reward-page/go-on") ||
                       IsVisible("reward-page/thirsty") || IsVisible("reward-page/ripe");
            });
            // Several taps may leave the same text on the page, as when a melon is watered, so a
            // text is noted only when it differs from the one before. The size of the list is then
            // the number of rewards and not of taps.
            if (shown.empty() || shown.back() != TextOf("reward-page"))
                shown.push_back(TextOf("reward-page"));
            Tap("reward-page");
        }
        WaitUntilGone("reward-page");
        return shown;
    };

    Tap("home-page/practice");
    finish(true);
    EXPECT_THAT(TextOf("result-page"), Not(HasSubstr("+30"))) << "a practice win pays gold, and nothing else";
    Screenshot("result-practice");
    LeaveResult();
    // ElementsAre with one matcher also demands that there is exactly one reward, so gold shown
    // twice would fail here.
    EXPECT_THAT(takeRewards(), ElementsAre(HasSubstr("+30")));

    // Read before the match is started, because the comparison further down expects exactly one
    // seed less.
    const int seeds = Server().Player().Profile().seeds;
    Tap("home-page/play");
    finish(false);
    // Searching for "elon" finds both "Melon" and "melon".
    EXPECT_THAT(TextOf("result-page"), Not(AnyOf(HasSubstr("+15"), HasSubstr("elon"))));
    EXPECT_EQ(Server().Player().Profile().seeds, seeds - 1) << "a defeat uses a seed too";
    Screenshot("result-defeat");
    LeaveResult();
    const List<std::string> shown = takeRewards();
    // Counts pages and does not just look for one: the gold must appear on exactly one of them.
    EXPECT_EQ(std::ranges::count_if(shown, [](const std::string& text) { return text.find("+15") != text.npos; }), 1);
    EXPECT_THAT(shown.front(), HasSubstr("Melon"));
    OpenTab("garden");
    EXPECT_THAT(TextOf("sign/empty"), HasSubstr("opens right after")) << "the melon opened in the menu";
    Tap("info");
    EXPECT_THAT(TextOf("help-popup/leaf"), HasSubstr("won or lost")) << "a defeat grows a melon too";
}

TEST_F(BattleTest, AMatchLeftByQuittingIsToldOfAtTheNextStartOnly) {
    const Target told = Target::Text("Your last match ended when you quit");
    StartAtMenu();
    StartMatch();
    // The game is stopped in the middle of the match, which is what the next start has to tell the
    // player.
    Stop();
    Start();
    WaitFor(told, 20);
    Advance(0.6);
    Screenshot("battle-quit");
    StartAtMenu();
    Advance(3);
    EXPECT_FALSE(IsVisible(told)) << "said once";
    // This match is played to its end, so the start that follows has nothing to tell.
    WinMatch();
    StartAtMenu();
    Advance(3);
    EXPECT_FALSE(IsVisible(told)) << "the match was played to its end";
}

TEST_F(BattleTest, AfterALostLinkTheNextMatchIsClean) {
    StartAtMenu();
    StartMatch();
    PlaceCards();
    StartBattle();
    Advance(4);

    // An event that is not due yet stands for all that the playback still holds.
    Receive(Protocol::S2CGameEvent{.time = Match().Time() + 2,
                                   .events = MakeRef<List<Ref<Protocol::Event>>>(),
                                   .player1_field = Match().FieldOf(1),
                                   .player2_field = Match().FieldOf(2)});
    MoveTo("own-field/slot-4-3");
    // An assertion, because the later check that no line is left would prove nothing if there had
    // been none to begin with.
    ASSERT_TRUE(Scene::FindComponent<Engine::LineRenderer>()) << "the bee's effect lines";
    Server().CutLinks();
    WaitUntil([] { return !FieldOf(Side::Player); });
    WaitFor("home-page/play", 30);
    // Longer than the two seconds by which the event was ahead, so an event that outlived the
    // match would have come due by now.
    Advance(5);
    EXPECT_FALSE(FieldOf(Side::Player) || FieldOf(Side::Opponent));
    EXPECT_FALSE(Scene::FindComponent<Engine::LineRenderer>());

    StartMatch();
    // The new match must start from zero: no cards counted from the old one, and full hearts on
    // the next line.
    EXPECT_THAT(TextOf("build-bar/counter"), HasSubstr("0/3"));
    EXPECT_EQ(HeartsOf("own"), 3);
    PlaceCards();
    StartBattle();
    FightRound();
    Advance(0.7);
    ExpectFieldsAgree();
}

TEST_F(BattleTest, OnlyTheOwnUnitsCastAndAnAimShowsWhereItReaches) {
    using enum Protocol::SlotMetaId;
    StartAtMenu();
    StartMatch();
    const Protocol::UnitMetaId shroomi(8012);
    // Both players get the same unit in the same slot, so a difference in behaviour can come only
    // from who owns it.
    for (const int player : {1, 2})
        Match().SetUnit({player, SLOT_2_1}, shroomi);
    Drag("hand/DUMMY", "own-field/slot-4-2");
    StartBattle();
    const Ref<SlotModel> own = FieldOf(Side::Player)->GetSlot(SLOT_2_1);
    const Ref<SlotModel> enemy = FieldOf(Side::Opponent)->GetSlot(SLOT_2_1);
    WaitUntil([&] { return own->CanCastSpell() && enemy->CanCastSpell(); });
    // The match is paused so that neither unit's state moves on while the test taps and aims.
    Send(Protocol::C2SGamePause{.pause = true});
    Advance(0.5);

    // Takes the cooldown out of the question, so that ownership is the one reason left for the tap
    // to be ignored.
    enemy->State()->activation_cooldown_ends = 0;
    Tap(PathOf(*enemy));
    Advance(0.5);
    // Nothing about casting may have gone to the server, so the log of messages is searched and
    // not just the look of the unit.
    EXPECT_THAT(Logged.Entries(), Each(Field(&LogEntry::Message, Not(HasSubstr("C2S_GAME_ACTIVATE")))));

    own->StartSpellTargeting();
    MoveTo("enemy-field/slot-4-2");
    // The pointer is on slot 4-2 and the area reaches its neighbour 4-3. The enemy in 2-1 lies
    // outside that area and is marked merely as a possible target, while the caster's own slot is
    // ruled out.
    EXPECT_EQ(FieldOf(Side::Opponent)->GetSlot(SLOT_4_3)->HighlightMode(), SlotHighlightMode::ActiveAoE);
    EXPECT_EQ(enemy->HighlightMode(), SlotHighlightMode::Active);
    EXPECT_EQ(own->HighlightMode(), SlotHighlightMode::Disabled);
    Advance(0.3);
    EXPECT_THAT(TextOf("aim-hint"), HasSubstr("Spore"));
    Screenshot("battle-aiming");

    // Confirming the aim must remove the hint and the marks at once, although the match is still
    // paused. The cast takes effect after the pause ends, when the unit can no longer cast.
    Tap("enemy-field/slot-4-2");
    EXPECT_FALSE(IsVisible("aim-hint"));
    EXPECT_EQ(own->HighlightMode(), SlotHighlightMode::None);
    Send(Protocol::C2SGamePause{.pause = false});
    WaitUntil([&] { return !own->CanCastSpell(); }, 1);
}

TEST_F(BattleTest, TimeRunsOutAStalemateMeetsSuddenDeathAndADrawCostsBoth) {
    StartAtMenu();
    StartMatch();
    // Both fields are emptied and given one healer each, so neither side can beat the other and
    // the round has to run into sudden death.
    Match().ClearUnits();
    for (const int player : {1, 2})
        Match().SetUnit({player, Protocol::SlotMetaId::SLOT_4_2}, Protocol::UnitMetaId(13001)); // A healer.
    // Nobody presses ready here. With 1 on the timer the phase must still be Build, and the fight
    // has to begin within 1.2 seconds.
    WaitUntil([&] { return TextOf("build-timer") == "1"; }, 30);
    EXPECT_EQ(Match().Phase(), Standin::MatchPhase::Build);
    WaitFor("banners/fight", 1.2);

    WaitFor("banners/sudden-death", 35);
    // Blows land on every unit while the banner is called out; it stays in front of their numbers.
    for (const Handle<GameObject>& root : Scene::Roots())
        for (const Handle<UISlotView>& slot : root->GetComponentsInChildren<UISlotView>())
            UIDamagePopupOverlay::Instance()->ShowCriticalDamagePopup(slot->NotificationCanvas, 26);
    Advance(0.2);
    // Other faults may appear while numbers fly about; this loop cares only whether something
    // covers the words of the banner.
    for (const std::string& fault : UnreadableTexts())
        EXPECT_THAT(fault, Not(HasSubstr("sudden-death/words/text') is covered")));
    Advance(0.4);
    Screenshot("battle-sudden-death");
    const Handle<GameObject> camera = FindObject("camera-rig/camera");
    // The camera rests at zero within its rig, so any other local position shows that it is being
    // shaken.
    WaitUntil([&] { return camera->GetTransform().LocalPosition() != Vec3(0); });

    // The client is handed a drawn round directly, with 0 as the winner, since the server's own
    // match would not end in a draw at this moment. Each side must lose one heart of three.
    Receive(Protocol::S2CGameRoundEnded{.round_number = 1, .winner = 0, .history = MakeRef<List<int>>()});
    WaitFor("banners/draw");
    EXPECT_FALSE(IsVisible("battle-page/danger"));
    EXPECT_EQ(HeartsOf("own"), 2);
    EXPECT_EQ(HeartsOf("enemy"), 2);
}

TEST_F(BattleTest, NumbersInQuickSuccessionCoverNeitherEachOtherNorTheBars) {
    StartAtMenu();
    StartMatch();
    Match().ClearUnits();
    // Healers at full health do nothing; each has a bar beside it and one behind it.
    using enum Protocol::SlotMetaId;
    for (const int player : {1, 2})
        for (const Protocol::SlotMetaId slot : {SLOT_4_2, SLOT_4_3, SLOT_3_2})
            Match().SetUnit({player, slot}, Protocol::UnitMetaId(13001));
    StartBattle();
    // The sizes cover 9:16, a much narrower screen and a wider 3:4, because the room between the
    // bars depends on the shape of the screen.
    for (const Vec2Int size : {Vec2Int(540, 960), {480, 1120}, {720, 960}}) {
        Resize(size);
        Advance(1);
        // A unit under fire from several others is hit about three times a second.
        for (int hit = 0; hit < 5; ++hit) {
            for (const Handle<UISlotView>& slot : Scene::FindComponents<UISlotView>()) {
                UIDamagePopupOverlay& popups = *UIDamagePopupOverlay::Instance();
                // The kinds take turns: hits 0 to 4 are damage, critical, heal, damage, critical.
                // The plain damage reads 14 and then 17.
                if (hit % 3 == 0)
                    popups.ShowDamagePopup(slot->NotificationCanvas, 14 + hit);
                else if (hit % 3 == 1)
                    popups.ShowCriticalDamagePopup(slot->NotificationCanvas, 126);
                else
                    popups.ShowHealPopup(slot->NotificationCanvas, 22);
            }
            // Eighteen frames pass between hits, and every one is checked, since an overlap may
            // last for a single frame while a number flies up. Failures are added without
            // stopping, so one run lists all of them.
            for (int frame = 0; frame < 18; ++frame) {
                Step();
                for (const std::string& fault : UnreadableTexts())
                    ADD_FAILURE() << size.x << "x" << size.y << ", hit " << hit << ": " << fault;
            }
        }
    }
}

// The match goes on below a popup, which covers all of it: the numbers that fly up from its units as well as its
// controls and banners.
TEST_F(BattleTest, APopupOverAMatchCoversAllOfIt) {
    StartAtMenu();
    StartMatch();
    PlaceCards();
    StartBattle();
    const auto hit = [] {
        for (const Handle<UISlotView>& slot : Scene::FindComponents<UISlotView>())
            UIDamagePopupOverlay::Instance()->ShowDamagePopup(slot->NotificationCanvas, 33);
    };
    // Looks for the labels among the graphics that were actually painted. The text 33 is what hit
    // asks for, so it tells these numbers from others.
    const auto numbersDrawn = [] {
        return std::ranges::count_if(PerRun<Engine::CanvasSystem>().PaintedGraphics(), [](const auto& painted) {
            const auto label = painted.Graphic.template As<Engine::Label>();
            return label && label->Text() == "33";
        });
    };
    // The order matters: the second popup is reached by confirming the first, so surrender-popup
    // has to be open already.
    for (const std::string popup : {"surrender-popup", "result-page"}) {
        if (popup == "surrender-popup")
            Tap("battle-page/surrender");
        else
            Tap("surrender-popup/confirm");
        WaitFor(popup);
        // Called once the popup is up, so the numbers are newer than the popup and still have to
        // be drawn below it.
        hit();
        Advance(0.3);
        Screenshot("battle-numbers-below-" + popup);
        // Without painted numbers the next check would pass for want of anything to draw.
        EXPECT_GT(numbersDrawn(), 0) << "the match goes on below " << popup;
        EXPECT_THAT(DrawnOutOfTurn(), IsEmpty()) << popup;
    }
}

TEST_F(BattleTest, AMatchResumesWhereItWasWhenTheWholeGameStoodStill) {
    // As a closed lid or a debugger stops the game and its own server together.
    const auto standStill = [&](double seconds) {
        // The clock jumps and a single step follows, so the whole gap falls into one frame. The
        // second after it lets both sides settle and is the only time that should count.
        TestClock.Advance(seconds);
        Step();
        Advance(1);
    };
    StartAtMenu();
    // The server's word reaches the client a few frames later, as it may on a busy machine.
    Server().Rigging().Delay = 0.05f;
    StartMatch();
    const int left = std::stoi(TextOf("build-timer"));
    standStill(90);
    Screenshot("battle-after-stall");
    EXPECT_EQ(Match().Phase(), Standin::MatchPhase::Build);
    EXPECT_EQ(Match().RoundNumber(), 1);
    EXPECT_TRUE(IsVisible("build-bar/ready"));
    EXPECT_EQ(HeartsOf("own"), 3);
    // The build timer may lose the one second that was played after the stall, not the 90 of the
    // stall itself; the tolerance of 1 allows for rounding.
    EXPECT_NEAR(std::stoi(TextOf("build-timer")), left - 1, 1);
    EXPECT_NEAR(GameTime::PredictedGameTime(), Match().Time(), 0.5);

    PlaceCards();
    StartBattle();
    Advance(3);
    const float time = Match().Time();
    standStill(45);
    // In battle too the match's clock moves on by the one second played and not by 46.
    EXPECT_NEAR(Match().Time(), time + 1, 0.5);
    EXPECT_EQ(Match().RoundNumber(), 1);
    EXPECT_NEAR(GameTime::PredictedGameTime(), Match().Time(), 0.5);
    FightRound();
    Advance(0.7);
    ExpectFieldsAgree();
    EXPECT_TRUE(WaitForNextRound());
    // The next build phase starts with its full 20 seconds, so nothing of either stall is carried
    // over.
    EXPECT_NEAR(std::stoi(TextOf("build-timer")), 20, 1);
}

/// Notes the battle's events as they arrive and as they are played.
class EventRecorder final : public ISlotEventListener, public Trackable {
public:
    // What has the same form on both sides, event type, player and slot, so that an arrival and
    // its playback can be compared as strings.
    struct Entry {
        std::string What;
        float Time;
    };

    // Events in one message share that message's time, which is the moment they are compared
    // against later.
    void OnMessage(const Ref<Protocol::S2CGameEvent>& message) {
        for (const Ref<Protocol::Event>& e : *message->events)
            Arrived.push_back(
                {Format("{} {} {}", e->type, e->source->player_index, e->source->slot_id), message->time});
    }

    // Notes the game time that the event itself carries, not the moment at which this call
    // happens.
    void OnFiredEvent(const BattleEvent& e) override {
        Played.push_back({Format("{} {} {}", e.Name, e.SourceField->PlayerIndex, e.SourceSlot->Id()), e.EventGameTime});
    }

    List<Entry> Arrived, Played;
};

TEST_F(BattleTest, JitterNeitherReordersEventsNorShowsThemEarly) {
    StartAtMenu();
    Server().Rigging().Jitter = 0.3f;
    StartMatch();
    PlaceCards();

    // Subscribed to the connection and to every slot of both fields before the battle starts, so
    // that neither list misses the first events. The recorder is local to the test and hands over
    // its lifetime with each slot subscription.
    EventRecorder recorder;
    Network::Connection::Instance()->MessageHandler.S2CGameEvent.Subscribe({&recorder, &EventRecorder::OnMessage});
    for (const Side side : {Side::Player, Side::Opponent})
        FieldOf(side)->ForEach([&](const Ref<SlotModel>& slot) {
            slot->Subscribe({&recorder, recorder.GetLifetime()}, SetupSource::ServerUpdate);
        });
    StartBattle();
    FightRound();
    Advance(0.7);

    ExpectFieldsAgree();
    // Guards against an empty comparison: a battle without events would pass the loop below
    // without proving anything.
    ASSERT_GT(recorder.Arrived.Count(), 100);
    // Equal counts show that no event was lost or played twice, and they keep the index in the
    // loop valid for both lists.
    ASSERT_EQ(recorder.Played.Count(), recorder.Arrived.Count());
    for (int i = 0; i < recorder.Played.Count(); ++i) {
        ASSERT_EQ(recorder.Played[i].What, recorder.Arrived[i].What);
        // An event must be due strictly after the time on the message that brought it, which
        // leaves playback some room to absorb the jitter.
        ASSERT_GT(recorder.Played[i].Time, recorder.Arrived[i].Time);
    }
}

TEST_F(BattleTest, TheBossIsFoughtFromItsScreenOnceUnlocked) {
    StartAtMenu();
    Tap("home-page/boss");
    WaitFor("boss-page/locked");
    // Reads the state of a fight button from the name of its sprite: grey while locked, yellow
    // once it can be used.
    const auto fightLook = [&](const char* difficulty) {
        return Find<Engine::Image>(Format("boss-page/{}/fight", difficulty))->GetSprite()->Name();
    };
    EXPECT_EQ(fightLook("easy"), "button-grey") << "a locked boss cannot be fought, and its buttons say so";
    Tap("boss-page/easy/fight");
    // A second passes so that a fight started by mistake would have left the boss screen by the
    // next check.
    Advance(1);
    Screenshot("boss-locked");
    EXPECT_EQ(TopScreen(), "BossScreen");

    // The crowns are set on the server and synced to the client. The boss opens after the claim is
    // sent and its rewards are taken, so these steps have to keep their order.
    Server().Player().Profile().crowns = 100;
    Server().Player().Sync();
    Send(Protocol::C2STrophyRoadClaimAvailableItems{});
    TakeRewards();
    WaitUntilGone("boss-page/locked");
    EXPECT_EQ(fightLook("hard"), "button-yellow");
    Screenshot("boss");
    Tap("boss-page/normal/fight");
    WaitForBuildPhase();
    PlaceCards();
    Screenshot("boss-build");
    Strengthen();
    StartBattle();
    Advance(4);
    Screenshot("boss-fight");
    FightRound();
    // An assertion, because a boss fight is over after one round and the steps below expect the
    // result page.
    ASSERT_FALSE(WaitForNextRound());
    LeaveResult();
    TakeRewards();

    Tap("home-page/boss");
    WaitFor("boss-page/normal/beaten");
    EXPECT_THAT(TextOf("boss-page/normal/attempts"), HasSubstr("2"));
}

TEST_F(BattleTest, TheTrainingRangeOpensFromTheCheatMenu) {
    StartAtMenu();
    RunDebugAction("Game/Training Range");
    WaitForBuildPhase();
    EXPECT_EQ(TextOf("hand/advice"), "Drag a card onto your field or tap it");
    PlaceCards();
    // The five cards in the hand are all out, while the range allows twenty.
    EXPECT_THAT(TextOf("build-bar/counter"), HasSubstr("5/20"));
    EXPECT_EQ(TextOf("hand/advice"), "All your cards are out. Ready?") << "the hand is empty";
    EXPECT_EQ(TextOf("build-timer"), "") << "an hour is not worth counting";
    Screenshot("battle-training");
    StartBattle();
    FightRound();
    // The training range ends after one round, like the boss fight.
    EXPECT_FALSE(WaitForNextRound());
}

} // namespace
