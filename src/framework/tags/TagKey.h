#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace HVUtils::Tags {

/// The 128 bits that identify a tag. Data spells a key as a word, of which this is the hash.
struct TagKey {
    static TagKey Of(std::string_view word);

    /// 32 hexadecimal digits.
    std::string ToString() const;

    bool operator==(const TagKey&) const = default;

    std::uint64_t High = 0;
    std::uint64_t Low = 0;
};

} // namespace HVUtils::Tags

template <>
struct std::hash<HVUtils::Tags::TagKey> {
    std::size_t operator()(const HVUtils::Tags::TagKey& key) const { return key.High ^ key.Low; }
};
