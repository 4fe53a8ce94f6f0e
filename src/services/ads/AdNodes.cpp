/*
 * Turns an awaited advertisement into a pulse on Success or Fail. The shared Run awaits the
 * derived node's Show and takes an IronSourceAdException as the failure; a normal return is
 * success.
 */
#include "services/ads/AdNodes.h"

#include "services/ads/AsyncRewardFlows.h"

namespace Integration::Ads {

void ShowAdNode::Describe(TypeBuilder<ShowAdNode>& type) {
    type.Field("Success", &ShowAdNode::Success);
    type.Field("Fail", &ShowAdNode::Fail);
}

// Takes scope and value by copy, since the coroutine goes on after the caller's references may be
// gone.
Task<> ShowAdNode::Run(Board::Scope scope, Value arg) {
    const std::string tag = Format("{}{}", LogPrefix(), Name());
    try {
        co_await Show();
    } catch (const IronSourceAdException& error) {
        Log::Warning(*this, "{} {}", tag, DescribeFailure(error.ToString()));
        Fail.ActivateAndDeactivateInstant(scope, arg);
        co_return;
    }
    Log::Info(*this, "{} Success", tag);
    Success.ActivateAndDeactivateInstant(scope, arg);
}

Task<> IronSourceShowRewardedVideoNode::Show() {
    co_await AsyncRewardFlows::RewardedAdFlowAsync();
    // Puts the Success pulse a frame after the flow ends; a failure skips this wait.
    co_await NextFrame();
}

Task<> IronSourceShowInterstitialNode::Show() {
    co_await AsyncRewardFlows::InterstitialAdFlowAsync();
}

std::string IronSourceShowInterstitialNode::DescribeFailure(const std::string& error) const {
    return Format("Failed to show interstitial AD: {0}", error);
}

} // namespace Integration::Ads
