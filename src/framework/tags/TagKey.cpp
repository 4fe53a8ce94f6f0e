/*
 * Hashes a word byte by byte into 128 bits, kept as two halves. Each prints as 16 padded digits,
 * so leading zeros survive.
 */
#include "framework/tags/TagKey.h"

#include "base/Format.h"

namespace HVUtils::Tags {

TagKey TagKey::Of(std::string_view word) {
    // FNV-1a.
    constexpr __uint128_t prime = (__uint128_t(1) << 88) + 0x13b;
    __uint128_t hash = __uint128_t(0x6c62272e07bb0142) << 64 | 0x62b821756295c58d;
    // As a signed char, a byte above 127 would be sign-extended and flip the upper bits too.
    for (const unsigned char byte : word)
        hash = (hash ^ byte) * prime;
    return {static_cast<std::uint64_t>(hash >> 64), static_cast<std::uint64_t>(hash)};
}

std::string TagKey::ToString() const {
    return Format("{:016x}{:016x}", High, Low);
}

} // namespace HVUtils::Tags
