#include "standin/services/LocalServices.h"

#include "engine/assets/TypeRegistry.h"
#include "standin/services/LocalAuth.h"
#include "standin/services/LocalFirebase.h"

namespace Standin {

void RegisterLocalServices(TypeRegistry& types) {
    types.Add<RemoteConfigValues>();

    Sdk::Install<Sdk::IFirebaseApp>(MakeRef<LocalFirebaseApp>());
    Sdk::Install<Sdk::IAuth>(MakeRef<LocalAuth>());
    Sdk::Install<Sdk::IMessaging>(MakeRef<LocalMessaging>());
    Sdk::Install<Sdk::IFirebaseRemoteConfig>(MakeRef<LocalRemoteConfig>());
}

} // namespace Standin
