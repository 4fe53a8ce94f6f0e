/*
 * Hands one registry to each layer in turn, and has the debugger created once BeforeSceneLoad is
 * raised, not during registration. The subscribed lambda has no owner to lapse with, and the
 * function does not check for an earlier call, so it is meant to run once per registry, as the
 * constructor of Game does.
 */
#include "app/GameTypes.h"

#include "battle/BattleTypes.h"
#include "board/BoardTypes.h"
#include "engine/assets/TypeRegistry.h"
#include "flow/FlowTypes.h"
#include "framework/FrameworkTypes.h"
#include "framework/debugger/Debugger.h"
#include "meta/MetaTypes.h"
#include "model/ModelTypes.h"
#include "network/NetworkTypes.h"
#include "services/ServiceTypes.h"
#include "standin/services/LocalServices.h"
#include "toolkit/ToolkitTypes.h"
#include "tutorial/TutorialTypes.h"

namespace App {

void RegisterGameTypes(TypeRegistry& types) {
    RegisterFrameworkTypes(types);
    HVUtils::Board::RegisterBoardTypes(types);
    RegisterNetworkTypes(types);
    RegisterToolkitTypes(types);
    RegisterModelTypes(types);
    RegisterBattleTypes(types);
    RegisterMetaTypes(types);
    RegisterServiceTypes(types);
    RegisterTutorialTypes(types);
    RegisterFlowTypes(types);
    Standin::RegisterLocalServices(types);

    // Made early, so that its copy of the log includes the scene's start.
    types.BeforeSceneLoad.Subscribe([] { HVUtils::Debugger::GetOrCreateInstance(); });
}

} // namespace App
