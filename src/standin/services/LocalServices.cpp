/*
 * Fills the service slots with local objects, one for each interface, after adding the two asset
 * types that those objects look for in the data. It only constructs and installs; no service is
 * started here.
 */
#include "standin/services/LocalServices.h"

#include "engine/assets/TypeRegistry.h"
#include "standin/services/LocalAds.h"
#include "standin/services/LocalAnalytics.h"
#include "standin/services/LocalAuth.h"
#include "standin/services/LocalConsent.h"
#include "standin/services/LocalDevice.h"
#include "standin/services/LocalDialogNode.h"
#include "standin/services/LocalFirebase.h"
#include "standin/services/LocalStore.h"

namespace Standin {

void RegisterLocalServices(TypeRegistry& types) {
    // LocalRemoteConfig::FetchAsync collects the first type, and LocalDialogNode::Ask searches the
    // nodes of the second.
    types.Add<RemoteConfigValues, LocalDialogNode>();

    Sdk::Install<Sdk::IFirebaseApp>(MakeRef<LocalFirebaseApp>());
    Sdk::Install<Sdk::IAuth>(MakeRef<LocalAuth>());
    Sdk::Install<Sdk::IMessaging>(MakeRef<LocalMessaging>());
    Sdk::Install<Sdk::IFirebaseRemoteConfig>(MakeRef<LocalRemoteConfig>());
    Sdk::Install<Sdk::IDevice>(MakeRef<LocalDevice>());
    Sdk::Install<Sdk::IConsentPlatform>(MakeRef<LocalConsent>());
    Sdk::Install<Sdk::IFirebaseAnalytics>(MakeRef<LocalAnalytics>());
    // Only the provider is installed, because its GetInstance returns the same object as the
    // attribution itself.
    Sdk::Install<Sdk::IAttributionProvider>(MakeRef<LocalAttribution>());
    Sdk::Install<Sdk::IAdMediation>(MakeRef<LocalAds>());
    Sdk::Install<Sdk::IReviewManager>(MakeRef<LocalReviews>());
    Sdk::Install<Sdk::IPlayGames>(MakeRef<LocalPlayGames>());
    Sdk::Install(MakeRef<Sdk::EngineAnalytics>());
}

} // namespace Standin
