#pragma once

#include "services/sdk/PlayGames.h"
#include "services/sdk/Review.h"
#include "standin/services/LocalService.h"

namespace Standin {

/// Always shows its dialog, and keeps no review.
class LocalReviews final : public Sdk::IReviewManager, public LocalService {
public:
    Task<Sdk::ReviewRequest> RequestReviewFlow() override;
    Task<Sdk::ReviewLaunch> LaunchReviewFlow(std::string reviewInfo) override;
};

/// The device has one player, who agrees to everything.
class LocalPlayGames final : public Sdk::IPlayGames, public LocalService {
public:
    /// In the player's language, from the stand-ins' texts; in English where the data has none.
    static std::string PlayerName();

    void Initialize(Sdk::Activity) override {}
    void RequestServerSideAccess(Sdk::Activity activity, const std::string& webClientId, bool forceRefreshToken,
                                 Sdk::Listener<std::string> serverAuthCode,
                                 Sdk::Listener<std::string> failure) override;
    void GetCurrentPlayer(Sdk::Activity activity, Sdk::Listener<std::string> displayName,
                          Sdk::Listener<std::string> failure) override;

private:
    Task<> Answer(std::string text, Sdk::Listener<std::string> success, Sdk::Listener<std::string> failure);
};

} // namespace Standin
