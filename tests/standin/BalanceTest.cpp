/*
 * Plays whole matches in the local server's match code and checks how often and how fast they are
 * won, and which events they send. Play is the core: for each seed it sets up an opponent, runs
 * the match to its end and adds to the averages, while the messages collect in a shared inbox. The
 * bounds judge the game data as much as the code, so a change to cards, bosses or bot skill can
 * break them. Seeds are loop indices and not taken from the clock.
 */
#include "engine/os/Folders.h"
#include "standin/ServerTest.h"
#include "standin/server/match/Match.h"

#include <set>

using namespace Protocol;
using namespace Standin;

namespace {

constexpr BotSkill Sensible{.care = 1, .hesitation = 3};

/// Plays whole matches without sockets, as a player who takes ten seconds over each build phase.
class StandinBalance : public testing::Test {
protected:
    // Averages over a series, not totals.
    struct Series {
        float WinShare = 0;
        float MeanSeconds = 0;
    };

    // Builds the player's deck from the default units of the profile settings, with every card at
    // the given level. Raising the level is how the boss tests give the player better cards.
    Contender Starter(int level = 1) const {
        Contender player;
        for (const Ref<RewardUnit>& unit : *Data.Meta.profile_settings->default_units)
            player.Cards.push_back(Data.FindUnit(unit->base, level));
        return player;
    }

    Contender OpponentFor(GameMode mode, const Contender& player, Dice& dice) const {
        Contender opponent{.Profile = Data.coach.ToProfile(), .Skill = Data.bot_skill};
        const BossMeta& boss = *Data.Meta.bosses->front();
        // Ranked opponents are dealt cards chosen with the player's in view, while the tutorial
        // and the bosses use fixed placements. The tutorial branch builds a new Contender and
        // keeps only the profile, so the skill set above falls back to its default. Any mode not
        // named here gets the hard boss.
        if (mode == GameMode::RANKED_PVP)
            opponent.Cards = DealBotCards(Data, player.Cards, Data.any_unit_from_crowns, dice);
        else if (mode == GameMode::TUTORIAL)
            opponent = {.Profile = opponent.Profile, .Placements = *Data.Meta.tutorial_placements, .Handicap = 1};
        else
            opponent.Placements = *(mode == GameMode::BOSS_BATTLE_EASY     ? boss.easy
                                    : mode == GameMode::BOSS_BATTLE_MEDIUM ? boss.medium
                                                                           : boss.hard)
                                       ->placements;
        return opponent;
    }

    /// Without a skill the player only taps cards in, and casts nothing.
    Series Play(GameMode mode, const Contender& player, std::optional<BotSkill> skill, int count) {
        Series series;
        for (int seed = 0; seed < count; ++seed) {
            Dice dice(seed);
            // Cleared for each match, so after Play the inbox holds the messages of the last match
            // only. The event test relies on this and plays one match per call.
            Told.Received.clear();
            // The term 1 + seed % 2 alternates between 1 and 2, so an even count uses both equally
            // often.
            Match match(Data, mode, player, OpponentFor(mode, player, dice), 1 + seed % 2, dice.Next(), Told);
            if (skill)
                match.PlayForPlayer(*skill);
            while (match.Phase() != MatchPhase::Over) {
                if (match.Phase() == MatchPhase::Build) {
                    // Without a skill, every card is offered again in each build phase, with no
                    // position given.
                    for (const Unit* card : player.Cards)
                        if (!skill)
                            match.PlaceCard(card->Kind.base, {});
                    // These are the ten seconds of thought. Ready comes after them, since it
                    // declares the build phase finished.
                    match.Advance(10);
                    match.Ready();
                }
                match.Advance(0.5);
            }
            // Each victory adds 1 / count, so with eight matches a win is worth 0.125. Any other
            // outcome adds nothing.
            series.WinShare += (match.Result().Outcome == PlayerOutcome::VICTORY) / static_cast<float>(count);
            series.MeanSeconds += match.Time() / static_cast<float>(count);
        }
        return series;
    }

    const Content Data{Engine::DefaultDataDir() / "standin"};
    // Receives what the match sends, and is read after Play has returned.
    Inbox Told;
};

TEST_F(StandinBalance, AMatchTakesTwoToThreeMinutesAndIsDecidedByPlay) {
    // The length may lie between 120 and 180 seconds. The win bounds here and below belong
    // together: the same cards must mostly win when played sensibly and mostly lose when only
    // tapped in.
    const Series sensible = Play(GameMode::RANKED_PVP, Starter(), Sensible, 40);
    EXPECT_GT(sensible.WinShare, 0.65f);
    EXPECT_THAT(sensible.MeanSeconds, testing::FloatNear(150, 30));
    EXPECT_LT(Play(GameMode::RANKED_PVP, Starter(), std::nullopt, 40).WinShare, 0.3f);
}

TEST_F(StandinBalance, TheTutorialIsWonWithoutASpellWhateverIsPlaced) {
    Contender player = Starter();
    // The leader is removed, and without a skill Play casts nothing, so the cards have to win
    // alone.
    player.Cards.RemoveAll([](const Unit* unit) { return unit->Kind.type == UnitType::LEADER; });
    for (int first = 0; first < player.Cards.Count(); ++first) {
        // Starts at 1 because position 0 is already settled by the first swap. Together the loops
        // put every ordered pair of different cards in front: four cards would give 4 * 3 = 12
        // matches.
        for (int second = 1; second < player.Cards.Count(); ++second) {
            Contender shuffled = player;
            std::swap(shuffled.Cards[0], shuffled.Cards[first]);
            std::swap(shuffled.Cards[1], shuffled.Cards[second]);
            // With a single match the share is either 0 or 1, so this demands a win for every
            // pair.
            EXPECT_EQ(Play(GameMode::TUTORIAL, shuffled, std::nullopt, 1).WinShare, 1);
        }
    }
}

TEST_F(StandinBalance, HarderBossesNeedBetterCards) {
    // With eight matches, more than 0.7 means at least six wins, more than 0.5 at least five, and
    // less than 0.5 at most three. Medium is lost at level 1 and won at level 3; hard is lost at
    // level 3 and won at level 12.
    EXPECT_GT(Play(GameMode::BOSS_BATTLE_EASY, Starter(), Sensible, 8).WinShare, 0.7f);
    EXPECT_LT(Play(GameMode::BOSS_BATTLE_EASY, Starter(), std::nullopt, 8).WinShare, 0.5f);
    EXPECT_LT(Play(GameMode::BOSS_BATTLE_MEDIUM, Starter(), Sensible, 8).WinShare, 0.5f);
    EXPECT_GT(Play(GameMode::BOSS_BATTLE_MEDIUM, Starter(3), Sensible, 8).WinShare, 0.5f);
    EXPECT_LT(Play(GameMode::BOSS_BATTLE_HARD, Starter(3), Sensible, 8).WinShare, 0.5f);
    EXPECT_GT(Play(GameMode::BOSS_BATTLE_HARD, Starter(12), Sensible, 8).WinShare, 0.5f);
}

TEST_F(StandinBalance, EventsCoverWhatTheClientShowsAndAgreeWithTheFields) {
    std::set<EventType> seen;
    Contender player{.Cards = {Data.FindUnit(UnitBase::CEPHEUS)}};
    for (const UnitBase base : Data.BasesOf(UnitType::BASIC))
        player.Cards.push_back(Data.FindUnit(base));
    for (int shift = 0; shift < 12; ++shift) {
        // The first card stays in front and the others move up by one. The deck is not reset
        // between passes, so the shifts add up: C 1 2 3 becomes C 2 3 1, then C 3 1 2. This needs
        // at least one card after the first.
        std::rotate(player.Cards.begin() + 1, player.Cards.begin() + 2, player.Cards.end());
        Play(GameMode::RANKED_PVP, player, Sensible, 1);
        // Starts again at zero for each match, since the messages in the inbox come from one match
        // only.
        float time = 0;
        for (const Ref<S2CGameEvent>& message : Told.All<S2CGameEvent>()) {
            // The exchange returns the previous time and stores the new one, so the check fails if
            // time runs backwards. Equal times, as in 0.5 and 0.5, are allowed.
            EXPECT_LE(std::exchange(time, message->time), message->time);
            for (const Ref<Protocol::Event>& event : *message->events) {
                seen.insert(event->type);
                const FieldState& field =
                    *(event->target->player_index == 1 ? message->player1_field : message->player2_field);
                // Looks up the target in the field sent with the same message, so a unit must
                // still be in its slot there even when the event is its DEATH. Only SPELL_CAST may
                // point at an empty slot.
                const Ref<UnitState> target = FindBy(field.slots, &SlotState::id, event->target->slot_id)->unit;
                ASSERT_TRUE(target || event->type == EventType::SPELL_CAST) << ToText(event->type);
                EXPECT_TRUE(!target || (target->hp >= 0 && target->hp <= target->hp_max));
            }
        }
    }
    using enum EventType;
    // The types are gathered over all twelve matches, so a single match need not show each of
    // them. Further types are allowed, but a missing one fails the test.
    EXPECT_THAT(seen, testing::IsSupersetOf({INIT,
                                             ACTION,
                                             DEATH,
                                             KILL,
                                             ATK,
                                             ATK_CRIT,
                                             HIT,
                                             HIT_CRIT,
                                             HEAL,
                                             DMG_RET,
                                             INC_DMG,
                                             DEC_DMG,
                                             INC_RATE,
                                             DEC_RATE,
                                             INC_HP_MAX,
                                             STUN,
                                             MUTE,
                                             ACTIVATION,
                                             PASSIVE_ABILITY_PROC,
                                             SPAWN_NEW_UNIT,
                                             SPELL_CAST,
                                             SPELL_HIT}));
}

} // namespace
