/*
 * Adds the seven node types of the trophy road to the registry it is given, and keeps no state of
 * its own.
 */
#include "meta/trophyroad/TrophyRoadTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "meta/trophyroad/TrophyRoadCrownsToAddQueueNode.h"
#include "meta/trophyroad/TrophyRoadItemNodes.h"
#include "meta/trophyroad/TrophyRoadScrollNavigationButtonsNode.h"
#include "meta/trophyroad/TrophyRoadStatusNode.h"

void RegisterTrophyRoadTypes(TypeRegistry& types) {
    types.Add<TrophyRoadItemModelSetupNode, TrophyRoadItemModelNode, TrophyRoadItemIsClaimedNode,
              TrophyRoadNextItemNode>();
    types.Add<TrophyRoadStatusNode, TrophyRoadCrownsToAddQueueNode, TrophyRoadScrollNavigationButtonsNode>();
}
