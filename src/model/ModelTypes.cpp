/*
 * Adds the model layer's assets, components, sorters and board nodes to the registry it is given.
 * VFXDataCallback is not in these lists; VFXData adds that component to its instances in code.
 */
#include "model/ModelTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "model/CollectionDataLoader.h"
#include "model/MetaData.h"
#include "model/TypedNodes.h"
#include "model/cards/Sorters.h"
#include "model/catalogues/Arenas.h"
#include "model/catalogues/Challenges.h"
#include "model/catalogues/Fields.h"
#include "model/catalogues/Leagues.h"
#include "model/catalogues/Lootboxes.h"
#include "model/catalogues/ShopItemAppearanceSettings.h"
#include "model/catalogues/TrophyRoadItems.h"
#include "model/units/UnitCollectionData.h"
#include "model/units/UnitModelSettings.h"

// The using directives let the lists name types of Data and Nodes directly. The sorters, receivers
// and senders sit in inline namespaces, so they are found without a further qualifier.
void RegisterModelTypes(TypeRegistry& types) {
    using namespace Data;
    using namespace Nodes;

    types.Add<MetaData, CollectionDataLoader, VFXData, SorterByLevel, SorterByUnit>();
    types.Add<UnitAppearanceData, UnitCollectionData, UnitModelSettings>();
    types.Add<FieldData, FieldCollectionData, ArenaData, ArenaCollectionData, BossCollectionData>();
    types.Add<LeagueData, LeagueCollectionData, TrophyRoadItemData, TrophyRoadItemCollectionData>();
    types.Add<LootboxData, LootboxCollectionData, LootboxAppearanceData, LootboxAppearanceCollectionData>();
    types.Add<ChallengeData, ChallengesCollectionData, ChallengeCardSettingsData, ShopItemAppearanceSettings>();
    types.Add<CardReceiverNode, CollectionReceiverNode, UnitReceiverNode, BossReceiverNode, ArenaTypeReceiverNode,
              GameModeReceiverNode, FieldReceiverNode, RoundStatusReceiver, CardSenderNode, SlotSenderNode>();
}
