/*
 * Acts out an advertisement service by raising its events from coroutines. The public calls start
 * these without waiting for them, so results arrive as events after the latency. CanServe is asked
 * after that wait, so a failure rigged in the meantime still counts.
 */
#include "standin/services/LocalAds.h"

#include "standin/services/LocalDialogNode.h"

namespace Standin {

void LocalAds::Init(const std::string& appKey) {
    _appKey = appKey;
    Note("ads: start");
    StartUp();
}

Task<> LocalAds::StartUp() {
    co_await Latency();
    // Set before the events, so a listener that asks at once finds the video available.
    _isStarted = true;
    InitializationCompleted.Raise();
    RewardedVideo.Available.Raise(_card);
}

Task<> LocalAds::FetchVideo() {
    co_await Latency();
    if (CanServe())
        RewardedVideo.Available.Raise(_card);
    else
        RewardedVideo.LoadFailed.Raise(_noAd);
}

Task<> LocalAds::PlayVideo() {
    co_await Latency();
    if (!CanServe())
        co_return RewardedVideo.ShowFailed.Raise(_noAd, _card);
    RewardedVideo.Opened.Raise(_card);
    CountImpression("rewarded_video");
    // The reward depends on the dialog's answer and comes before Closed, which is raised either
    // way.
    const bool isWatched = co_await LocalDialogNode::Ask(LocalDialog::RewardedVideo);
    if (isWatched)
        RewardedVideo.Rewarded.Raise({"default"}, _card);
    RewardedVideo.Closed.Raise(_card);
}

Task<> LocalAds::FetchInterstitial() {
    co_await Latency();
    _hasInterstitial = CanServe();
    if (_hasInterstitial)
        Interstitial.Ready.Raise(_card);
    else
        Interstitial.LoadFailed.Raise(_noAd);
}

Task<> LocalAds::PlayInterstitial() {
    co_await Latency();
    // The exchange uses up the loaded interstitial even if serving then fails, so another try
    // needs a new load first.
    if (!std::exchange(_hasInterstitial, false) || !CanServe())
        co_return Interstitial.ShowFailed.Raise(_noAd, _card);
    Interstitial.Opened.Raise(_card);
    Interstitial.ShowSucceeded.Raise(_card);
    CountImpression("interstitial");
    co_await LocalDialogNode::Ask(LocalDialog::Interstitial);
    Interstitial.Closed.Raise(_card);
}

void LocalAds::CountImpression(const std::string& format) {
    ImpressionDataReady.Raise(Sdk::ImpressionData{.AdNetwork = "local", .AdFormat = format});
}

} // namespace Standin
