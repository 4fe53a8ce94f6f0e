/*
 * Turns the advertisement service's events into tasks that can be awaited. Both flows first make
 * sure that an advertisement is there, then create a local wait object, subscribe it to the events
 * that decide the outcome, ask for the show and await the object's task. That object holds the
 * completion, and the handlers are bound to its lifetime.
 */
#include "services/ads/AsyncRewardFlows.h"

#include "engine/audio/AudioListener.h"

namespace Integration::Ads {
namespace {

using Sdk::AdError;
using Sdk::AdInfo;

/// The outcome that a flow waits for. The handlers that it owns lapse with it, however the flow ends.
template <class T>
class AdWait : public Trackable {
public:
    // Cancellation completes the same task as the events do, so a flow has one place to wait.
    explicit AdWait(const CancellationToken& cancellation)
        : _registration(cancellation.Register({this, [this] { _completion.TrySetCancelled(); }})) {}

    Task<T> Outcome() const { return _completion.GetTask(); }

    // The Try forms tolerate another event after the outcome is set: the first one counts.
    void Succeed(const T& result) { _completion.TrySetResult(result); }
    void Fail(const AdError& error) { _completion.TrySetError(IronSourceAdException(error)); }
    void FailToShow(const AdError& error, const AdInfo&) { Fail(error); }

protected:
    CompletionSource<T> _completion;

private:
    CancellationRegistration _registration;
};

class RewardedVideoWait final : public AdWait<AdInfo> {
public:
    using AdWait::AdWait;
    // The wait is a local of the flow, so success, error and cancellation all pass through here
    // and resume the audio.
    ~RewardedVideoWait() override { Engine::AudioListener::SetPaused(false); }

    void OnOpened(const AdInfo&) { Engine::AudioListener::SetPaused(true); }
    void OnRewarded(const Sdk::AdPlacement&, const AdInfo&) { _isRewarded = true; }

    // Rewarded then Closed succeeds with the closing info; Closed alone ends in an error.
    void OnClosed(const AdInfo& info) {
        if (_isRewarded)
            Succeed(info);
        else
            _completion.TrySetError(IronSourceAdException("AD Closed without reward"));
    }

private:
    bool _isRewarded = false;
};

Sdk::IAdMediation& Mediation() {
    return *Sdk::Get<Sdk::IAdMediation>();
}

} // namespace

Task<bool> AsyncRewardFlows::RewardedAdIsAvailableAsync(CancellationToken cancellation) {
    if (Mediation().IsRewardedVideoAvailable())
        co_return true;
    AdWait<bool> wait(cancellation);
    // Waits for the service to announce a video; no load is requested here, unlike for the
    // interstitial.
    Mediation().RewardedVideo.Available.Subscribe({&wait, [&wait](const AdInfo&) { wait.Succeed(true); }});
    co_return co_await wait.Outcome();
}

Task<AdInfo> AsyncRewardFlows::RewardedAdFlowAsync(CancellationToken cancellation) {
    co_await RewardedAdIsAvailableAsync(cancellation);
    RewardedVideoWait wait(cancellation);
    auto& events = Mediation().RewardedVideo;
    // The handlers go on before the show call, so that an early event is not missed.
    events.Opened.Subscribe({&wait, &RewardedVideoWait::OnOpened});
    events.Rewarded.Subscribe({&wait, &RewardedVideoWait::OnRewarded});
    events.ShowFailed.Subscribe({&wait, &RewardedVideoWait::FailToShow});
    events.LoadFailed.Subscribe({&wait, &RewardedVideoWait::Fail});
    events.Closed.Subscribe({&wait, &RewardedVideoWait::OnClosed});
    Mediation().ShowRewardedVideo();
    co_return co_await wait.Outcome();
}

Task<bool> AsyncRewardFlows::EnsureInterstitialIsReadyAsync(CancellationToken cancellation) {
    if (Mediation().IsInterstitialReady())
        co_return true;
    AdWait<bool> wait(cancellation);
    Mediation().Interstitial.Ready.Subscribe({&wait, [&wait](const AdInfo&) { wait.Succeed(true); }});
    // A failed load ends this wait with an error, which also ends the interstitial flow before it
    // shows anything.
    Mediation().Interstitial.LoadFailed.Subscribe({&wait, &AdWait<bool>::Fail});
    Mediation().LoadInterstitial();
    co_return co_await wait.Outcome();
}

Task<AdInfo> AsyncRewardFlows::InterstitialAdFlowAsync(CancellationToken cancellation) {
    co_await EnsureInterstitialIsReadyAsync(cancellation);
    AdWait<AdInfo> wait(cancellation);
    Mediation().Interstitial.ShowFailed.Subscribe({&wait, &AdWait<AdInfo>::FailToShow});
    Mediation().Interstitial.Closed.Subscribe({&wait, &AdWait<AdInfo>::Succeed});
    Mediation().ShowInterstitial();
    co_return co_await wait.Outcome();
}

} // namespace Integration::Ads
