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

std::string ShortPath(std::string_view path) {
    // Enough bytes for one character more than is shown, as `Excerpt` takes them from the start.
    const std::string_view tail = path.substr(path.size() - std::min(path.size(), MostQuoted * 4 + 4));
    const std::string printable = Printable(tail);

    // Where the last `MostQuoted` characters start.
    std::size_t start = printable.size(), characters = 0;
    for (std::size_t i = printable.size(); i > 0 && characters <= MostQuoted; --i)
        if ((static_cast<unsigned char>(printable[i - 1]) & 0xC0) != 0x80 && ++characters <= MostQuoted)
            start = i - 1;
    if (characters <= MostQuoted && tail.size() == path.size())
        return printable;
    // Cut at the first slash of what is kept, unless the file's own name is longer than all of it.
    if (const auto slash = printable.find('/', start - 1); slash != std::string::npos && slash + 1 < printable.size())
        return "…/" + printable.substr(slash + 1);
    return "…" + printable.substr(start);
}

std::string NameSome(std::span<const std::string> names) {
    std::string some;
    for (const std::string& name : names.first(std::min(names.size(), MostNamed)))
        some.append(some.empty() ? "" : ", ").append(name);
    if (names.size() > MostNamed)
        some += Format(", {} more", names.size() - MostNamed);
    return some;
}
