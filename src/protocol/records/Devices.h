#pragma once

#include "protocol/Ids.h"
#include "protocol/Record.h"

namespace Protocol {

/// The device's push-messaging token.
struct FcmToken : Record<FcmToken> {
    WIRE_FIELD(0, Required<std::string>, token);
    WIRE_FIELD(1, int64_t, obtained);
};

/// The server's record of a device.
struct DeviceInfo : Record<DeviceInfo> {
    WIRE_FIELD(0, Required<DeviceId>, uid);
    WIRE_FIELD(1, int64_t, first_login);
    WIRE_FIELD(2, int64_t, last_login);
    WIRE_FIELD(3, Ref<FcmToken>, fcm_token, .IsOptional = true);
    WIRE_FIELD(4, std::optional<std::string>, ip);
};

} // namespace Protocol
