/*
 * Makes the match's nodes and components known to the type registry, grouped as board nodes, unit
 * counters and scene components. A new type of this folder that the registry should know has to be
 * added here.
 */
#include "battle/match/MatchTypes.h"

#include "battle/match/ArenaManager.h"
#include "battle/match/FieldAoEHighlighterNode.h"
#include "battle/match/FieldController.h"
#include "battle/match/FieldNodes.h"
#include "battle/match/RoundStatusView.h"
#include "battle/match/ServerGameStateNode.h"
#include "battle/match/UIBattleTimer.h"
#include "battle/match/UnitCounterNodes.h"
#include "engine/assets/TypeRegistry.h"

void RegisterMatchTypes(TypeRegistry& types) {
    using namespace Nodes;

    types.Add<Server::ServerGameStateNode, FieldAoEHighlighterNode, FieldSpellTargetNode, SlotNode>();
    types.Add<FieldStateUnitCounterNode, BuildUnitCounterNode>();
    types.Add<FieldController, ArenaManager, RoundStatusController, UIRoundStatusView, UIBattleTimer>();
}
