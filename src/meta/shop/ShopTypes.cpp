/*
 * Enters the shop's node types in the type registry.
 */
#include "meta/shop/ShopTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "meta/shop/IsEnoughGoldNode.h"
#include "meta/shop/ShopItemAppearanceNode.h"
#include "meta/shop/ShopServerNodes.h"

void RegisterShopTypes(TypeRegistry& types) {
    using namespace Nodes;

    types.Add<ServerShopStatusNode, ServerUpdateShopNode, ServerPurchaseShopItemNode, ServerShopItemPurchaseSuccessNode,
              ServerShopItemPurchaseFailedNode>();
    // These four are declared in ShopItemNodes.h, which arrives here through
    // ShopItemAppearanceNode.h.
    types.Add<ShopItemsGroupNode, ShopItemsHasItemOfTypeNode, ShopItemNode, ShopItemClickBehaviorNode>();
    types.Add<ShopItemAppearanceNode, IsEnoughGoldNode>();
}
