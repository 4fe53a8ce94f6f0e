#include "protocol/Codec.h"

namespace Protocol::Codec {

void FailAbsent(const std::type_info& record, const char* field, bool isText) {
    const std::string message = Format("{0} cannot be written without its {1}", TypeName(record), field);
    if (isText)
        throw ArgumentError(message);
    throw NullReferenceError(message);
}

} // namespace Protocol::Codec
