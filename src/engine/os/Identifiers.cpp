/*
 * Makes random identifiers from the system's entropy and MD5 digests as hexadecimal text.
 */
#include "engine/os/Identifiers.h"

#include "base/Format.h"

#include <md5.h>
#include <unistd.h>

namespace Engine {

std::string NewGuid() {
    uint8_t bytes[16];
    if (getentropy(bytes, sizeof bytes) != 0)
        throw InvalidOperationError("The system gives no random numbers");
    // The upper four bits become 4: 0xab turns into 0x4b.
    bytes[6] = (bytes[6] & 0x0f) | 0x40; // Version 4,
    // The upper two bits become 10: 0xff turns into 0xbf.
    bytes[8] = (bytes[8] & 0x3f) | 0x80; // of the RFC 4122 variant.
    std::string text;
    for (size_t i = 0; i < sizeof bytes; ++i) {
        // Hyphens before these bytes give groups of 8, 4, 4, 4 and 12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        text += Format("{:02x}", bytes[i]);
    }
    return text;
}

std::string Md5Hex(std::span<const uint8_t> bytes) {
    // Has room for 32 digits and the terminator.
    char digits[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(bytes.data(), bytes.size(), digits);
}

std::string Md5Hex(std::string_view text) {
    return Md5Hex({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

} // namespace Engine
