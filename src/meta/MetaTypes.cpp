#include "meta/MetaTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "meta/MetaMaxRestoredSeedsNode.h"
#include "meta/cards/CardTypes.h"
#include "meta/collection/CollectionTypes.h"
#include "meta/leaderboards/LeaderboardTypes.h"
#include "meta/pacing/PacingTypes.h"
#include "meta/profile/ProfileNodes.h"
#include "meta/profile/ProfileTypes.h"
#include "meta/teams/TeamTypes.h"

void RegisterMetaTypes(TypeRegistry& types) {
    types.Add<Nodes::MetaMaxRestoredSeedsNode, Nodes::ServerPlayerProfileNode, Nodes::ProfileNode>();
    RegisterCardTypes(types);
    RegisterCollectionTypes(types);
    RegisterProfileTypes(types);
    RegisterTeamTypes(types);
    RegisterLeaderboardTypes(types);
    RegisterPacingTypes(types);
}
