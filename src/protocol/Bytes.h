#pragma once

#include <cstdint>
#include <span>

namespace Protocol {

/// A view of encoded bytes that someone else owns.
using ByteSegment = std::span<const uint8_t>;

/// The low three bits of a tag: how a reader that does not know the field gets past it.
namespace WireType {
constexpr int VarInt = 0;
constexpr int Float32 = 1;
constexpr int Counted = 2;
} // namespace WireType

} // namespace Protocol
