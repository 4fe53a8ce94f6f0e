#pragma once

#include "protocol/Record.h"
#include "protocol/enums/Errors.h"

namespace Protocol {

/// A request failed or was refused.
struct S2CError : Record<S2CError> {
    WIRE_FIELD(0, ErrorCode, reason);
};

} // namespace Protocol
