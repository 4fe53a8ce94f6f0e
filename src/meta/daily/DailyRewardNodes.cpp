/*
 * Turns the server's daily reward status into outputs for the calendar and sends claims back. The
 * status node publishes the whole calendar globally and splits off its last day. The item node
 * then describes one day in the scope it came from, looking up its reward in the latest metadata,
 * which reaches it separately through an event. Claiming only sends the id; the outputs change
 * when new values arrive.
 */
#include "meta/daily/DailyRewardNodes.h"

#include "base/Numbers.h"
#include "model/MetaData.h"
#include "protocol/messages/Rewards.h"
#include "protocol/records/PublicMeta.h"

using namespace Nodes::Server;
using Board::Scope;
using Protocol::DailyRewardItem;
using Protocol::RewardState;

void DailyRewardItemNode::Describe(TypeBuilder<DailyRewardItemNode>& type) {
    type.Field("Meta", &DailyRewardItemNode::Meta).Required();
    type.Field("Id", &DailyRewardItemNode::Id);
    type.Field("Number", &DailyRewardItemNode::Number);
    type.Field("RewardContent", &DailyRewardItemNode::RewardContent);
    type.Field("IsClaimed", &DailyRewardItemNode::IsClaimed);
    type.Field("CanBeClaimed", &DailyRewardItemNode::CanBeClaimed);
    type.Field("IsLocked", &DailyRewardItemNode::IsLocked);
}

void DailyRewardItemNode::Initialize() {
    Meta->MetaUpdated.Resubscribe({this, &DailyRewardItemNode::OnMetaUpdated});
}

void DailyRewardItemNode::OnValue(const Scope& scope, const Ref<DailyRewardItem>& day) {
    const int index = day->id->value;
    Id.Activate(scope, day->id);
    // Adds in 64 bits and then clamps: index 0 gives day 1, and the largest int stays as it is
    // instead of overflowing.
    Number.Activate(scope, Math::Saturate<int>(std::int64_t{index} + 1));
    // The id doubles as the index into the rewards. With seven rewards, 0 to 6 find their content.
    // An index of 7, a negative one, or a day that comes before any metadata switches the content
    // off, while the other outputs still follow the day.
    if (_meta && index >= 0 && index < _meta->daily_rewards->Count()) {
        RewardContent.Activate(scope, (*_meta->daily_rewards)[index]);
    } else {
        Log::Warning("Missing daily reward for index {0} in Meta", index);
        RewardContent.Deactivate(scope);
    }
    // At most one of the three is on. In this order, a day that goes from locked to claimable to
    // claimed has its old output switched off before the new one comes on.
    IsLocked.SetActive(scope, day->state == RewardState::LOCKED);
    CanBeClaimed.SetActive(scope, day->state == RewardState::CAN_BE_CLAIMED);
    IsClaimed.SetActive(scope, day->state == RewardState::CLAIMED);
}

void ServerDailyRewardsClaimNode::OnValue(const Scope&, const Protocol::DailyRewardId& id) {
    SendToServer(Protocol::C2SDailyRewardsClaim{.id = id});
}

void ServerDailyRewardsStatusNode::Describe(TypeBuilder<ServerDailyRewardsStatusNode>& type) {
    type.Field("Unlocked", &ServerDailyRewardsStatusNode::Unlocked);
    type.Field("ItemsExceptFinal", &ServerDailyRewardsStatusNode::ItemsExceptFinal);
    type.Field("FinalItem", &ServerDailyRewardsStatusNode::FinalItem);
    type.Field("CurrentProgress", &ServerDailyRewardsStatusNode::CurrentProgress);
    type.Field("MaxProgress", &ServerDailyRewardsStatusNode::MaxProgress);
    type.Field("HasSomethingToClaim", &ServerDailyRewardsStatusNode::HasSomethingToClaim);
    type.Field("ActiveAndHasRewards", &ServerDailyRewardsStatusNode::ActiveAndHasRewards);
    type.Field("ForceShowPopup", &ServerDailyRewardsStatusNode::ForceShowPopup);
}

void ServerDailyRewardsStatusNode::OnMessage(const Protocol::S2CDailyRewardsStatus& status) {
    const List<Ref<DailyRewardItem>>& days = *status.items;
    Unlocked.SetActive(Scope::Global, status.unlocked);
    ActiveAndHasRewards.SetActive(Scope::Global, !days.empty());
    CurrentProgress.ActivateGlobal(status.progress);
    // The index of the last day: seven days give 6.
    MaxProgress.ActivateGlobal(days.Count() - 1);
    // An empty calendar has no last day, and both `end() - 1` and `back()` need one.
    if (days.empty()) {
        ItemsExceptFinal.DeactivateGlobal();
        FinalItem.DeactivateGlobal();
    } else {
        // Seven days give a list of the first six. A single day gives an empty list here, which is
        // still activated, and becomes the final item.
        ItemsExceptFinal.ActivateGlobal(MakeRef<List<Ref<DailyRewardItem>>>(days.begin(), days.end() - 1));
        FinalItem.ActivateGlobal(days.back());
    }
    const bool canClaim =
        std::ranges::any_of(days, [](const auto& day) { return day->state == RewardState::CAN_BE_CLAIMED; });
    HasSomethingToClaim.SetActive(Scope::Global, canClaim);
    // Stricter than `HasSomethingToClaim`: with a claimable day, progress 1 leaves the popup off
    // and progress 2 turns it on.
    ForceShowPopup.SetActive(Scope::Global, canClaim && status.progress > 1);
}
