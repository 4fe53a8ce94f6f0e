/*
 * Enters the team nodes in the type registry, those that talk to the server first and those that
 * work on the board second.
 */
#include "meta/teams/TeamTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "meta/teams/ServerTeamNodes.h"
#include "meta/teams/TeamNodes.h"

void RegisterTeamTypes(TypeRegistry& types) {
    using namespace Teams;
    types.Add<ServerTeamStatusNode, ServerTeamTokensRewardStatusNode, ServerJoinTeamNode, ServerClaimTeamRewardNode>();
    types.Add<TeamNode, TeamTokensNode, TeamRewardProgressNode>();
}
