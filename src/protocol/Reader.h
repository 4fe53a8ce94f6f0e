#pragma once

#include "protocol/Bytes.h"

#include <cstring>
#include <string>

namespace Protocol {

struct FieldTag {
    int FieldNumber;
    int WireType;
};

/// A cursor over received bytes. It trusts none of them: a read or skip past the segment's end is an OutOfRangeError.
class Reader {
public:
    explicit Reader(ByteSegment bytes, int64_t offset = 0);

    /// The index of the next byte within the segment.
    int64_t Offset() const { return _offset; }
    void SetOffset(int64_t offset);
    void Reset() { _offset = 0; }

    FieldTag ReadTag() {
        const uint8_t tag = *Take(1);
        return {tag >> 3, tag & 7};
    }

    /// Reads the next tag only if it is this field's, whatever its wire type.
    bool TryReadTag(int fieldNumber) {
        if (_offset >= _end || _data[_offset] >> 3 != fieldNumber)
            return false;
        ++_offset;
        return true;
    }

    /// A varint may be of any length; the bits that do not fit are lost.
    int64_t ReadVarIntAsLong() {
        uint64_t value = 0;
        uint8_t byte = 0;
        do {
            byte = *Take(1);
            value = (value << 7) | (byte & 0x7F);
        } while ((byte & 0x80) != 0);
        return static_cast<int64_t>(value);
    }
    int32_t ReadVarInt() { return static_cast<int32_t>(ReadVarIntAsLong()); }
    bool ReadVarIntAsBool() { return ReadVarInt() == 1; }

    int64_t ReadSignedVarIntAsLong() {
        const auto value = static_cast<uint64_t>(ReadVarIntAsLong());
        return static_cast<int64_t>((value >> 1) ^ (0 - (value & 1)));
    }
    int32_t ReadSignedVarInt() { return static_cast<int32_t>(ReadSignedVarIntAsLong()); }

    float ReadFloat32() {
        float value = 0;
        std::memcpy(&value, Take(sizeof value), sizeof value);
        return value;
    }

    /// Whatever is not valid UTF-8 arrives as U+FFFD.
    std::string ReadString();

    void SkipWireType(int wireType);

private:
    const uint8_t* Take(int64_t count) {
        if (count < 0 || count > _end - _offset) [[unlikely]]
            FailOutOfRange(count);
        const uint8_t* bytes = _data + _offset;
        _offset += count;
        return bytes;
    }

    [[noreturn]] void FailOutOfRange(int64_t count) const;

    const uint8_t* _data;
    int64_t _end;
    int64_t _offset = 0;
};

} // namespace Protocol
