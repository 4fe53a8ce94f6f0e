#pragma once

#include "protocol/MessageList.h"
#include "protocol/RecordList.h"

// Declares every record and message, for headers that only pass them on.
namespace Protocol {

#define DECLARE_RECORD(Class) struct Class;
PROTOCOL_RECORDS(DECLARE_RECORD)
#undef DECLARE_RECORD

#define DECLARE_MESSAGE(Id, Name, Class) struct Class;
PROTOCOL_MESSAGES(DECLARE_MESSAGE)
#undef DECLARE_MESSAGE

} // namespace Protocol
