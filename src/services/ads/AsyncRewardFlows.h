#pragma once

#include "engine/tasks/Task.h"
#include "services/sdk/Ads.h"

namespace Integration::Ads {

/// An advertisement did not load, did not show or was not watched to its end.
class IronSourceAdException final : public Exception {
public:
    explicit IronSourceAdException(const std::string& message) : Exception(message) {}
    explicit IronSourceAdException(const Sdk::AdError& error) : Exception(error.Description) {}

    std::string ToString() const { return what(); }
};

/// The advertisement service's events, as results to wait for. Nothing has a time-out, and nothing keeps two flows
/// apart: one closing event ends both.
namespace AsyncRewardFlows {

/// Shows a video with the game's audio paused. It succeeds only when the reward is announced before the video closes.
Task<Sdk::AdInfo> RewardedAdFlowAsync(CancellationToken cancellation = {});
Task<bool> RewardedAdIsAvailableAsync(CancellationToken cancellation = {});

Task<Sdk::AdInfo> InterstitialAdFlowAsync(CancellationToken cancellation = {});
Task<bool> EnsureInterstitialIsReadyAsync(CancellationToken cancellation = {});

} // namespace AsyncRewardFlows
} // namespace Integration::Ads
