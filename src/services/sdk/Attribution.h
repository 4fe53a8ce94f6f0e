#pragma once

#include "base/Enum.h"
#include "base/OrderedMap.h"
#include "services/sdk/Sdk.h"

namespace Sdk {

NAMED_ENUM(AppStoreType, Unspecified, GooglePlay);

using AttributionInfo = OrderedMap<std::string, std::string>;

/// Tells which campaign an install came from.
struct IAttribution {
    virtual ~IAttribution() = default;

    virtual void SetAppStoreType(AppStoreType store) = 0;
    /// Reads the player's answer from the consent platform's stored values. False when it could not.
    virtual bool OptInOutUsingCmp() = 0;
    virtual void OptOutParams(const std::vector<std::string>& deviceParameters) = 0;
    virtual void SubscribeAdImpressions() = 0;
    virtual void Connect() = 0;
    virtual void GetAttributionInfo(Listener<AttributionInfo> listener) = 0;
    virtual void SendEvent(const std::string& name) = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
};

struct IAttributionProvider {
    virtual ~IAttributionProvider() = default;

    /// The same instance for the same key.
    virtual IAttribution& GetInstance(const std::string& apiKey) = 0;
};

} // namespace Sdk
