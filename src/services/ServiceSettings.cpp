/*
 * Binds the five service keys to named, required fields and fetches the settings object by its
 * asset path.
 */
#include "services/ServiceSettings.h"

#include "engine/assets/Assets.h"

namespace Integration {

void ServiceSettings::Describe(TypeBuilder<ServiceSettings>& type) {
    // The text names the field apart from the member pointer, so renaming the member alone leaves
    // the described name unchanged.
    type.Field("AttributionApiKeyAndroid", &ServiceSettings::AttributionApiKeyAndroid).Required();
    type.Field("AttributionApiKeyIos", &ServiceSettings::AttributionApiKeyIos).Required();
    type.Field("IronSourceAppKeyProd", &ServiceSettings::IronSourceAppKeyProd).Required();
    type.Field("IronSourceAppKeyTest", &ServiceSettings::IronSourceAppKeyTest).Required();
    type.Field("PlayGamesWebClientId", &ServiceSettings::PlayGamesWebClientId).Required();
}

const ServiceSettings& ServiceSettings::Current() {
    return *Assets::Get<ServiceSettings>("services/settings");
}

} // namespace Integration
