#include "base/Quote.h"

#include "base/Utf8.h"

std::string Excerpt(std::string_view text, std::string_view kept) {
    // Enough bytes for one character more than is shown, however long the characters: a long text costs no more.
    const std::string_view head = text.substr(0, MostQuoted * 4 + 4);
    const std::string printable = Printable(head, kept);

    std::size_t characters = 0;
    std::size_t end = 0;
    for (; end < printable.size(); ++end)
        if ((static_cast<unsigned char>(printable[end]) & 0xC0) != 0x80 && ++characters > MostQuoted)
            break;
    std::string piece = printable.substr(0, end);
    if (end < printable.size() || head.size() < text.size())
        piece += "…";
    return piece;
}

std::string Quote(std::string_view text) {
    return "'" + Excerpt(text) + "'";
}
