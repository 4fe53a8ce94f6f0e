/*
 * Plays matches against the server's own opponents and checks what the client is told, what it may
 * do, and what a match pays. The fixture logs in, starts a match and advances the test's clock in
 * small steps until a phase is reached or the match is gone. Tests then send requests as a client
 * would and compare the messages received with the server's own `Match`, which they can reach
 * directly. Side, seed and stalls are set by the test, so that the results can be foretold.
 */
#include "standin/ServerTest.h"
#include "standin/server/features/Matches.h"

#include <set>

using namespace Protocol;
using Standin::MatchPhase;
using enum SlotMetaId;

namespace {

class StandinMatch : public ServerTest {
protected:
    void SetUp() override { LogIn(); }

    // Null while no match is running, also during matchmaking and after the end, so it is asked
    // for anew after each advance and not kept.
    Standin::Match* Match() { return Server.Player().Get<Standin::Matches>().Current(); }

    // Gives up after 1000 steps, 250 seconds, without failing, so a test that depends on the phase
    // has to check it or fail later.
    void AdvanceTo(MatchPhase phase) {
        for (int i = 0; i < 1000 && (!Match() || Match()->Phase() != phase); ++i)
            Advance(0.25);
    }

    void StartRanked() {
        Ask(C2SStartMatchmaking{.queue_type = QueueType::RANKED_PVP});
        AdvanceTo(MatchPhase::Build);
    }

    // Needs a running match. The server's bot takes the player's side, and a ready request goes
    // out each second so that build phases need not run to their end. Stops when the match is
    // gone, or after 1000 seconds.
    void PlayOut() {
        Match()->PlayForPlayer({.care = 1, .hesitation = 1});
        for (int i = 0; i < 1000 && Match(); ++i) {
            Ask(C2SGameReady{});
            Advance(1);
        }
    }

    /// As in "SLOT_1_2:3001 SLOT_4_2:5001".
    std::string OwnField() {
        // Reads the last field update that was received, so it shows what the client was told, not
        // the server's state. Empty slots are left out.
        std::vector<std::string> units;
        for (const Ref<SlotState>& slot : *Last<S2CGameFieldUpdated>()->field->slots)
            if (slot->unit)
                units.push_back(Format("{}:{}", slot->id, slot->unit->id->value));
        return Strings::Join(units, " ");
    }

    /// How many events of a type the player's units have caused.
    int Caused(EventType type) {
        // Counts over all events still in the received messages, so a single action is judged by
        // the count before and after it. Needs a running match for the player's index.
        int count = 0;
        for (const Ref<S2CGameEvent>& message : All<S2CGameEvent>())
            for (const Ref<Protocol::Event>& event : *message->events)
                count += event->type == type && event->source->player_index == Match()->PlayerIndex();
        return count;
    }
};

// Plays six seeds of five matches each with a bot of modest skill on the player's side. Every
// second it checks the rival's lineup against the units a new player can hold, and at the end that
// more than half of the 30 matches were won.
TEST_F(StandinMatch, TheFirstRivalsFieldOnlyWhatANewPlayerCanHold) {
    using enum UnitBase;
    // What the first cards, the tutorial's melon and the trophy road give by name, up to the crowns of the second
    // league.
    const std::set<UnitBase> held = {LEO, BUD, DUMMY, BUMBLE_BEE, SHROOMI, SEED, HEALTHY_ANGEL};
    // From this many crowns on, a rival may field SHELL as well.
    constexpr int ShellFrom = 45;
    // Places half of the units well and casts now and then.
    constexpr Standin::BotSkill NewPlayer{.care = 0.5f, .hesitation = 5};
    int matches = 0, won = 0;
    for (uint32_t seed = 0; seed < 6; ++seed) {
        Server.Seed(seed);
        Ask(C2SCheatResetProfile{});
        Ask(C2SCheatAddCards{.base = HEALTHY_ANGEL, .bronze = 10});
        Ask(C2SCheatAddCrowns{.delta = 30});
        for (int match = 0; match < 5; ++match) {
            // A win is recognised by the crowns rising during the match.
            const int before = Server.Player().Profile().crowns;
            StartRanked();
            ASSERT_TRUE(Match());
            const int crowns = Last<S2CGameCreated>()->opponent->crowns;
            ASSERT_LT(crowns, 300);
            // The players are numbered 1 and 2, so this gives the other one.
            const int opponent = 3 - Match()->PlayerIndex();
            Match()->PlayForPlayer(NewPlayer);
            for (int i = 0; i < 1000 && Match(); ++i) {
                for (const auto& [slot, unit] : Match()->LineupOf(opponent))
                    EXPECT_TRUE(held.contains(unit->Kind.base) || (unit->Kind.base == SHELL && crowns >= ShellFrom))
                        << ToText(unit->Kind.base) << " against a rival with " << crowns << " crowns";
                Ask(C2SGameReady{});
                Advance(1);
            }
            won += Server.Player().Profile().crowns > before;
            ++matches;
        }
    }
    // The share has to be above one half: 16 wins of 30 pass, 15 do not.
    const float share = static_cast<float>(won) / static_cast<float>(matches);
    RecordProperty("NewPlayerWinShare", Format("{}", share));
    EXPECT_GT(share, 0.5f);
}

// Ten seconds after the stop no match may have been created, so the three messages must be all
// there is.
TEST_F(StandinMatch, MatchmakingCanBeCancelled) {
    Received.clear();
    Ask(C2SStartMatchmaking{});
    Advance(1.1);
    Ask(C2SStopMatchmaking{});
    Advance(10);
    EXPECT_EQ(Names(), "STARTED_MATCHMAKING MATCHMAKING_UPDATE STOPPED_MATCHMAKING");
}

// The same profile plays both matches, so the second pass expects running totals: 30 and then 60
// crowns, and a streak of 1 and then 2. The diamond card makes the player strong enough for the
// victories that the checks rely on.
TEST_F(StandinMatch, AWholeMatchIsToldInOrderAndPaysOutAsEitherPlayer) {
    Ask(C2SCheatAddCards{.base = UnitBase::BUD, .diamond = 1});
    for (const int index : {1, 2}) {
        Server.Rigging().PlayerIndex = index;
        Received.clear();
        StartRanked();
        PlayOut();
        // Each round must bring its messages in this order, and the match must last three to five
        // rounds.
        EXPECT_THAT(Names(), testing::ContainsRegex(
                                 "STOPPED_MATCHMAKING GAME_CREATED (GAME_ROUND_STARTED GAME_ROUND_BUILD_PHASE "
                                 "GAME_OPPONENT_FIELD_UPDATED (GAME_FIELD_UPDATED )?GAME_ROUND_BATTLE_PHASE "
                                 "(GAME_EVENT |GAME_SUDDEN_DEATH )+GAME_ROUND_ENDED ){3,5}GAME_ENDED PROFILE"));
        const Ref<S2CGameEnded> end = Last<S2CGameEnded>();
        EXPECT_EQ(end->match_outcome, index == 1 ? Outcome::PLAYER1_WON : Outcome::PLAYER2_WON);
        EXPECT_EQ((index == 1 ? end->player1_profile : end->player2_profile)->crowns, 30 * index);
        EXPECT_EQ(end->reward->new_lootboxes->Count(), 1);
        EXPECT_EQ(Last<S2CCurrencyStatus>()->seeds, 3 - index);
        EXPECT_EQ(Last<S2CProfile>()->profile->stats->games_streak, index);
    }
}

// Placements that are refused must leave the field exactly as it was, so the same two units are
// expected after each of them.
TEST_F(StandinMatch, PlacementsAreChecked) {
    Ask(C2SCheatAddCards{.base = UnitBase::CEPHEUS, .bronze = 1});
    StartRanked();
    Ask(C2SGamePlaceCard{.unit_base = UnitBase::BUD, .slot = SLOT_4_1});
    // Among these are a unit that is already on the field and slots that are already taken.
    const std::pair<UnitBase, SlotMetaId> refused[] = {{UnitBase::BUD, SLOT_4_2},     {UnitBase::CACTO, SLOT_4_2},
                                                       {UnitBase::DUMMY, SLOT_4_1},   {UnitBase::DUMMY, SLOT_1_2},
                                                       {UnitBase::CEPHEUS, SLOT_4_2}, {UnitBase::DUMMY, SLOT_5_5}};
    for (const auto& [base, slot] : refused) {
        Ask(C2SGamePlaceCard{.unit_base = base, .slot = slot});
        EXPECT_EQ(OwnField(), "SLOT_1_2:3001 SLOT_4_1:5001") << Format("{} on {}", base, slot);
    }

    for (const UnitBase base : {UnitBase::DUMMY, UnitBase::SHROOMI, UnitBase::CEPHEUS})
        Ask(C2SGamePlaceCardAuto{.unit_base = base});
    // The slot is free, yet one more unit is refused, and the client is told which slot it was.
    Ask(C2SGamePlaceCard{.unit_base = UnitBase::SEED, .slot = SLOT_2_4});
    EXPECT_EQ(Last<S2CGameInvalidPlacement>()->slot, SLOT_2_4);
    EXPECT_EQ(OwnField(), "SLOT_1_2:53001 SLOT_3_2:8001 SLOT_4_1:5001 SLOT_4_2:6001");

    // Traced: 5001 and 8001 change places, 8001 goes on from 4_1 to 2_1, its move onto 1_2 is
    // refused and changes nothing, and 6001 is taken off 4_2.
    Ask(C2SGameUnitMove{.slot_from = SLOT_4_1, .slot_to = SLOT_3_2});
    Ask(C2SGameUnitMove{.slot_from = SLOT_4_1, .slot_to = SLOT_2_1});
    Ask(C2SGameUnitMove{.slot_from = SLOT_2_1, .slot_to = SLOT_1_2});
    Ask(C2SGameRemoveCard{.slot = SLOT_4_2});
    EXPECT_EQ(OwnField(), "SLOT_1_2:53001 SLOT_2_1:8001 SLOT_3_2:5001");
}

TEST_F(StandinMatch, CastsAreCheckedAndALeaderNeedsFeeding) {
    // The checks below name player 1 as the ally and player 2 as the enemy, so the side must be
    // fixed before the match starts.
    Server.Rigging().PlayerIndex = 1;
    Ask(C2SStartTrainingRangeBattle{});
    AdvanceTo(MatchPhase::Build);
    Ask(C2SGamePlaceCard{.unit_base = UnitBase::BUD, .slot = SLOT_5_3});
    Ask(C2SGameCheatSetUnit{.player = 1, .slot = SLOT_5_1, .unit = UnitMetaId(6012)}); // Keeps the battle going.
    Ask(C2SGameReady{});
    // Tells whether the request led to a cast by comparing the count of casts around it.
    const auto castsAt = [&](SlotMetaId caster, int player, SlotMetaId slot) {
        const int before = Caused(EventType::SPELL_CAST);
        Ask(C2SGameActivateUnitInSlot{
            .slot = caster,
            .target = MakeRef<UnitActivationTarget>(UnitActivationTarget{.player_index = player, .slot = slot})});
        return Caused(EventType::SPELL_CAST) > before;
    };
    Advance(1);
    EXPECT_FALSE(castsAt(SLOT_5_3, 2, SLOT_5_3)) << "still cooling down";
    // Five seconds in, the unit has cooled down, so the next refusals are owed to the target and
    // not to the time.
    Advance(4);
    EXPECT_FALSE(castsAt(SLOT_5_3, 1, SLOT_5_3)) << "an ally";
    EXPECT_FALSE(castsAt(SLOT_5_3, 2, SLOT_2_1)) << "an empty slot";
    EXPECT_FALSE(castsAt(SLOT_1_3, 1, SLOT_5_3)) << "no charges";

    // Feeding uses up what the unit had ready and gives it to the leader, which can then cast on
    // an ally.
    Ask(C2SGameFeedLeader{.source = SLOT_5_3, .target = SLOT_1_3});
    EXPECT_FALSE(castsAt(SLOT_5_3, 2, SLOT_5_3)) << "spent on the leader";
    EXPECT_TRUE(castsAt(SLOT_1_3, 1, SLOT_5_3));
    // For the unit on 5_3 four more seconds were enough; the leader stays without charges after
    // nine, since time does not refill it.
    Advance(9);
    EXPECT_FALSE(castsAt(SLOT_1_3, 1, SLOT_5_3)) << "charges spent";
    Ask(C2SGameCheatSetUnit{.player = 1, .slot = SLOT_2_1, .unit = UnitMetaId(5001)});
    Advance(4);
    EXPECT_TRUE(castsAt(SLOT_2_1, 2, SLOT_5_4));
    // The stun arrives some time after the cast, hence the wait before counting.
    Advance(0.6);
    EXPECT_EQ(Caused(EventType::STUN), 1);
}

// A pause of 100 seconds is longer than the whole build phase, so still being in it a second later
// shows that the clock stood still. Giving up counts for the player's own side, here the second,
// and pays nothing.
TEST_F(StandinMatch, APauseStopsTheClockAndSurrenderEndsTheMatch) {
    Server.Rigging().PlayerIndex = 2;
    StartRanked();
    Ask(C2SGamePause{.pause = true});
    Advance(100);
    Ask(C2SGamePause{.pause = false});
    const auto changes = All<S2CGameTimeScaleChanged>();
    EXPECT_EQ(changes[0]->time_scale, 0);
    EXPECT_EQ(changes[1]->time, changes[0]->time);
    Advance(1);
    EXPECT_EQ(Match()->Phase(), MatchPhase::Build);

    Ask(C2SGameSurrender{});
    EXPECT_EQ(Last<S2CGameEnded>()->match_outcome, Outcome::PLAYER2_SURRENDER);
    EXPECT_FALSE(Last<S2CGameEnded>()->reward);
}

// A stall, unlike an advance, is time in which the server did not run, and neither the queue nor
// the match may use it up. 90 seconds would otherwise carry the match well past its build phase.
TEST_F(StandinMatch, AfterTheProcessStandsStillTheQueueAndTheMatchGoOnFromWhereTheyWere) {
    Received.clear();
    Ask(C2SStartMatchmaking{});
    Stall(60);
    EXPECT_EQ(Names(), "STARTED_MATCHMAKING");
    AdvanceTo(MatchPhase::Build);
    Advance(5);
    const float time = Match()->Time();
    Stall(90);
    EXPECT_EQ(Match()->Phase(), MatchPhase::Build);
    EXPECT_EQ(Match()->RoundNumber(), 1);
    EXPECT_NEAR(Match()->Time(), time, 0.5);
    // The client's clock went on, so it is told the match's again.
    EXPECT_NEAR(Last<S2CGameTimeScaleChanged>()->time, time, 0.5);
    EXPECT_EQ(Last<S2CGameTimeScaleChanged>()->time_scale, 1);
    EXPECT_EQ(All<S2CGameTimeScaleChanged>().Count(), 1);
    // The build phase keeps what was left of its thirty seconds.
    Advance(24);
    // 5 seconds before the stall and 24 after it make 29 of the thirty; the next second brings the
    // battle.
    EXPECT_EQ(Match()->Phase(), MatchPhase::Build);
    Advance(1);
    EXPECT_EQ(All<S2CGameRoundBattlePhase>().Count(), 1);
}

// Three victories use up the attempts, and the first alone brings a reward. A fourth start is
// refused unless an ad was watched, and a day later, 86400 seconds, there are three attempts
// again.
TEST_F(StandinMatch, ABossPaysOnceAndAttemptsRunOutUntilTheNext) {
    Ask(C2SCheatAddCards{.base = UnitBase::BUD, .diamond = 1});
    for (int attempt = 0; attempt < 3; ++attempt) {
        Ask(C2SStartBossBattle{.difficulty = BossDifficulty::EASY});
        PlayOut();
        EXPECT_EQ(Last<S2CGameEnded>()->player_outcome, PlayerOutcome::VICTORY);
        EXPECT_EQ(static_cast<bool>(Last<S2CGameEnded>()->reward), attempt == 0);
    }
    EXPECT_TRUE(Last<S2CBossStatus>()->completed_easy);
    EXPECT_EQ(RefusalOf(C2SStartBossBattle{}), ErrorCode::NOT_ENOUGH_BOSS_ATTEMPTS);
    EXPECT_EQ(RefusalOf(C2SStartBossBattle{.watched_ad = true}), std::nullopt);
    Stall(86400);
    EXPECT_EQ(Last<S2CBossStatus>()->attempts_remaining_easy, 3);
}

} // namespace
