#pragma once

#include "services/sdk/Ads.h"
#include "standin/services/LocalService.h"

namespace Standin {

/// Has one advertisement, a card from the data. Once started, it always has a rewarded video; an interstitial must be
/// loaded for each showing.
class LocalAds final : public Sdk::IAdMediation, public LocalService {
public:
    void ValidateIntegration() override {}
    std::string PluginVersion() const override { return "local"; }
    void SetMetaData(const std::string&, const std::string&) override {}
    void Init(const std::string& appKey) override;
    void LaunchTestSuite() override { Note("ads: there is no test suite"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "ads: pause" : "ads: resume"); }

    bool IsRewardedVideoAvailable() const override { return _isStarted; }
    void LoadRewardedVideo() override { FetchVideo(); }
    void ShowRewardedVideo() override { PlayVideo(); }

    bool IsInterstitialReady() const override { return _hasInterstitial; }
    void LoadInterstitial() override { FetchInterstitial(); }
    void ShowInterstitial() override { PlayInterstitial(); }

    /// The key of the last `Init`; empty before the first.
    const std::string& AppKey() const { return _appKey; }

private:
    Task<> StartUp();
    Task<> FetchVideo();
    Task<> PlayVideo();
    Task<> FetchInterstitial();
    Task<> PlayInterstitial();

    bool CanServe() const { return _isStarted && !Rigging.Fails; }
    void CountImpression(const std::string& format);

    const Sdk::AdInfo _card{"local card"};
    const Sdk::AdError _noAd{1, "No advertisement to show"};
    std::string _appKey;
    bool _isStarted = false;
    bool _hasInterstitial = false;
};

} // namespace Standin
