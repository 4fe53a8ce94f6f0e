/*
 * Registers the leaderboard's board nodes, both those that talk to the server and those that
 * spread out its data.
 */
#include "meta/leaderboards/LeaderboardTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "meta/leaderboards/LeaderboardNodes.h"
#include "meta/leaderboards/ServerLeaderboardNodes.h"

void RegisterLeaderboardTypes(TypeRegistry& types) {
    using namespace Leaderboards;
    types.Add<ServerLeaderboardNode, ServerLeaderboardUpdateNode, ServerLeaderboardDuelNode,
              ServerLeaderboardGatherAquaNode, ServerUpdateLeagueSeenStatusNode>();
    types.Add<LeaderboardPlayerNode, LeaderboardPlayerRankNode, LeaderboardPlayerLeaguePromotionAvailableNode>();
    // These live in another namespace but are declared in the same header as the server
    // leaderboard nodes.
    types.Add<Socials::ServerSocialClickNode, Socials::ServerSocialStatusNode>();
}
