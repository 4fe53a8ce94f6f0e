/*
 * Adds the three daily reward nodes to the caller's type registry.
 */
#include "meta/daily/DailyRewardTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "meta/daily/DailyRewardNodes.h"

void RegisterDailyRewardTypes(TypeRegistry& types) {
    types.Add<DailyRewardItemNode, ServerDailyRewardsClaimNode, ServerDailyRewardsStatusNode>();
}
