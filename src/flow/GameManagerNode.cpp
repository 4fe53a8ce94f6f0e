/*
 * Follows the server's messages and turns them into one current game state, shown on the node's
 * outputs. Each handler asks the state machine for a switch, and the machine's change event then
 * sets the outputs. The states themselves do nothing, so every move comes from a handler here or
 * from `PostInitialize`. The hello message also brings the clock, the meta data, the age of the
 * remote config and a possible tutorial reset, all dealt with before the main menu is entered.
 */
#include "flow/GameManagerNode.h"

#include "engine/os/Application.h"
#include "framework/utils/DateTimeUtils.h"
#include "model/MetaData.h"
#include "protocol/messages/Errors.h"
#include "protocol/messages/Login.h"
#include "protocol/messages/Match.h"
#include "services/sdk/Firebase.h"
#include "toolkit/ServerNodes.h"
#include "toolkit/analytics/AnalyticsEvent.h"
#include "tutorial/steps/UITutorialOverlay.h"

namespace Nodes {

using GameStates::GameState;
namespace DateTimeUtils = HVUtils::DateTimeUtils;

void GameManagerNode::Describe(TypeBuilder<GameManagerNode>& type) {
    type.Field("LoginStateEntered", &GameManagerNode::LoginStateEntered);
    type.Field("MainMenuStateEntered", &GameManagerNode::MainMenuStateEntered);
    type.Field("GameCreatedStateEntered", &GameManagerNode::GameCreatedStateEntered);
    type.Field("BuildStateEntered", &GameManagerNode::BuildStateEntered);
    type.Field("BattleStateEntered", &GameManagerNode::BattleStateEntered);
    type.Field("GameEndedStateEntered", &GameManagerNode::GameEndedStateEntered);
    type.Field("UpdateRemoteConfigRequested", &GameManagerNode::UpdateRemoteConfigRequested);
    type.Field("ServerErrorEvent", &GameManagerNode::ServerErrorEvent);
    // `Meta` and `TutorialSteps` are required because the handlers use them without a test.
    // `ServerErrorEvent` is not, and `OnError` checks it.
    type.Field("Meta", &GameManagerNode::Meta).Required();
    type.Field("TutorialSteps", &GameManagerNode::TutorialSteps).Required();
}

void GameManagerNode::Initialize() {
    Engine::Application::SetTargetFrameRate(60);

    const auto connection = Network::Connection::Instance();
    connection->Connected.Resubscribe(&OnConnected);
    connection->Disconnected.Resubscribe({this, &GameManagerNode::OnDisconnect});
    // `Listen` is given no message type: it follows from the parameter of the handler. The
    // handlers use `_stateMachine`, which is made further down, so they count on being called
    // after `Initialize` is done.
    Server::Listen(this, &GameManagerNode::OnGameCreated);
    Server::Listen(this, &GameManagerNode::OnBuildPhase);
    Server::Listen(this, &GameManagerNode::OnHello);
    Server::Listen(this, &GameManagerNode::OnBattlePhase);
    Server::Listen(this, &GameManagerNode::OnGameEnded);
    Server::Listen(this, &GameManagerNode::OnError);

    _stateMachine = MakeRef<HVUtils::FSM::StateMachine<GameState>>();
    // Every value of the enum gets a state, so a newly added one can be switched to without a
    // change here.
    for (const GameState state : EnumValues<GameState>())
        _stateMachine->AddState(state, MakeRef<GameStates::EmptyState>());
    // Has to be subscribed before `PostInitialize` makes the first switch, or the Login output
    // would not be turned on.
    _stateMachine->StateChanged.Subscribe({this, &GameManagerNode::OnGameManagerStateChanged});
}

void GameManagerNode::PostInitialize() {
    _stateMachine->SwitchToState(GameState::Login);
}

void GameManagerNode::OnGameManagerStateChanged(GameState state) {
    // A value outside the enum would match none of the comparisons below and turn all six outputs
    // off, so it is refused before any of them is touched.
    if (!IsDeclared(state))
        throw OutOfRangeError("state");
    // Each output is set in turn, on for its own state and off for the rest. On a move back, such
    // as from GameEnded to MainMenu, the new output is set on before the old one is set off.
    LoginStateEntered.SetActive(Board::Scope::Global, state == GameState::Login);
    MainMenuStateEntered.SetActive(Board::Scope::Global, state == GameState::MainMenu);
    GameCreatedStateEntered.SetActive(Board::Scope::Global, state == GameState::GameCreated);
    BuildStateEntered.SetActive(Board::Scope::Global, state == GameState::Build);
    BattleStateEntered.SetActive(Board::Scope::Global, state == GameState::Battle);
    GameEndedStateEntered.SetActive(Board::Scope::Global, state == GameState::GameEnded);
    UpdateRemoteConfigRequested.DeactivateGlobal();
}

// Being connected does not change the state; the main menu waits for `OnHello`.
void GameManagerNode::OnConnected() {
    Log::Info("[GameManager] Connected");
}

void GameManagerNode::OnDisconnect() {
    Log::Info("[GameManager] Disconnected");
    // The connection can drop while Login is already the current state, and then no further switch
    // is asked for.
    if (_stateMachine->CurrentState() != GameState::Login)
        _stateMachine->SwitchToState(GameState::Login);
}

// The order matters. The clock is synchronised before `RefreshRemoteConfig` converts a server
// timestamp, and the meta data and tutorial marks are in place before the MainMenu output turns on
// and other nodes react to it.
void GameManagerNode::OnHello(const Ref<Protocol::S2CHello>& message) {
    DateTimeUtils::SyncServerTime(message->server_time);
    Meta->SetMeta(message->meta);
    // Zero or less skips the check, so no fetch is asked for.
    if (message->last_remote_config_update > 0)
        RefreshRemoteConfig(message->last_remote_config_update);
    if (message->reset_tutorial)
        ResetTutorial();
    _stateMachine->SwitchToState(GameState::MainMenu);
}

// The running step is stopped first, then the marks are cleared. A scene without the overlay still
// has its marks cleared.
void GameManagerNode::ResetTutorial() {
    if (const auto overlay = Scene::FindComponent<Tutorial::UITutorialOverlay>())
        overlay->StopActive();
    TutorialSteps->ClearAllCompletionMarks();
}

void GameManagerNode::RefreshRemoteConfig(std::int64_t lastUpdate) {
    const auto lastFetch = Sdk::Get<Sdk::IFirebaseRemoteConfig>()->Info().FetchTime;
    // Equal times count as fresh. For an update at 12:00, a fetch at 12:00 or 12:05 ends here,
    // while one at 11:55 goes on to ask for a new fetch.
    if (DateTimeUtils::ServerTimestampToClientUtcDateTime(lastUpdate) <= lastFetch)
        return;
    Log::Info("[GameManager] Remote config is stale, triggering force fetch");
    UpdateRemoteConfigRequested.ActivateAndDeactivateInstantGlobal();
}

void GameManagerNode::OnGameCreated(const Ref<Protocol::S2CGameCreated>& message) {
    Log::Info("[GameManager] Game created, player: index: {0}, opponent: {1}", message->player_index,
              message->opponent->name);
    _stateMachine->SwitchToState(GameState::GameCreated);
}

// The phase is taken from the message whatever the state was before, so build and battle can
// follow each other for as many rounds as the server sends.
void GameManagerNode::OnBuildPhase(const Ref<Protocol::S2CGameRoundBuildPhase>&) {
    Log::Info("[GameManager] Build phase");
    _stateMachine->SwitchToState(GameState::Build);
}

void GameManagerNode::OnBattlePhase(const Ref<Protocol::S2CGameRoundBattlePhase>&) {
    Log::Info("[GameManager] Battle phase");
    _stateMachine->SwitchToState(GameState::Battle);
}

void GameManagerNode::OnGameEnded(const Ref<Protocol::S2CGameEnded>& message) {
    using enum Protocol::Outcome;
    const Protocol::Outcome outcome = message->match_outcome;
    Log::Info("[GameManager] Game ended, outcome: {0}", outcome);
    // A match that failed or that either player left goes straight to the main menu, whichever
    // side this client was on. Other outcomes, a draw or a win among them, stay in GameEnded until
    // a later message or a disconnect.
    const bool wasBrokenOff = outcome == GAME_UPDATE_ERROR || outcome == PLAYER1_LEFT || outcome == PLAYER2_LEFT;
    _stateMachine->SwitchToState(wasBrokenOff ? GameState::MainMenu : GameState::GameEnded);
}

// Reports the error and leaves the game state as it is.
void GameManagerNode::OnError(const Ref<Protocol::S2CError>& message) {
    Log::Warning(*this, "[GameManager] Error message from server: {0}", message->reason);
    if (ServerErrorEvent)
        ServerErrorEvent->TriggerWithSingleArg(message->reason);
}

} // namespace Nodes
