/*
 * Tells the type registry about the nodes of the game's flow and arranges for the debugger's cheat
 * entries to be set up. Registration happens at once, while the cheats wait for an event of the
 * same registry. The nodes cover the game state, match information, login, device and locale
 * matters, and traffic with the server.
 */
#include "flow/FlowTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "flow/Cheats.h"
#include "flow/GameManagerNode.h"
#include "flow/MatchInfoNodes.h"
#include "flow/login/LoginNode.h"
#include "flow/nodes/DeviceNodes.h"
#include "flow/nodes/LocalizationNodes.h"
#include "flow/nodes/RemainingTimerNode.h"
#include "flow/nodes/ShakeController.h"
#include "flow/server/BossNodes.h"
#include "flow/server/ConnectionNodes.h"
#include "flow/server/ErrorNodes.h"
#include "flow/server/MatchMessageNodes.h"
#include "flow/server/PlayerStatusNodes.h"
#include "flow/server/RequestNodes.h"
#include "flow/server/ServerRewardNode.h"

// The node types live in three namespaces, which are opened inside the function so that they do
// not spill into the rest of the file. A node class that is missing from these lists is not
// registered by this function.
void RegisterFlowTypes(TypeRegistry& types) {
    using namespace Login;
    using namespace Nodes;
    using namespace Nodes::Server;

    types.Add<GameManagerNode>();
    // The four nodes of `MatchInfoNodes.h` go in together; a new one there belongs in this call.
    types.Add<GameModeNode, GameModeMetaNode, RoundMetaNode, PlayerOutcomeNode>();
    types.Add<AuthServerNode, LoginNode>();
    types.Add<DeepLinkParamNode, EmailFeedbackNode, DisableScreenSleepNode, SavedStateNoticeNode>();
    types.Add<LocalizedStringNode, LocalizeNode, SelectLocaleNode>();
    types.Add<RemainingTimerNode>();
    types.Add<ShakeController>();
    types.Add<ServerBossStatusNode, BossDataNode, ServerStartBossBattleNode>();
    types.Add<ServerConnected, ServerDisconnectNode, ServerRepeatIfConnectedNode>();
    types.Add<ServerErrorNode, ServerPromocodeErrorNode>();
    types.Add<ServerGameEndedNode, ServerGameNode, ServerMatchmakingStatusNode>();
    types.Add<ServerPlayerCollectionNode, ServerTrophyRoadStatusNode, ServerPlayerCurrencyNode,
              ServerPlayerUnitCosmeticsStatusNode, ServerLeagueStatusNode, ServerHasUnclaimedRewardsNode,
              ServerUnitUpgradedNode>();
    types.Add<ServerCheatClearUnitsNode, ServerClaimUnclaimedRewardsNode, ServerGameReadyNode, ServerGameSurrenderNode,
              ServerRequestCurrencyStatusNode, ServerStartTutorialMatchNode, ServerStopMatchmakingNode,
              ServerTrophyRoadClaimAvailableItemsNode, ServerActivatePromocodeNode, ServerUpdateNameNode,
              ServerGamePlaceCardAutoNode, ServerUpgradeUnitNode, ServerStartMatchmakingNode, ServerGamePauseNode,
              ServerCheatSetUnitNode>();
    types.Add<ServerRewardNode>();

    // This just subscribes. `InitCheats` itself runs when the registry raises the event after a
    // scene load.
    types.AfterSceneLoad.Subscribe(&Cheats::InitCheats);
}
