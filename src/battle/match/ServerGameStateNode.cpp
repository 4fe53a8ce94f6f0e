/*
 * Turns the server's match messages into the state that the board and the fields see. Messages
 * about phases, rounds and fields take effect on arrival, while game events go through
 * _eventProcessor, which hands them to HandleEvent with a game time. Two MatchSide objects hold
 * what belongs to each player, and the server's indexes 1 and 2 are mapped to them by the index
 * that OnGameCreated stores. That message therefore has to come before those that carry fields or
 * winners. A disconnect drops the fields and mutes the events until the next game is created.
 */
#include "battle/match/ServerGameStateNode.h"

#include "battle/camera/CameraController.h"
#include "battle/playback/AdaptiveBufferedGameEventProcessor.h"
#include "framework/debugger/Debugger.h"
#include "model/MetaData.h"
#include "model/catalogues/Fields.h"
#include "model/units/UnitCollectionData.h"
#include "protocol/messages/Collection.h"
#include "protocol/messages/Match.h"
#include "toolkit/ServerNodes.h"

namespace Nodes::Server {

namespace {

/// A hit that takes more than this share of its side's health shakes the camera.
constexpr float HeavyHitShare = 0.05f;
constexpr float HeavyHitTrauma = 0.1f;

} // namespace

void ServerGameStateNode::Describe(TypeBuilder<ServerGameStateNode>& type) {
    type.Field("Fields", &ServerGameStateNode::Fields).Required();
    type.Field("MetaData", &ServerGameStateNode::MetaData).Required();
    type.Field("Units", &ServerGameStateNode::Units).Required();
    type.Field("PlayerField", &ServerGameStateNode::PlayerField);
    type.Field("OpponentField", &ServerGameStateNode::OpponentField);
    type.Field("PlayerRoundStatus", &ServerGameStateNode::PlayerRoundStatus);
    type.Field("OpponentRoundStatus", &ServerGameStateNode::OpponentRoundStatus);
    type.Field("RoundNumber", &ServerGameStateNode::RoundNumber);
    type.Field("RoundsToWin", &ServerGameStateNode::RoundsToWin);
    type.Field("RoundWon", &ServerGameStateNode::RoundWon);
    type.Field("RoundLost", &ServerGameStateNode::RoundLost);
    type.Field("RoundDraw", &ServerGameStateNode::RoundDraw);
    type.Field("SuddenDeath", &ServerGameStateNode::SuddenDeath);
    type.Field("ArenaType", &ServerGameStateNode::ArenaType);
    type.Field("CurrentRound", &ServerGameStateNode::CurrentRound);
}

void ServerGameStateNode::PostInitialize() {
    using Self = ServerGameStateNode;
    using Processor = GameEventProcessing::AdaptiveBufferedGameEventProcessor<Ref<Protocol::S2CGameEvent>>;

    const auto processor = MakeRef<Processor>("Buffered", Processor::Handler(this, &Self::HandleEvent), 0.05f, 0.1f);
    _eventProcessor = processor;
    // The same object orders the events and predicts the game time, so both run on one clock.
    GameTime::SetGameTimePredictor(processor);
    _battleLog = HVUtils::Debugger::CreateLogger("Logs/Battle", 100, false);
    DropFields();
    // There may be no camera controller; ShakeOnHeavyHit checks for that.
    _cameraController = Scene::FindComponent<CameraManagement::CameraController>(true);

    Listen(this, &Self::OnGameCreated);
    Listen(this, &Self::OnGameEnded);
    Listen(this, &Self::OnRoundStarted);
    Listen(this, &Self::OnBattlePhase);
    Listen(this, &Self::OnBuildPhase);
    Listen(this, &Self::OnGameEvent);
    Listen(this, &Self::OnFieldUpdated);
    Listen(this, &Self::OnOpponentFieldUpdated);
    Listen(this, &Self::OnCosmeticsStatus);
    Listen(this, &Self::OnRoundEnded);
    Listen(this, &Self::OnSuddenDeath);
    Listen(this, &Self::OnTimeScaleChanged);
    Listen(this, &Self::OnInvalidPlacement);
    Network::Connection::Instance()->Disconnected.Resubscribe({this, &Self::OnDisconnected});
}

void ServerGameStateNode::OnGameCreated(const Ref<Protocol::S2CGameCreated>& message) {
    _isAbandoned = false;
    _player.PlayerIndex = message->player_index;
    _opponent.Cosmetics = *message->opponent->cosmetics;
    // The message names only the player's index, and the opponent gets the other one: 1 gives 2,
    // and 2 gives 1.
    _opponent.PlayerIndex = message->player_index == 1 ? 2 : 1;
    // Fields of an earlier match were built with its indexes and cosmetics, so they can't be
    // carried over.
    DropFields();

    const Ref<Protocol::GameModeMeta> mode = MetaData->GetGameMode(message->mode);
    ArenaType.ActivateGlobal(mode ? mode->arena : Protocol::ArenaType::DEFAULT);
    // The pregame is passed as negative time: a pregame_time of 5 becomes a start of -5. An
    // unknown mode starts at 0 with a scale of 1.
    _eventProcessor->Start(Time::UnscaledNow(), mode ? -mode->pregame_time : 0, mode ? mode->time_scale : 1);
    // Assigns whole new statuses, so the counts of rounds won and lost from an earlier match
    // return to their defaults.
    _player.Rounds = _opponent.Rounds = {.RoundRequiredToWin = mode ? mode->rounds_to_win : 0};
    RoundsToWin.ActivateGlobal(_player.Rounds.RoundRequiredToWin);
    PublishRoundStatuses();
}

void ServerGameStateNode::OnGameEnded(const Ref<Protocol::S2CGameEnded>&) {
    _eventProcessor->End(Time::UnscaledNow());
    Announce(MatchPhase::MatchEnded);
}

void ServerGameStateNode::OnRoundStarted(const Ref<Protocol::S2CGameRoundStarted>& message) {
    // The result of the previous round stays active until this point, which lets it be shown
    // between rounds.
    for (Board::Output* output : {&RoundWon, &RoundLost, &RoundDraw, &SuddenDeath})
        output->DeactivateGlobal();
    RoundNumber.ActivateGlobal(message->round_number);
    CurrentRound.ActivateGlobal(message->round);
    Announce(MatchPhase::RoundStarted);
}

void ServerGameStateNode::OnBattlePhase(const Ref<Protocol::S2CGameRoundBattlePhase>& message) {
    _battleLog.Info("<b>Battle started</b>");
    // Comes before the announcement, so that a field built by this message hears of the phase too.
    UpdateFields(message->player1_field, message->player2_field);
    Announce(MatchPhase::BattleStarted);
}

void ServerGameStateNode::OnBuildPhase(const Ref<Protocol::S2CGameRoundBuildPhase>& message) {
    // This message brings the player's field only. The opponent's arrives in a message of its own.
    UpdateField(_player, message->field);
    Announce(MatchPhase::BuildStarted);
}

void ServerGameStateNode::OnGameEvent(const Ref<Protocol::S2CGameEvent>& message) {
    // Only queued here; the processor calls HandleEvent when the event is due.
    _eventProcessor->OnGameEventReceivedFromServer(Time::UnscaledNow(), message->time, message);
}

void ServerGameStateNode::OnFieldUpdated(const Ref<Protocol::S2CGameFieldUpdated>& message) {
    UpdateField(_player, message->field,
                message->is_user_interaction ? SetupSource::ServerAcknowledgedUserInteraction
                                             : SetupSource::ServerUpdate);
}

void ServerGameStateNode::OnOpponentFieldUpdated(const Ref<Protocol::S2CGameOpponentFieldUpdated>& message) {
    UpdateField(_opponent, message->field);
}

void ServerGameStateNode::OnCosmeticsStatus(const Ref<Protocol::S2CUnitCosmeticsStatus>& message) {
    _player.Cosmetics = *message->unit_cosmetics;
}

void ServerGameStateNode::OnRoundEnded(const Ref<Protocol::S2CGameRoundEnded>& message) {
    _battleLog.Info("<b>Battle ended</b>");
    if (message->winner == _player.PlayerIndex) {
        Log::Info("[BattleManager] Round ended: You won!");
        ++_player.Rounds.RoundsWon;
        ++_opponent.Rounds.RoundsLost;
        RoundWon.ActivateGlobal();
    } else if (message->winner != 0) {
        Log::Info("[BattleManager] Round ended: You lost!");
        ++_opponent.Rounds.RoundsWon;
        ++_player.Rounds.RoundsLost;
        RoundLost.ActivateGlobal();
    } else {
        // A winner of 0 is a draw, and it counts as a lost round for both sides. With 3 rounds
        // required, one draw leaves each side 2 foreground markers in UIRoundStatusView.
        Log::Info("[BattleManager] Round ended: Draw!");
        ++_player.Rounds.RoundsLost;
        ++_opponent.Rounds.RoundsLost;
        RoundDraw.ActivateGlobal();
    }
    // Sudden death ends with its round, unlike the result outputs, which wait for the next round
    // to start.
    SuddenDeath.DeactivateGlobal();
    PublishRoundStatuses();
    CurrentRound.DeactivateGlobal();
    Announce(MatchPhase::RoundEnded);
}

void ServerGameStateNode::OnSuddenDeath(const Ref<Protocol::S2CGameSuddenDeath>&) {
    SuddenDeath.ActivateGlobal();
}

void ServerGameStateNode::OnTimeScaleChanged(const Ref<Protocol::S2CGameTimeScaleChanged>& message) {
    _eventProcessor->OnTimeScaleChangedReceivedFromServer(Time::UnscaledNow(), message->time, message->time_scale);
}

void ServerGameStateNode::OnInvalidPlacement(const Ref<Protocol::S2CGameInvalidPlacement>& message) {
    // The field may be gone, or may lack the slot; in both cases there is nothing to detach.
    if (const Ref<SlotModel> slot = _player.Field() ? _player.Field()->GetSlot(message->slot) : nullptr)
        slot->DetachUnit(SetupSource::ServerUpdate);
}

void ServerGameStateNode::OnDisconnected() {
    // Makes HandleEvent ignore events that are still buffered. Otherwise their field states would
    // build the fields again after they are dropped.
    _isAbandoned = true;
    DropFields();
    PlayerRoundStatus.DeactivateGlobal();
    OpponentRoundStatus.DeactivateGlobal();
}

void ServerGameStateNode::HandleEvent(float gameTime, const Ref<Protocol::S2CGameEvent>& message) {
    if (_isAbandoned)
        return;
    for (const Ref<Protocol::Event>& event : *message->events)
        Log::Guard(this, [&] { PlayEvent(gameTime, *event); });
    // The states follow the events, which have to play against the units as they stood before. The
    // states then settle the outcome, whatever the events showed.
    Log::Guard(this, [&] { UpdateFields(message->player1_field, message->player2_field); });
}

void ServerGameStateNode::PlayEvent(float gameTime, const Protocol::Event& event) {
    // An event is played only if both of its ends resolve; with one missing, neither slot hears of
    // it.
    const auto [sourceField, sourceSlot] = Resolve(*event.source);
    if (!sourceSlot)
        return;
    const auto [targetField, targetSlot] = Resolve(*event.target);
    if (!targetSlot)
        return;

    // An event without a change is played with a value of 0.
    const float value = event.change ? event.change->value : 0;
    _battleLog.Write(LogLevel::Info,
                     Format("<b>[{0} {1}]</b> ", event.type, value) +
                         Format("p{0}/{1}/{2} -> ", sourceField->PlayerIndex, sourceSlot->Id(), sourceSlot->UnitId()) +
                         Format("p{0}/{1}/{2}", targetField->PlayerIndex, targetSlot->Id(), targetSlot->UnitId()));

    const BattleEvent played{gameTime, event.type, value, sourceField, sourceSlot, targetField, targetSlot};
    // The source hears of the event before the target does.
    sourceSlot->OnFiredEvent(played);
    targetSlot->OnReceivedEvent(played);
    ShakeOnHeavyHit(event, *targetField);
}

// Finds the field by the server's player index, then the slot within it. A failure gives a pair of
// empty references, so callers need to test the slot only. Both sides may lack a field, for
// example before the first field state.
std::pair<Ref<FieldModel>, Ref<SlotModel>> ServerGameStateNode::Resolve(const Protocol::EventTarget& target) const {
    for (const Ref<FieldModel>& field : {_player.Field(), _opponent.Field()}) {
        if (!field || field->PlayerIndex != target.player_index)
            continue;
        if (const Ref<SlotModel> slot = field->GetSlot(target.slot_id))
            return {field, slot};
        Log::Warning(*this, "Unable to find slot {0}", target.slot_id);
        // The search stops at the matching field, since the other side has a different index.
        return {};
    }
    Log::Warning(*this, "No field found for player index {0}", target.player_index);
    return {};
}

void ServerGameStateNode::ShakeOnHeavyHit(const Protocol::Event& event, const FieldModel& targetField) const {
    if (!_cameraController || !event.change || event.change->type != Protocol::EventChangeType::DAMAGE)
        return;
    const float damage = event.change->value, health = targetField.CalcMaxHp();
    // The hit is measured against the maximum health of the whole target field, not of the unit.
    // With 1000 in total, a hit of 60 is 0.06 and shakes, while 40 is 0.04 and does not. A total
    // of 0 is tested first to avoid the division, and then any damage shakes.
    if (damage > 0 && (health == 0 || damage / health > HeavyHitShare))
        _cameraController->Shake(HeavyHitTrauma);
}

void ServerGameStateNode::UpdateFields(const Ref<Protocol::FieldState>& player1,
                                       const Ref<Protocol::FieldState>& player2) {
    // The message orders the fields by server index, not by viewpoint. For a player with index 2,
    // player2 is the player's own field and player1 the opponent's.
    const bool isPlayer1 = _player.PlayerIndex == 1;
    UpdateField(_player, isPlayer1 ? player1 : player2);
    UpdateField(_opponent, isPlayer1 ? player2 : player1);
}

void ServerGameStateNode::UpdateField(MatchSide& side, const Ref<Protocol::FieldState>& state, SetupSource source) {
    side.UpdateField(*state, source, *Fields, Units);
}

void ServerGameStateNode::DropFields() {
    _player.DropField();
    _opponent.DropField();
}

void ServerGameStateNode::Announce(MatchPhase phase) {
    for (const MatchSide* side : {&_player, &_opponent})
        if (const Ref<FieldModel> field = side->Field())
            field->OnMatchPhaseChanged(phase);
}

// Both sides are published together, because the end of a round changes the counts of both.
void ServerGameStateNode::PublishRoundStatuses() {
    PlayerRoundStatus.ActivateGlobal(_player.Rounds);
    OpponentRoundStatus.ActivateGlobal(_opponent.Rounds);
}

} // namespace Nodes::Server
