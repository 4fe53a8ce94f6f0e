#include "protocol/Reader.h"

#include "base/Errors.h"
#include "base/Format.h"
#include "base/Utf8.h"

namespace Protocol {

Reader::Reader(ByteSegment bytes, int64_t offset) : _data(bytes.data()), _end(std::ssize(bytes)) {
    SetOffset(offset);
}

void Reader::SetOffset(int64_t offset) {
    if (offset < 0 || offset > _end)
        throw OutOfRangeError(Format("Offset {0} is outside a message of {1} bytes", offset, _end));
    _offset = offset;
}

std::string Reader::ReadString() {
    const int32_t count = ReadVarInt();
    const auto* characters = reinterpret_cast<const char*>(Take(count));
    const std::string_view text(characters, static_cast<size_t>(count));
    return IsValidUtf8(text) ? std::string(text) : RepairUtf8(text);
}

void Reader::SkipWireType(int wireType) {
    switch (wireType) {
    case WireType::VarInt:
        ReadVarIntAsLong();
        break;
    case WireType::Float32:
        Take(sizeof(float));
        break;
    case WireType::Counted:
        Take(ReadVarInt());
        break;
    default:
        throw InvalidOperationError(Format("Unexpected wire type {0}", wireType));
    }
}

void Reader::FailOutOfRange(int64_t count) const {
    throw OutOfRangeError(
        Format("Cannot read {0} bytes at offset {1} of a message of {2} bytes", count, _offset, _end));
}

} // namespace Protocol
