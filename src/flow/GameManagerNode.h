#pragma once

#include "board/NodeBases.h"
#include "flow/GameState.h"
#include "framework/fsm/StateMachine.h"
#include "protocol/Forward.h"

namespace Analytics {
class AnalyticsEvent;
}

namespace Data {
class MetaData;
}

namespace Tutorial {
class TutorialStepCollectionData;
}

namespace Nodes {

/// Knows where the game stands, as the server tells it, and keeps one output on for that state. It also acts on the
/// server's hello, so it starts before the other nodes. Nothing here leads on from the end of a match.
class GameManagerNode final : public Board::SourceNode {
public:
    static void Describe(TypeBuilder<GameManagerNode>& type);

    void Initialize() override;
    void PostInitialize() override;

    Board::Output LoginStateEntered;
    Board::Output MainMenuStateEntered;
    Board::Output GameCreatedStateEntered;
    Board::Output BuildStateEntered;
    Board::Output BattleStateEntered;
    Board::Output GameEndedStateEntered;
    Board::Output UpdateRemoteConfigRequested;

    /// May be unset.
    Handle<Analytics::AnalyticsEvent> ServerErrorEvent;
    Handle<Data::MetaData> Meta;
    Handle<Tutorial::TutorialStepCollectionData> TutorialSteps;

private:
    static void OnConnected();
    void OnDisconnect();
    void OnGameCreated(const Ref<Protocol::S2CGameCreated>& message);
    void OnBuildPhase(const Ref<Protocol::S2CGameRoundBuildPhase>& message);
    void OnHello(const Ref<Protocol::S2CHello>& message);
    void OnBattlePhase(const Ref<Protocol::S2CGameRoundBattlePhase>& message);
    void OnGameEnded(const Ref<Protocol::S2CGameEnded>& message);
    void OnError(const Ref<Protocol::S2CError>& message);
    void OnGameManagerStateChanged(GameStates::GameState state);
    void RefreshRemoteConfig(std::int64_t lastUpdate);
    void ResetTutorial();

    Ref<HVUtils::FSM::StateMachine<GameStates::GameState>> _stateMachine;
};

} // namespace Nodes
