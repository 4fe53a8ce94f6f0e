/*
 * Holds the parts of reading and writing field data that do not depend on a type: completing a
 * list item from an earlier one, refusing unknown keys and quoting text.
 */
#include "standin/server/content/FieldData.h"

#include "base/Quote.h"

#include <unordered_set>

namespace Standin {

DataNode WithLikeness(const DataNode& item, std::span<const DataNode> earlier, CopyBudget& budget) {
    const DataNode* like = item.IsMap() ? item.Find("like") : nullptr;
    if (!like)
        return item;
    // Text that is no number becomes one past the last item, and so fails the same test as a
    // position too high.
    const size_t index = Strings::Parse<size_t>(like->Text()).value_or(earlier.size());
    if (index >= earlier.size())
        like->Fail("'like' takes the position of an earlier item");

    DataNode whole = item;
    // Left in, `like` would later be refused as an unknown field.
    std::erase_if(whole.Children, [](const DataNode& entry) { return entry.Key == "like"; });
    std::unordered_set<std::string_view> own;
    for (const DataNode& entry : item.Children)
        own.insert(entry.Key);
    for (const DataNode& entry : earlier[index].Entries()) {
        if (own.contains(entry.Key))
            continue;
        if (!budget.Spend(MeasureData(entry).Bytes))
            like->Fail("{}", budget.Refusal());
        whole.Children.push_back(entry);
    }
    return whole;
}

void RefuseUnknownKeys(const DataNode& map, const List<std::string_view>& known) {
    for (const DataNode& entry : map.Entries())
        if (!known.Contains(entry.Key))
            entry.Fail("unknown field {}", Quote(entry.Key));
}

void AppendQuoted(std::string_view text, std::string& out) {
    out += '"';
    for (const char c : text) {
        // The cast keeps bytes from 0x80 up, as in UTF-8, from counting as negative and being
        // escaped. A line feed becomes `\x0a`.
        if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < ' ')
            fmt::format_to(std::back_inserter(out), "\\x{:02x}", static_cast<int>(c));
        else
            out += c;
    }
    out += '"';
}

} // namespace Standin
