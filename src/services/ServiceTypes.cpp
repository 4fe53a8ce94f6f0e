/*
 * Adds the types of the outside services to the type registry and hooks the analytics setup to
 * scene loading. Nothing is created here: the function hands over types, plus one callback that
 * runs later. Each type is named explicitly, so a new one needs its header included above and its
 * name in an Add list.
 */
#include "services/ServiceTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "services/ServiceSettings.h"
#include "services/ads/AdNodes.h"
#include "services/ads/IronSourceIntegration.h"
#include "services/analytics/FirebaseAnalyticsNode.h"
#include "services/analytics/RuntimeAnalytics.h"
#include "services/analytics/VelmorAnalyticsSetup.h"
#include "services/attribution/AdTrackingNode.h"
#include "services/attribution/TenjinIntegration.h"
#include "services/consent/ConsentNodes.h"
#include "services/firebase/AuthNodes.h"
#include "services/firebase/FirebaseInitNode.h"
#include "services/firebase/FirebaseMessagingNode.h"
#include "services/firebase/RemoteConfigNodes.h"
#include "services/playgames/PlayGamesNodes.h"
#include "services/review/FeedbackNodes.h"

// Both using directives are local to the function. The second lets the Firebase nodes be listed
// without a prefix, while the other groups keep their namespace.
void RegisterServiceTypes(TypeRegistry& types) {
    using namespace Integration;
    using namespace Integration::Firebase;

    types.Add<ServiceSettings>();
    types.Add<FirebaseInitNode, FirebaseAuthNode, FirebaseAuthAnonymousNode, FirebaseAuthTokenNode,
              GameCenterFirebaseAuthNode, GameCenterNode, FirebaseMessagingNode>();
    types.Add<FirebaseRemoteConfigService, FirebaseRemoteConfigNode, FirebaseRemoteConfigBoolNode,
              FirebaseRemoteConfigIntNode, FirebaseRemoteConfigFloatNode, FirebaseRemoteConfigStringNode,
              TutorialRemoteConfigDisabledStepsNode>();
    types.Add<Consent::ConsentService, Consent::ConsentStatusNode, Consent::GiveConsentNode,
              Consent::ServerUpdateConsentNode>();
    types.Add<FirebaseAnalyticsNode, Analytics::AudioAnalytics, Analytics::ScreenFpsAnalytics,
              Analytics::GameTimeAnalytics>();
    types.Add<Attribution::TenjinIntegration, Attribution::AdTrackingNode>();
    types.Add<Ads::IronSourceIntegration, Ads::IronSourceShowRewardedVideoNode, Ads::IronSourceShowInterstitialNode>();
    types.Add<Review::GooglePlayFeedbackRequestNode, Review::FeedbackCompletedNode,
              Review::AppStoreFeedbackRequestNode>();
    types.Add<PlayGames::PlayGamesFirebaseAuthNode, PlayGames::PlayGamesServicesNode>();

    // Subscribed rather than called, so the setup waits for the event before a scene loads instead
    // of running during registration.
    types.BeforeSceneLoad.Subscribe(&Analytics::VelmorAnalyticsSetup::Setup);
}
