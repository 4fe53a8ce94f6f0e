/*
 * Instantiates the record code of the listed protocol messages.
 */
#include "protocol/AllMessages.h"

#include "protocol/Codec.h"
#include "protocol/Forward.h"

#define DECLARE_COMPILED(Class) extern template struct Protocol::Record<Protocol::Class>;
// Stops implicit instantiation of the plain records here; AllRecords.cpp holds their definitions.
PROTOCOL_RECORDS(DECLARE_COMPILED)

#define INSTANTIATE(Id, Name, Class) template struct Protocol::Record<Protocol::Class>;
PROTOCOL_MESSAGES(INSTANTIATE)
