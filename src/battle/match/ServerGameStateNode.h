#pragma once

#include "battle/match/MatchSide.h"
#include "battle/playback/IGameEventProcessor.h"
#include "board/NodeBases.h"
#include "framework/debugger/Logger.h"

namespace CameraManagement {
class CameraController;
}

namespace Data {
class MetaData;
}

namespace Nodes::Server {

/// The client's picture of the running match: both fields, the rounds, and the playback of the server's battle events.
/// The fields outlast the match, so that its last screen can show them.
class ServerGameStateNode final : public Board::SourceNode {
public:
    static void Describe(TypeBuilder<ServerGameStateNode>& type);

    void PostInitialize() override;

    Handle<::Data::FieldCollectionData> Fields;
    Handle<::Data::MetaData> MetaData;
    Handle<::Data::UnitCollectionData> Units;

    Board::Output PlayerField, OpponentField;
    Board::Output PlayerRoundStatus, OpponentRoundStatus;
    Board::Output RoundNumber, RoundsToWin;
    Board::Output RoundWon, RoundLost, RoundDraw;
    Board::Output SuddenDeath;
    Board::Output ArenaType;
    Board::Output CurrentRound;

private:
    void OnGameCreated(const Ref<Protocol::S2CGameCreated>& message);
    void OnGameEnded(const Ref<Protocol::S2CGameEnded>& message);
    void OnRoundStarted(const Ref<Protocol::S2CGameRoundStarted>& message);
    void OnBattlePhase(const Ref<Protocol::S2CGameRoundBattlePhase>& message);
    void OnBuildPhase(const Ref<Protocol::S2CGameRoundBuildPhase>& message);
    void OnGameEvent(const Ref<Protocol::S2CGameEvent>& message);
    void OnFieldUpdated(const Ref<Protocol::S2CGameFieldUpdated>& message);
    void OnOpponentFieldUpdated(const Ref<Protocol::S2CGameOpponentFieldUpdated>& message);
    void OnCosmeticsStatus(const Ref<Protocol::S2CUnitCosmeticsStatus>& message);
    void OnRoundEnded(const Ref<Protocol::S2CGameRoundEnded>& message);
    void OnSuddenDeath(const Ref<Protocol::S2CGameSuddenDeath>& message);
    void OnTimeScaleChanged(const Ref<Protocol::S2CGameTimeScaleChanged>& message);
    void OnInvalidPlacement(const Ref<Protocol::S2CGameInvalidPlacement>& message);
    void OnDisconnected();

    void HandleEvent(float gameTime, const Ref<Protocol::S2CGameEvent>& message);
    void PlayEvent(float gameTime, const Protocol::Event& event);
    /// Both are empty, after a warning, when there is no such field or slot.
    std::pair<Ref<FieldModel>, Ref<SlotModel>> Resolve(const Protocol::EventTarget& target) const;
    void ShakeOnHeavyHit(const Protocol::Event& event, const FieldModel& targetField) const;

    void UpdateFields(const Ref<Protocol::FieldState>& player1, const Ref<Protocol::FieldState>& player2);
    void UpdateField(MatchSide& side, const Ref<Protocol::FieldState>& state,
                     SetupSource source = SetupSource::ServerUpdate);
    void DropFields();
    void Announce(MatchPhase phase);
    void PublishRoundStatuses();

    MatchSide _player{Side::Player, PlayerField};
    MatchSide _opponent{Side::Opponent, OpponentField};
    Ref<GameEventProcessing::IGameEventProcessor<Ref<Protocol::S2CGameEvent>>> _eventProcessor;
    /// The link was lost, so what the processor still releases belongs to a match that is gone.
    bool _isAbandoned = false;
    HVUtils::Debugger::Logger _battleLog;
    Handle<CameraManagement::CameraController> _cameraController;
};

} // namespace Nodes::Server
