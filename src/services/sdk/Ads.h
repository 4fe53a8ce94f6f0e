/*
 * Describes the advertising service to the game: calls to start it, load and show advertisements,
 * and events that report what came of them. Rewarded videos and interstitials each have their own
 * availability test, load and show calls and group of events.
 */
#pragma once

#include "base/Event.h"
#include "base/Format.h"
#include "services/sdk/Sdk.h"

namespace Sdk {

struct AdInfo {
    std::string ToString() const { return Description; }

    std::string Description;
};

struct AdPlacement {
    std::string ToString() const { return Name; }

    std::string Name;
};

struct AdError {
    // Code 3 with the description "no ad" gives "3: no ad".
    std::string ToString() const { return Format("{}: {}", Code, Description); }

    int Code = 0;
    std::string Description;
};

// Any field may be absent, and so may the whole object in ImpressionDataReady, so a listener has
// to test both.
struct ImpressionData {
    std::optional<std::string> AdNetwork;
    std::optional<std::string> InstanceName;
    std::optional<std::string> AdFormat;
    std::optional<double> Revenue;
};

/// Finds advertisements and shows them over the game.
struct IAdMediation {
    virtual ~IAdMediation() = default;

    virtual void ValidateIntegration() = 0;
    virtual std::string PluginVersion() const = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void Init(const std::string& appKey) = 0;
    virtual void LaunchTestSuite() = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void ShowRewardedVideo() = 0;

    virtual bool IsInterstitialReady() const = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;

    Event<> InitializationCompleted;
    Event<std::optional<ImpressionData>> ImpressionDataReady;

    // The group keeps names apart that both kinds use, such as Closed and LoadFailed.
    struct {
        Event<AdInfo> Available;
        Event<> Unavailable;
        Event<AdInfo> Opened;
        Event<AdInfo> Closed;
        Event<AdPlacement, AdInfo> Rewarded;
        Event<AdPlacement, AdInfo> Clicked;
        Event<AdError, AdInfo> ShowFailed;
        // A failed load passes only the error, while a failed show also passes the advertisement.
        Event<AdError> LoadFailed;
    } RewardedVideo;

    // Unlike the group above, this one has no reward event, and it reports a successful show
    // separately from Opened.
    struct {
        Event<AdInfo> Ready;
        Event<AdError> LoadFailed;
        Event<AdInfo> Opened;
        Event<AdInfo> Clicked;
        Event<AdInfo> ShowSucceeded;
        Event<AdError, AdInfo> ShowFailed;
        Event<AdInfo> Closed;
    } Interstitial;
};

} // namespace Sdk
