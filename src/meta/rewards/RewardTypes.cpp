/*
 * Hands the node and view types for rewards and lootboxes to the given registry in one call. A new
 * reward node has to be added to one of these lists, and its header to the includes.
 */
#include "meta/rewards/RewardTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "meta/rewards/LootboxRevealNodes.h"
#include "meta/rewards/LootboxViews.h"
#include "meta/rewards/RewardContentNode.h"
#include "meta/rewards/RewardNodes.h"
#include "meta/rewards/RewardQueueNode.h"

void RegisterRewardTypes(TypeRegistry& types) {
    using namespace Nodes;

    types.Add<RewardContentNode, RewardQueueNode>();
    types.Add<RewardNode, RewardItemNode, RewardLootboxPrefabNode, RewardStateNode, PlayUnitRewardSoundNode>();
    types.Add<RewardLootboxNode, LootboxUpgradeNode>();
    types.Add<RewardLootboxInfoNode, LootboxAppearanceNode, LootboxAppearanceReceiverNode, LootboxRewardToShowNode>();
    types.Add<LootboxAppearanceController, LootboxAppearanceUIController, UILootboxReward>();
}
