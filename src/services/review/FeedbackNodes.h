#pragma once

#include "board/NodeBases.h"
#include "services/sdk/Review.h"

namespace Integration::Review {

/// When the game last asked for a review on this device.
namespace FeedbackStatusOnDevice {

inline constexpr std::string_view PlayerPrefsFeedbackLastAsked = "feedback_last_ask";
inline constexpr int TimeoutSeconds = 30 * 24 * 60 * 60;

void MemorizeThatAskedForFeedback();
bool ShouldAskForFeedback();

} // namespace FeedbackStatusOnDevice

/// Runs the store's review flow for every input: how often that is, is up to the board. `FlowSuccess` does not mean
/// that the player wrote a review.
class GooglePlayFeedbackRequestNode final : public Board::ActionNode {
public:
    static void Describe(TypeBuilder<GooglePlayFeedbackRequestNode>& type);

    void Initialize() override { EnsureReviewManager(); }
    void OnPortActivated(const Board::Scope&, int, const Value&) override { RunReviewFlow(); }

    Board::Output FlowSuccess;

private:
    void EnsureReviewManager();
    Task<> RunReviewFlow();

    Ref<Sdk::IReviewManager> _reviewManager;
};

class FeedbackCompletedNode final : public Board::ActionNode {
public:
    void OnPortActivated(const Board::Scope&, int, const Value&) override {
        FeedbackStatusOnDevice::MemorizeThatAskedForFeedback();
    }
};

/// The counterpart for the App Store. On this platform it does nothing.
class AppStoreFeedbackRequestNode final : public Board::ActionNode {
public:
    static void Describe(TypeBuilder<AppStoreFeedbackRequestNode>& type);

    void OnPortActivated(const Board::Scope&, int, const Value&) override {}

    Board::Output Success;
};

} // namespace Integration::Review
