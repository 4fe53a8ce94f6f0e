#pragma once

#include "standin/server/match/Bot.h"
#include "standin/server/net/Peer.h"

namespace Standin {

NAMED_ENUM(MatchPhase, Pregame, Build, Battle, AfterBattle, AfterRound, Over);

/// A match between the player and a bot. It tells the player everything from its creation to the end of its last
/// round. Given the same seed and the same orders at the same times, it goes the same way.
class Match {
public:
    Match(const Content& content, Protocol::GameMode mode, Contender player, Contender opponent, int playerIndex,
          uint32_t seed, Peer& peer);

    void Advance(double realSeconds);
    /// Tells the player the match clock again, after time that it has not counted.
    void Resync();

    // The player's orders. One that the rules forbid changes nothing.

    /// Without a slot, the unit goes where it suits best.
    void PlaceCard(Protocol::UnitBase base, std::optional<Protocol::SlotMetaId> slot);
    void RemoveCard(Protocol::SlotMetaId slot);
    void MoveUnit(Protocol::SlotMetaId from, Protocol::SlotMetaId to);
    void Ready();
    /// Without a target, the spell goes where it does most good.
    void Cast(Protocol::SlotMetaId slot, const Ref<Protocol::UnitActivationTarget>& target);
    void Feed(Protocol::SlotMetaId slot, Protocol::SlotMetaId leader);
    void Pause(bool paused);
    void Surrender();

    // Cheats.

    void SetUnit(Place place, Protocol::UnitMetaId id);
    void ClearUnits();
    /// Lets a bot place and cast for the player. Saying ready is left to the player.
    void PlayForPlayer(BotSkill skill);

    MatchPhase Phase() const { return _phase; }
    int RoundNumber() const { return _history.Count() + (_phase < MatchPhase::AfterRound); }
    float Time() const { return _time; }
    bool IsPaused() const { return _isPaused; }
    int PlayerIndex() const { return _playerIndex; }
    const Protocol::GameModeMeta& Mode() const { return *_mode; }
    const Lineup& LineupOf(int player) const { return _sides[player - 1].Lineup; }
    /// As the client should show it, once it has caught up.
    Ref<Protocol::FieldState> FieldOf(int player) const { return FieldStateOf(_grid, _fighters, player); }
    const MatchResult& Result() const { return _result; }

private:
    struct Side : Contender {
        Standin::Lineup Lineup;
        float NextCastAt = 0;
    };

    void Step();
    void Enter(MatchPhase phase, int seconds);
    void StartRound();
    void Prepare(Side& side);
    void StartBattle();
    void StepBattle();
    void StepSuddenDeath();
    void EndRound();
    void FinishOrGoOn();

    bool TryPlace(const Unit& card, std::optional<Protocol::SlotMetaId> slot);
    /// Puts the line-ups on the field, fresh.
    void Muster();
    void SendOwnField(bool answersPlayer);
    void SendFields();
    void SendEvents();
    Side& SideOf(int player) { return _sides[player - 1]; }
    const Protocol::RoundMeta& Round() const { return *(*_mode->rounds)[RoundNumber() - 1]; }

    const Content& _content;
    Ref<Protocol::GameModeMeta> _mode;
    Grid _grid;
    int _playerIndex;
    Dice _dice;
    Peer& _peer;
    List<Side> _sides;
    Fighters _fighters;
    std::optional<Battle> _battle;

    MatchPhase _phase = MatchPhase::Pregame;
    /// The match clock, and the last of its fixed steps that has been played.
    double _clock;
    int64_t _steps = 0;
    float _time;
    float _phaseStarted = 0;
    float _phaseEnds = 0;
    std::optional<float> _suddenDeathStrikesAt;
    bool _isPaused = false;
    /// The winner of each round; 0 for a draw.
    List<int> _history;
    MatchResult _result;
};

} // namespace Standin
