/*
 * Adds the profile's catalogue entries, board nodes and controllers to the type registry, grouped
 * by feature. Only concrete classes are listed; shared template bases such as CosmeticData and
 * SelectCosmeticNode are not added by themselves.
 */
#include "meta/profile/ProfileTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "meta/profile/CosmeticNodes.h"
#include "meta/profile/DeckUnitsPreviewController.h"
#include "meta/profile/FollowTargets.h"
#include "meta/profile/LeagueNodes.h"

void RegisterProfileTypes(TypeRegistry& types) {
    using namespace Data;
    using namespace Nodes;

    types.Add<AvatarData, BannerData, TitleData, AvatarCollectionData, BannerCollectionData, TitleCollectionData>();
    types.Add<ServerAvatarsStatusNode, ServerBannersStatusNode, ServerTitlesStatusNode>();
    types.Add<ServerSelectAvatarNode, ServerSelectBannerNode, ServerSelectTitleNode>();
    types.Add<AvatarNode, BannerNode, TitleNode>();
    types.Add<LeagueDataByIdNode, LeagueDataNextPrevNode, LeagueDataNode>();
    // The deck nodes are known here through the preview controller's header, which includes
    // theirs.
    types.Add<ProfileDeckCardsNode, DeckCardsReceiver, DeckUnitsPreviewController, DeckUnitObjectListSender,
              DeckUnitObjectNode>();
    types.Add<FollowTargetReceiver, FollowTargetController>();
}
