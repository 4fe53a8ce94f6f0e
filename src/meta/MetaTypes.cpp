/*
 * Fills a type registry with the meta game's types. Three node types are added directly, and the
 * same registry is then handed to one function per feature area.
 */
#include "meta/MetaTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "meta/MetaMaxRestoredSeedsNode.h"
#include "meta/cards/CardTypes.h"
#include "meta/challenges/ChallengeTypes.h"
#include "meta/collection/CollectionTypes.h"
#include "meta/daily/DailyRewardTypes.h"
#include "meta/garden/GardenTypes.h"
#include "meta/leaderboards/LeaderboardTypes.h"
#include "meta/pacing/PacingTypes.h"
#include "meta/profile/ProfileNodes.h"
#include "meta/profile/ProfileTypes.h"
#include "meta/rewards/RewardTypes.h"
#include "meta/shop/ShopTypes.h"
#include "meta/teams/TeamTypes.h"
#include "meta/trophyroad/TrophyRoadTypes.h"

void RegisterMetaTypes(TypeRegistry& types) {
    types.Add<Nodes::MetaMaxRestoredSeedsNode, Nodes::ServerPlayerProfileNode, Nodes::ProfileNode>();
    // Each area keeps its own list, so a new card type is added in RegisterCardTypes and needs no
    // change here. A new area does need its call added.
    RegisterCardTypes(types);
    RegisterCollectionTypes(types);
    RegisterProfileTypes(types);
    RegisterTrophyRoadTypes(types);
    RegisterDailyRewardTypes(types);
    RegisterChallengeTypes(types);
    RegisterTeamTypes(types);
    RegisterLeaderboardTypes(types);
    RegisterPacingTypes(types);
    RegisterRewardTypes(types);
    RegisterGardenTypes(types);
    RegisterShopTypes(types);
}
