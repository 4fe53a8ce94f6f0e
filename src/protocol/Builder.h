#pragma once

#include "protocol/Bytes.h"

#include <array>
#include <bit>
#include <new>
#include <string_view>
#include <vector>

namespace Protocol {

/// The small writes, shared by a builder and by its cursor. Self::Claim(count) moves the head back by count bytes and
/// gives the first of them. They are forced inline: left alone, g++ takes the later fields of a long record for cold
/// code.
template <class Self>
class Prepender {
public:
    [[gnu::always_inline]] void PrependTag(int fieldNumber, int wireType) {
        Put(static_cast<Octet>(fieldNumber * 8 + wireType));
    }

    /// Seven bits a byte, the most significant group first.
    [[gnu::always_inline]] void PrependVarInt(uint64_t value) {
        Put(static_cast<Octet>(value & 0x7F));
        while ((value >>= 7) != 0)
            Put(static_cast<Octet>(value | 0x80));
    }
    [[gnu::always_inline]] void PrependVarInt(uint32_t value) { PrependVarInt(uint64_t{value}); }
    [[gnu::always_inline]] void PrependVarInt(int32_t value) { PrependVarInt(static_cast<uint32_t>(value)); }
    [[gnu::always_inline]] void PrependVarInt(int64_t value) { PrependVarInt(static_cast<uint64_t>(value)); }

    [[gnu::always_inline]] void PrependSignedVarInt(int32_t value) { PrependVarInt((value << 1) ^ (value >> 31)); }
    [[gnu::always_inline]] void PrependSignedVarInt(int64_t value) { PrependVarInt((value << 1) ^ (value >> 63)); }

    [[gnu::always_inline]] void PrependBool(bool value) { Put(static_cast<Octet>(value)); }

    [[gnu::always_inline]] void PrependFloat32(float value) {
        static_assert(std::endian::native == std::endian::little);
        Put(std::bit_cast<std::array<Octet, sizeof value>>(value));
    }

private:
    /// A store through uint8_t could change any object, so the compiler would reload the head after every byte.
    /// A store through a type of its own cannot.
    enum class Octet : uint8_t {};

    template <class Octets>
    [[gnu::always_inline]] void Put(Octets octets) {
        new (static_cast<Self&>(*this).Claim(sizeof octets)) Octets(octets);
    }
};

/// Writes a fixed buffer from its end towards its start, so that every byte count is known by the time it is needed.
/// What does not fit fails with an OutOfRangeError, after which the builder is of no use until Reset().
class Builder : public Prepender<Builder> {
public:
    class Cursor;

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

    /// Whatever is not valid UTF-8 goes out as U+FFFD.
    void PrependString(std::string_view value);

    /// Hands the head to a cursor, through which the builder is written until Close() takes it back.
    [[gnu::always_inline]] Cursor Open();
    [[gnu::always_inline]] void Close(const Cursor& cursor);

private:
    friend class Prepender<Builder>;

    [[gnu::always_inline]] uint8_t* Claim(int64_t count) {
        _head -= count;
        if (_head < 0) [[unlikely]]
            FailFull(_buffer.size());
        return _buffer.data() + _head;
    }

    [[noreturn]] static void FailFull(size_t size);

    std::vector<uint8_t> _storage;
    std::span<uint8_t> _buffer;
    int64_t _head;
};

/// A builder's head in a local variable. Stored in the builder, the head has to be written back before every check that
/// may throw, which is after every byte; a cursor's stays in a register for a whole run of numbers.
class Builder::Cursor : public Prepender<Cursor> {
public:
    Cursor(uint8_t* start, int64_t head, size_t size) : _start(start), _head(head), _size(size) {}

    int64_t Head() const { return _head; }

private:
    friend class Builder;
    friend class Prepender<Cursor>;

    [[gnu::always_inline]] uint8_t* Claim(int64_t count) {
        _head -= count;
        if (_head < 0) [[unlikely]]
            Builder::FailFull(_size);
        return _start + _head;
    }

    uint8_t* _start;
    int64_t _head;
    size_t _size;
};

inline Builder::Cursor Builder::Open() {
    return Cursor(_buffer.data(), _head, _buffer.size());
}

inline void Builder::Close(const Cursor& cursor) {
    _head = cursor._head;
}

} // namespace Protocol
