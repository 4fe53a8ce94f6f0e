/*
 * Plays a match in fixed steps of its own clock. Advance turns real time into steps; a step either
 * plays the battle or, once the phase's time is up, enters the next phase: build, battle, after
 * battle, after round, then another build or the end. Line-ups stay with the sides from round to
 * round, Muster makes the fighters from them, and the battle is created by StartBattle and dropped
 * by EndRound. Phase changes come before the code that asks for the round, since RoundNumber
 * depends on the phase.
 */
#include "standin/server/match/Match.h"

#include "base/Format.h"
#include "protocol/messages/Match.h"

namespace Standin {

using namespace Protocol;

// The clock starts below zero, and _phaseEnds starts at 0, so the pregame ends when the time
// reaches 0. The grid and the clock read _mode, which must therefore stay declared before them.
Match::Match(const Content& content, GameMode mode, Contender player, Contender opponent, int playerIndex,
             uint32_t seed, Peer& peer)
    : _content(content), _mode(FindBy(content.Meta.game_modes, &GameModeMeta::type, mode)),
      _grid(FindBy(content.Meta.fields, &FieldMeta::id, _mode->field)), _playerIndex(playerIndex), _dice(seed),
      _peer(peer), _sides(2), _clock(-_mode->pregame_time),
      _time(-_mode->pregame_time), _result{.Mode = mode, .Opponent = opponent.Profile} {
    SideOf(playerIndex) = {std::move(player)};
    // The result took its profile from the opponent in the initialiser list, before this move
    // empties it.
    SideOf(Other(playerIndex)) = {std::move(opponent)};
    _peer.Send(S2CGameCreated{
        .id = GameId(ToText(seed)), .player_index = playerIndex, .opponent = _result.Opponent, .mode = mode});
}

// Time that passes during a pause is dropped, not caught up later. A long call can play many steps
// and cross several phases.
void Match::Advance(double realSeconds) {
    if (_isPaused)
        return;
    _clock += realSeconds * _mode->time_scale;
    const double step = _content.Meta.config->game_update_delay;
    while (_phase != MatchPhase::Over) {
        // Computed from the step count, so rounding errors do not add up. With a step of 0.1 and a
        // pregame of 5, a clock at -4.75 plays the steps at -4.9 and -4.8; the one at -4.7 waits
        // for a later call.
        const double next = static_cast<double>(_steps + 1) * step - _mode->pregame_time;
        if (next > _clock)
            break;
        ++_steps;
        _time = static_cast<float>(next);
        Step();
    }
}

void Match::Step() {
    if (_phase == MatchPhase::Battle)
        return StepBattle();
    if (_time < _phaseEnds)
        return;
    if (_phase == MatchPhase::Pregame)
        StartRound();
    else if (_phase == MatchPhase::Build)
        StartBattle();
    else if (_phase == MatchPhase::AfterBattle)
        EndRound();
    else
        FinishOrGoOn();
}

void Match::Enter(MatchPhase phase, int seconds) {
    _phase = phase;
    _phaseStarted = _time;
    _phaseEnds = _time + static_cast<float>(seconds);
}

// The number of finished rounds is the index of the next one. Enter must come first: after two
// rounds RoundNumber still gives 2 in AfterRound, and 3 once the phase is Build.
void Match::StartRound() {
    const Ref<RoundMeta> round = (*_mode->rounds)[_history.Count()];
    Enter(MatchPhase::Build, round->build_phase_time);
    _peer.Send(S2CGameRoundStarted{.round_number = RoundNumber(), .round = round});
    for (Side& side : _sides)
        Prepare(side);
    Muster();
    _peer.Send(S2CGameRoundBuildPhase{.field = FieldOf(_playerIndex)});
    _peer.Send(S2CGameOpponentFieldUpdated{.field = FieldOf(Other(_playerIndex))});
}

// Adds to the line-up that the side kept from earlier rounds. With a limit of 5 and a handicap of
// 2, the first three placements are set, each replacing whatever stood in its slot.
void Match::Prepare(Side& side) {
    const int limit = Round().max_basic_units_on_field - side.Handicap;
    for (int i = 0; i < std::min(limit, side.Placements.Count()); ++i)
        side.Lineup[side.Placements[i]->slot] = _content.FindUnit(*side.Placements[i]->unit);
    for (const Unit* card : side.Cards)
        if (card->Kind.type == UnitType::LEADER && Round().can_place_leader)
            if (const List<SlotMetaId> free = _grid.FreeSlotsFor(card->Kind, side.Lineup); !free.empty())
                side.Lineup[free.front()] = card;
    // A side without a skill is left to the player's orders. Both sides draw from the same dice,
    // so the order in which they are prepared affects how a seed plays out.
    if (side.Skill)
        PlayCards(side, limit, _grid, side.Lineup, _dice);
}

// Builds every fighter anew, so nothing of the last battle's damage remains. A changed line-up
// shows in the fields that are sent only after this.
void Match::Muster() {
    _fighters.clear();
    for (const int player : {1, 2})
        for (const auto& [slot, unit] : LineupOf(player))
            _fighters.try_emplace({player, slot}, *unit, Place{player, slot});
}

// Runs when the build time is up or when the player is ready. The time before the fight counts
// towards the battle's maximum, as both start now.
void Match::StartBattle() {
    Enter(MatchPhase::Battle, Round().max_battle_time);
    // A strike time left from the round before would already have passed and would hurt at once,
    // without a warning.
    _suddenDeathStrikesAt.reset();
    _battle.emplace(_grid, _fighters, _dice, _time, _time + static_cast<float>(Round().pre_battle_time), _playerIndex,
                    _result.Stats);
    _peer.Send(S2CGameRoundBattlePhase{.player1_field = FieldOf(1), .player2_field = FieldOf(2)});
}

void Match::StepBattle() {
    _battle->Step(_time);
    for (const int player : {1, 2}) {
        Side& side = SideOf(player);
        // A failed attempt leaves NextCastAt as it is, so the bot tries again on the next step. A
        // hesitation of 2 makes it wait between 1 and 3 seconds after a cast.
        if (side.Skill && _time >= side.NextCastAt && PlaySpell(*side.Skill, player, *_battle, _dice))
            side.NextCastAt = _time + side.Skill->hesitation * _dice.Between(0.5f, 1.5f);
    }
    StepSuddenDeath();
    // Sent before the phase can change, because EndRound drops the battle along with any events
    // still in it.
    SendEvents();
    if (_time >= _phaseEnds || _battle->HealthOf(1) == 0 || _battle->HealthOf(2) == 0)
        Enter(MatchPhase::AfterBattle, Round().post_battle_time);
}

// With a check after 30 seconds, a grace of 5 and a delay of 2, the warning comes 30 seconds into
// the battle phase and the strikes at 35, 37, 39 and so on. Each strike is timed from when the
// last was due, so the steps add no drift.
void Match::StepSuddenDeath() {
    const SuddenDeathMeta& rule = *_mode->sudden_death;
    if (!_suddenDeathStrikesAt && _time >= _phaseStarted + static_cast<float>(rule.check_after_time)) {
        _suddenDeathStrikesAt = _time + static_cast<float>(rule.grace_time_after);
        _peer.Send(S2CGameSuddenDeath{});
    } else if (_suddenDeathStrikesAt && _time >= *_suddenDeathStrikesAt) {
        *_suddenDeathStrikesAt += rule.delay_between_damage;
        _battle->HurtAll(rule.damage_flat, rule.damage_from_hp);
    }
}

void Match::EndRound() {
    const float lead = _battle->HealthOf(1) - _battle->HealthOf(2);
    const int winner = lead > 0 ? 1 : lead < 0 ? 2 : 0;
    ++(winner == 0 ? _result.RoundsDrawn : winner == _playerIndex ? _result.RoundsWon : _result.RoundsLost);
    // Adds 1 if the player won and all of the player's own fighters live; the enemy's entries pass
    // unchecked.
    _result.FlawlessRounds += winner == _playerIndex && std::ranges::all_of(_fighters, [&](const auto& entry) {
                                  return entry.first.Player != winner || entry.second.IsAlive();
                              });
    _battle.reset();
    // Entering AfterRound lowers RoundNumber by one until the winner is added to the history: in
    // round 3 it goes from 3 to 2 and back to 3. Both must be done before the message is built.
    Enter(MatchPhase::AfterRound, Round().post_round_time);
    _history.push_back(winner);
    _peer.Send(S2CGameRoundEnded{.round_number = RoundNumber(), .winner = winner, .history = Shared(_history)});
}

void Match::FinishOrGoOn() {
    // A drawn round is lost for both.
    const bool playerIsOut = _result.RoundsLost + _result.RoundsDrawn >= _mode->rounds_to_win;
    // With three rounds to win, two won, two lost and then one drawn put both sides out at three,
    // which is a draw.
    const bool opponentIsOut = _result.RoundsWon + _result.RoundsDrawn >= _mode->rounds_to_win;
    if (!playerIsOut && !opponentIsOut)
        return StartRound();
    _result.Outcome = !playerIsOut    ? PlayerOutcome::VICTORY
                      : opponentIsOut ? PlayerOutcome::DRAW
                                      : PlayerOutcome::DEFEAT;
    _phase = MatchPhase::Over;
}

void Match::SendOwnField(bool answersPlayer) {
    _peer.Send(S2CGameFieldUpdated{.field = FieldOf(_playerIndex), .is_user_interaction = answersPlayer});
}

void Match::SendFields() {
    SendOwnField(false);
    _peer.Send(S2CGameOpponentFieldUpdated{.field = FieldOf(Other(_playerIndex))});
}

// Also called straight after the player's casts and feedings, so their effects need not wait for
// the next step.
void Match::SendEvents() {
    if (List<Ref<Protocol::Event>> events = _battle->TakeEvents(); !events.empty())
        _peer.Send(S2CGameEvent{.time = _time,
                                .events = Shared(std::move(events)),
                                .player1_field = FieldOf(1),
                                .player2_field = FieldOf(2)});
}

} // namespace Standin
