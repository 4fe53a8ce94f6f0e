/*
 * Remembers when the player was last asked for feedback and runs the store's review flow. The two
 * are separate: the flow neither consults nor updates the stored time.
 */
#include "services/review/FeedbackNodes.h"

#include "framework/utils/DateTimeUtils.h"
#include "toolkit/utils/PlayerPrefsUtils.h"

namespace Integration::Review {

using HVUtils::DateTimeUtils::ClientUtcNowTimestamp;

void FeedbackStatusOnDevice::MemorizeThatAskedForFeedback() {
    // The timestamp is clamped to the range of the stored integer.
    PlayerPrefsUtils::SetLong(PlayerPrefsFeedbackLastAsked, Math::Saturate<std::int64_t>(ClientUtcNowTimestamp()));
}

bool FeedbackStatusOnDevice::ShouldAskForFeedback() {
    const auto lastAsked = static_cast<double>(PlayerPrefsUtils::GetLong(PlayerPrefsFeedbackLastAsked));
    // The limit is 2,592,000 seconds, or 30 days, and exactly that much is not enough. A clock set
    // back before the last request also gives false.
    return ClientUtcNowTimestamp() - lastAsked > TimeoutSeconds;
}

void GooglePlayFeedbackRequestNode::Describe(TypeBuilder<GooglePlayFeedbackRequestNode>& type) {
    type.Field("FlowSuccess", &GooglePlayFeedbackRequestNode::FlowSuccess);
}

void GooglePlayFeedbackRequestNode::EnsureReviewManager() {
    // Keeps the first manager, so the repeated call from RunReviewFlow costs nothing after
    // Initialize.
    if (!_reviewManager)
        _reviewManager = Sdk::Get<Sdk::IReviewManager>();
}

Task<> GooglePlayFeedbackRequestNode::RunReviewFlow() {
    EnsureReviewManager();
    const Sdk::ReviewRequest request = co_await _reviewManager->RequestReviewFlow();
    if (request.Error != Sdk::ReviewErrorCode::NoError) {
        Log::Error("{}", request.Error);
        co_return;
    }

    // The launch needs the ReviewInfo from the request, so a failed request ends the flow above.
    const Sdk::ReviewLaunch launch = co_await _reviewManager->LaunchReviewFlow(request.ReviewInfo);
    if (launch.Error != Sdk::ReviewErrorCode::NoError) {
        Log::Error("{}", launch.Error);
    } else if (launch.IsSuccessful) {
        Log::Info("Flow operation succeeded");
        FlowSuccess.ActivateGlobal();
    }
}

void AppStoreFeedbackRequestNode::Describe(TypeBuilder<AppStoreFeedbackRequestNode>& type) {
    type.Field("Success", &AppStoreFeedbackRequestNode::Success);
}

} // namespace Integration::Review
