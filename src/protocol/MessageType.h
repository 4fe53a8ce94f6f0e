#pragma once

#include "base/Enum.h"
#include "protocol/MessageList.h"

namespace Protocol {

/// The varint in front of a message's body. S2C goes from the server to the client, C2S the other way.
#define MESSAGE_ENUMERATOR(Id, Name, Class) Name = Id,
NAMED_ENUM(MessageType, PROTOCOL_MESSAGES(MESSAGE_ENUMERATOR));
#undef MESSAGE_ENUMERATOR

} // namespace Protocol
