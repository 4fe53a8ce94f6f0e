#include "services/ServiceTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "services/firebase/AuthNodes.h"
#include "services/firebase/FirebaseInitNode.h"
#include "services/firebase/FirebaseMessagingNode.h"
#include "services/firebase/RemoteConfigNodes.h"

void RegisterServiceTypes(TypeRegistry& types) {
    using namespace Integration::Firebase;

    types.Add<FirebaseInitNode, FirebaseAuthNode, FirebaseAuthAnonymousNode, FirebaseAuthTokenNode,
              GameCenterFirebaseAuthNode, GameCenterNode, FirebaseMessagingNode>();
    types.Add<FirebaseRemoteConfigService, FirebaseRemoteConfigNode, FirebaseRemoteConfigBoolNode,
              FirebaseRemoteConfigIntNode, FirebaseRemoteConfigFloatNode, FirebaseRemoteConfigStringNode,
              TutorialRemoteConfigDisabledStepsNode>();
}
