/*
 * Declares four board nodes that split a game mode, a round's settings or a player's result into
 * separate outputs. The two built on `ValueNode` get their input already typed, through `OnValue`.
 * The other two take raw port activations and override the deactivation as well, since their
 * outputs are global and have to be switched off by hand.
 */
#pragma once

#include "board/NodeBases.h"
#include "protocol/enums/Match.h"
#include "protocol/records/GameModes.h"

namespace Data {
// Named here only inside a `Handle`, so the forward declaration is enough.
class MetaData;
}

// Nodes that turn what describes a match into outputs.
namespace Nodes {

/// One global output for each kind of match. Practice and the ladder have none.
class GameModeNode final : public Board::Node {
public:
    static void Describe(TypeBuilder<GameModeNode>& type);

    void OnPortActivated(const Board::Scope& scope, int port, const Value& arg) override;
    // Scope and port are ignored: a deactivation from any scope clears the global choice.
    void OnPortDeactivated(const Board::Scope&, int) override { Select(nullptr); }

    Board::Output FantasyMode;
    Board::Output TutorialMode;
    Board::Output PvpMode;
    Board::Output DuelMode;
    Board::Output BossBattleEasy;
    Board::Output BossBattleNormal;
    Board::Output BossBattleHard;
    Board::Output AnyBossBattle;

private:
    // Takes a pointer so that null can stand for no output, as on deactivation.
    void Select(const Board::Output* chosen, bool isBossBattle = false);
};

// `Mismatch::Ignore` is set here, whereas `RoundMetaNode` keeps the default of `ValueNode`.
class GameModeMetaNode final : public Board::ValueNode<Protocol::GameMode, Board::Mismatch::Ignore> {
public:
    static void Describe(TypeBuilder<GameModeMetaNode>& type);

    Board::Output SurrenderAvailable;
    Handle<Data::MetaData> Meta;

private:
    void OnValue(const Board::Scope& scope, const Protocol::GameMode& mode) override;
};

class RoundMetaNode final : public Board::ValueNode<Ref<Protocol::RoundMeta>> {
public:
    static void Describe(TypeBuilder<RoundMetaNode>& type);

    Board::Output CanPlaceLeaders;
    Board::Output SupersEnabled;
    Board::Output BuildTime;
    Board::Output BattleTime;
    Board::Output MaxUnitsOnField;
    Board::Output MaxLeadersOnField;

private:
    void OnValue(const Board::Scope& scope, const Ref<Protocol::RoundMeta>& round) override;
};

/// One global output for each result.
class PlayerOutcomeNode final : public Board::Node {
public:
    static void Describe(TypeBuilder<PlayerOutcomeNode>& type);

    void OnPortActivated(const Board::Scope& scope, int port, const Value& arg) override;
    // The outputs are global, so the scope that was deactivated plays no part.
    void OnPortDeactivated(const Board::Scope&, int) override { DeactivateOutputs(Board::Scope::Global); }

    Board::Output Draw;
    Board::Output Victory;
    Board::Output Defeat;
    Board::Output Surrender;
    Board::Output Left;
};

} // namespace Nodes
