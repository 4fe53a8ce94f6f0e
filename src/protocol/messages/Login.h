#pragma once

#include "protocol/Ids.h"
#include "protocol/Record.h"
#include "protocol/enums/Errors.h"
#include "protocol/records/Devices.h"
#include "protocol/records/PublicMeta.h"

namespace Protocol {

/// The login on the game server: the first message after the marker.
struct C2SHello : Record<C2SHello> {
    WIRE_FIELD(0, Required<std::string>, token); ///< The session token: never log it.
    WIRE_FIELD(1, std::optional<std::string>, name);
    WIRE_FIELD(2, Required<std::string>, version);
    WIRE_FIELD(3, int32_t, local_utc_offset, .IsZigzag = true); ///< Seconds.
    WIRE_FIELD(4, Required<DeviceId>, device_uid);
    WIRE_FIELD(5, Ref<FcmToken>, fcm_token, .IsOptional = true);
    WIRE_FIELD(6, Required<std::string>, locale);
};

/// The login succeeded. Times are Unix seconds.
struct S2CHello : Record<S2CHello> {
    WIRE_FIELD(0, Required<ProfileId>, profile_id);
    WIRE_FIELD(1, Ref<PublicMeta>, meta);
    WIRE_FIELD(2, int64_t, last_remote_config_update);
    WIRE_FIELD(3, bool, reset_tutorial);
    WIRE_FIELD(4, int64_t, server_time);
};

/// The login was refused.
struct S2CAuthError : Record<S2CAuthError> {
    WIRE_FIELD(0, AuthErrorCode, code);
};

} // namespace Protocol
