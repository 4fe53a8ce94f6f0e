#pragma once

#include "base/Enum.h"
#include "engine/tasks/Task.h"
#include "services/sdk/Sdk.h"

namespace Sdk {

NAMED_ENUM(ReviewErrorCode, NoError, ErrorRequestingFlow, ErrorLaunchingFlow, PlayStoreNotFound);

struct ReviewRequest {
    ReviewErrorCode Error{};
    /// Means something to the store only.
    std::string ReviewInfo;
};

struct ReviewLaunch {
    ReviewErrorCode Error{};
    bool IsSuccessful = false;
};

/// The store's review dialog. The store decides whether it shows, and never tells what the player did with it.
struct IReviewManager {
    virtual ~IReviewManager() = default;

    virtual Task<ReviewRequest> RequestReviewFlow() = 0;
    virtual Task<ReviewLaunch> LaunchReviewFlow(std::string reviewInfo) = 0;
};

} // namespace Sdk
