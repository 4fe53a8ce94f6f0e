#pragma once

#include "engine/Core.h"

namespace Integration {

/// What identifies the game to the outside services.
struct ServiceSettings final : Asset {
    static void Describe(TypeBuilder<ServiceSettings>& type);

    /// The asset "services/settings".
    static const ServiceSettings& Current();

    std::string AttributionApiKeyAndroid;
    std::string AttributionApiKeyIos;
    std::string IronSourceAppKeyProd;
    std::string IronSourceAppKeyTest;
    std::string PlayGamesWebClientId;
};

} // namespace Integration
