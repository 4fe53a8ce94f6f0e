#include "board/controllers/GraphicControllers.h"
#include "board/controllers/InputControllers.h"
#include "board/controllers/ObjectControllers.h"
#include "board/nodes/logic/ConditionNode.h"
#include "engine/assets/Assets.h"
#include "services/ads/AdNodes.h"
#include "support/GameTest.h"
#include "support/Templates.h"

#include <algorithm>
#include <set>

namespace {

using namespace HVUtils::Board;

/// The requests that the server refuses unless the player has the gold, the copies, the attempts or the prize that
/// they ask for.
const std::set<std::string, std::less<>> RefusableRequests = {
    "ServerPurchaseShopItemNode",      "ServerUpdateShopNode",
    "ServerUpgradeUnitNode",           "GetChallengeRewardNode",
    "ServerReRollChallengeNode",       "ServerChallengesClaimFinalNode",
    "ServerDailyRewardsClaimNode",     "ServerJoinTeamNode",
    "ServerClaimTeamRewardNode",       "ServerLeaderboardDuelNode",
    "ServerLeaderboardGatherAquaNode", "ServerTrophyRoadClaimAvailableItemsNode",
    "ServerStartBossBattleNode",       "ServerClaimUnclaimedRewardsNode",
};

/// The refusable request that a press can lead to, if any. A press that only hands a value to a condition sends
/// nothing by itself, and what follows a video is paid for by the video, so the walk goes on from neither.
std::string RequestReachedFrom(const Handle<Node>& start) {
    std::set<const Node*> seen;
    List<Handle<Node>> next{start};
    while (!next.empty()) {
        const Handle<Node> node = next.back();
        next.pop_back();
        if (!seen.insert(node.Get()).second)
            continue;
        if (RefusableRequests.contains(node->Type().Name))
            return std::string(node->Type().Name);
        if (node.As<Integration::Ads::ShowAdNode>())
            continue;
        for (const BoundField& field : node->Type().BindFields(dynamic_cast<void*>(node.Get())))
            if (const Output* output = field.As<Output>())
                for (const NodePortTarget& target : output->Targets)
                    if (!(target.Node.As<ConditionNode>() && target.PortId == ConditionNode::ValuePort))
                        next.push_back(target.Node);
    }
    return "";
}

/// Where a holder, rather than the button, is there only while the button can be used.
const std::string_view ShownOnlyWhenUsable[] = {
    "team-page/safe-area/body/choice/", // while the player may join a team
};

/// A button is there only while it can be used, takes no press while it cannot, or wears a look that says so.
bool ShowsWhenItCannotBeUsed(const GameObject& button) {
    const std::string path = button.ToString();
    return button.GetComponent<ButtonInteractableController>() || button.GetComponent<GameObjectController>() ||
           !button.GetComponentsInChildren<ImageController>(true).empty() ||
           std::ranges::any_of(ShownOnlyWhenUsable,
                               [&](std::string_view holder) { return path.find(holder) != std::string::npos; });
}

class ButtonGateTest : public GameTest {};

TEST_F(ButtonGateTest, EveryButtonThatAsksForWhatTheServerMayRefuseShowsWhenItCannot) {
    Start();
    int buttons = 0;
    for (const Handle<GameObject>& root : Templates())
        for (const Handle<ButtonController>& controller : root->GetComponentsInChildren<ButtonController>(true)) {
            const std::string request = RequestReachedFrom(controller->Node);
            if (request.empty())
                continue;
            ++buttons;
            EXPECT_TRUE(ShowsWhenItCannotBeUsed(controller->GetGameObject()))
                << controller->GetGameObject().ToString() << " sends " << request;
        }
    EXPECT_GT(buttons, 10);
}

} // namespace
