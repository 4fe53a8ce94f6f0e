/*
 * Sets up the backwards-writing buffer and holds its string and failure paths. The head starts at
 * the end and falls with each write, so the finished message runs from the head to the buffer's
 * end.
 */
#include "protocol/Builder.h"

#include "base/Errors.h"
#include "base/Format.h"
#include "base/Utf8.h"

#include <algorithm>

namespace Protocol {

Builder::Builder(int size) : _storage(static_cast<size_t>(size)), _buffer(_storage), _head(size) {}

Builder::Builder(std::span<uint8_t> buffer) : _buffer(buffer), _head(std::ssize(buffer)) {}

Builder::Builder(std::span<uint8_t> buffer, int head) : _buffer(buffer), _head(head) {
    if (head < 0 || head > std::ssize(buffer))
        throw OutOfRangeError(Format("Head {0} is outside a buffer of {1} bytes", head, buffer.size()));
}

ByteSegment Builder::GetBuffer() const {
    // A write that did not fit leaves the head negative, and there is no message to give until
    // Reset().
    if (_head < 0)
        FailFull(_buffer.size());
    return _buffer.subspan(static_cast<size_t>(_head));
}

void Builder::PrependString(std::string_view value) {
    if (!IsValidUtf8(value)) [[unlikely]] {
        // Goes one level deep, as the repaired text passes the check.
        PrependString(RepairUtf8(value));
        return;
    }
    // Text first, length second, because writing runs backwards: "abc" ends up as 3, a, b, c.
    std::copy(value.begin(), value.end(), Claim(std::ssize(value)));
    PrependVarInt(uint64_t{value.size()});
}

void Builder::FailFull(size_t size) {
    throw OutOfRangeError(Format("The message does not fit into {0} bytes", size));
}

} // namespace Protocol
