/*
 * Registers the garden's board nodes and scene components with the type registry, in one call that
 * creates none of them.
 */
#include "meta/garden/GardenTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "meta/garden/CardFromLootbox.h"
#include "meta/garden/GardenNodes.h"
#include "meta/garden/Melon.h"
#include "meta/garden/UILootboxTapZone.h"

void RegisterGardenTypes(TypeRegistry& types) {
    using namespace Nodes;

    types.Add<GardenLootboxGroupSelectorNode, GardenLootboxGroupNode, LootboxNode, LootboxReceiverNode>();
    types.Add<MelonExploder, Melon, MelonAnimation, ThornAnimation>();
    types.Add<CardFromLootbox, UILootboxTapZone>();
}
