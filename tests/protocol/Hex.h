/*
 * Converts between readable hex text and bytes, and between records and their encoded form, so
 * that codec tests can state wire data as strings.
 */
#pragma once

#include "base/Format.h"
#include "protocol/Builder.h"
#include "protocol/Reader.h"

#include <string>
#include <vector>

/// Pairs of hexadecimal digits; spaces between them are ignored.
inline std::vector<uint8_t> FromHex(std::string hex) {
    std::erase(hex, ' ');
    std::vector<uint8_t> bytes;
    // An odd count of digits makes the last one a byte by itself.
    for (size_t i = 0; i < hex.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

// Takes each byte as an int so that it is formatted as a number, not as a character.
inline std::string ToHex(Protocol::ByteSegment bytes) {
    std::string hex;
    for (const int byte : bytes)
        hex += Format("{0}{1:02X}", hex.empty() ? "" : " ", byte);
    return hex;
}

template <class T>
std::string Written(const T& object) {
    Protocol::Builder builder(4096);
    object.WriteTo(builder);
    return ToHex(builder.GetBuffer());
}

// Bytes left over after the record are not reported.
template <class T>
auto Read(const std::string& hex) {
    const auto bytes = FromHex(hex);
    Protocol::Reader reader(bytes);
    return T::ReadFrom(reader);
}
