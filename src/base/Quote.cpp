#include "base/Quote.h"

#include "base/Utf8.h"

std::string Excerpt(std::string_view text) {
    // Enough bytes for one character more than is shown, however long the characters: a long text costs no more.
    const std::string_view head = text.substr(0, MostQuoted * 4 + 4);
    const std::string repaired = RepairUtf8(head);

    std::string piece;
    std::size_t characters = 0;
    std::size_t i = 0;
    for (; i < repaired.size(); ++i) {
        const auto byte = static_cast<unsigned char>(repaired[i]);
        const bool starts = (byte & 0xC0) != 0x80;
        if (starts && ++characters > MostQuoted)
            break;
        piece += byte < ' ' || byte == 0x7F ? '?' : repaired[i];
    }
    if (i < repaired.size() || head.size() < text.size())
        piece += "…";
    return piece;
}

std::string Quote(std::string_view text) {
    return "'" + Excerpt(text) + "'";
}
