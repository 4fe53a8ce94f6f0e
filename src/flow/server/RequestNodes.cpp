/*
 * Builds and sends the client's requests that carry data, taken either from the incoming value or
 * from fields set on the node. Most handlers wrap their input in a message and send it at once.
 * The cheat node first looks the unit up, because the target slot depends on the unit's type.
 */
#include "flow/server/RequestNodes.h"

#include "framework/debugger/Debugger.h"
#include "model/units/UnitCollectionData.h"
#include "protocol/messages/Profile.h"

namespace Nodes::Server::inline C2S {

void ServerActivatePromocodeNode::OnValue(const Board::Scope&, const std::string& code) {
    SendToServer(Protocol::C2SActivatePromocode{.promocode = Protocol::PromocodeId(code)});
}

void ServerUpdateNameNode::OnValue(const Board::Scope&, const std::string& name) {
    SendToServer(Protocol::C2SUpdateName{.name = name});
}

void ServerGamePlaceCardAutoNode::OnValue(const Board::Scope&, const Protocol::UnitBase& unit) {
    SendToServer(Protocol::C2SGamePlaceCardAuto{.unit_base = unit});
}

void ServerUpgradeUnitNode::OnValue(const Board::Scope&, const Protocol::UnitBase& unit) {
    SendToServer(Protocol::C2SUpgradeUnit{.unit = unit});
}

void ServerStartMatchmakingNode::Describe(TypeBuilder<ServerStartMatchmakingNode>& type) {
    type.Field("QueueType", &ServerStartMatchmakingNode::QueueType);
}

void ServerStartMatchmakingNode::OnPortActivated(const Board::Scope&, int, const Value&) {
    SendToServer(Protocol::C2SStartMatchmaking{.queue_type = QueueType});
}

void ServerGamePauseNode::Initialize() {
    // Adds two debugger entries that send the same messages as the node's ports. The lambdas
    // capture nothing and call a static method, so they do not depend on this node staying alive.
    HVUtils::Debugger::Display("Game/Pause", [] { SendPause(true); });
    HVUtils::Debugger::Display("Game/Unpause", [] { SendPause(false); });
}

void ServerCheatSetUnitNode::Describe(TypeBuilder<ServerCheatSetUnitNode>& type) {
    type.Field("Units", &ServerCheatSetUnitNode::Units).Required();
    type.Field("PlayerIndex", &ServerCheatSetUnitNode::PlayerIndex);
    type.Field("Slot", &ServerCheatSetUnitNode::Slot);
    type.Field("SlotForLeader", &ServerCheatSetUnitNode::SlotForLeader);
}

void ServerCheatSetUnitNode::OnValue(const Board::Scope&, const Protocol::UnitMetaId& id) {
    const Ref<UnitModel> unit = Units->TryGetById(id);
    // An id that the collection does not know is logged and nothing is sent.
    if (!unit)
        return Log::Warning(*this, "[{0}] Unexpected unit {1}", "ServerCheatSetUnitNode", id);
    // Leaders have a slot setting of their own: a LEADER goes to SlotForLeader, any other type to
    // Slot. The lookup serves this choice; the message carries the id as received.
    const auto slot = unit->Type() == Protocol::UnitType::LEADER ? SlotForLeader : Slot;
    SendToServer(Protocol::C2SGameCheatSetUnit{.player = PlayerIndex, .slot = slot, .unit = id});
}

} // namespace Nodes::Server::inline C2S
