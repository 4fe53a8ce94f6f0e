#pragma once

#include "protocol/Bytes.h"

#include <bit>
#include <cstring>
#include <string_view>
#include <vector>

namespace Protocol {

/// Writes a fixed buffer from its end towards its start, so that every byte count is known by the time it is needed.
/// What does not fit fails with an OutOfRangeError, after which the builder is of no use until Reset().
class Builder {
public:
    explicit Builder(int size);
    /// These two write into the caller's buffer, which must outlive the builder.
    explicit Builder(std::span<uint8_t> buffer);
    Builder(std::span<uint8_t> buffer, int head);

    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;

    /// The index of the first byte written so far.
    int64_t Head() const { return _head; }
    /// The bytes written so far, valid until the next write.
    ByteSegment GetBuffer() const;
    void Reset() { _head = std::ssize(_buffer); }

    void PrependTag(int fieldNumber, int wireType) { *Claim(1) = static_cast<uint8_t>(fieldNumber * 8 + wireType); }

    /// Seven bits a byte, the most significant group first.
    void PrependVarInt(uint64_t value) {
        *Claim(1) = static_cast<uint8_t>(value & 0x7F);
        while ((value >>= 7) != 0)
            *Claim(1) = static_cast<uint8_t>(value | 0x80);
    }
    void PrependVarInt(uint32_t value) { PrependVarInt(uint64_t{value}); }
    void PrependVarInt(int32_t value) { PrependVarInt(static_cast<uint32_t>(value)); }
    void PrependVarInt(int64_t value) { PrependVarInt(static_cast<uint64_t>(value)); }

    void PrependSignedVarInt(int32_t value) { PrependVarInt((value << 1) ^ (value >> 31)); }
    void PrependSignedVarInt(int64_t value) { PrependVarInt((value << 1) ^ (value >> 63)); }

    void PrependBool(bool value) { *Claim(1) = value ? 1 : 0; }

    void PrependFloat32(float value) {
        static_assert(std::endian::native == std::endian::little);
        std::memcpy(Claim(sizeof value), &value, sizeof value);
    }

    /// Whatever is not valid UTF-8 goes out as U+FFFD.
    void PrependString(std::string_view value);

private:
    uint8_t* Claim(int64_t count) {
        _head -= count;
        if (_head < 0) [[unlikely]]
            FailFull();
        return _buffer.data() + _head;
    }

    [[noreturn]] void FailFull() const;

    std::vector<uint8_t> _storage;
    std::span<uint8_t> _buffer;
    int64_t _head;
};

} // namespace Protocol
