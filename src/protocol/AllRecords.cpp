/*
 * Instantiates the record code for each class in the record list.
 */
#include "protocol/AllRecords.h"

#include "protocol/Codec.h"
#include "protocol/RecordList.h"

#define INSTANTIATE(Class) template struct Protocol::Record<Protocol::Class>;
PROTOCOL_RECORDS(INSTANTIATE)
