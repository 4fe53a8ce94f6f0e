#include "standin/server/content/FieldData.h"

namespace Standin {

DataNode WithLikeness(const DataNode& item, std::span<const DataNode> earlier) {
    const DataNode* like = item.IsMap() ? item.Find("like") : nullptr;
    if (!like)
        return item;
    const size_t index = Strings::Parse<size_t>(like->Text()).value_or(earlier.size());
    if (index >= earlier.size())
        like->Fail("'like' takes the position of an earlier item");

    DataNode whole = item;
    std::erase_if(whole.Children, [](const DataNode& entry) { return entry.Key == "like"; });
    for (const DataNode& entry : earlier[index].Entries())
        if (std::ranges::find(item.Children, entry.Key, &DataNode::Key) == item.Children.end())
            whole.Children.push_back(entry);
    return whole;
}

void RefuseUnknownKeys(const DataNode& map, const List<std::string_view>& known) {
    for (const DataNode& entry : map.Entries())
        if (!known.Contains(entry.Key))
            entry.Fail("unknown field '{}'", entry.Key);
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < ' ')
            quoted += Format("\\x{:02x}", static_cast<int>(c));
        else
            quoted += c;
    }
    return quoted + '"';
}

} // namespace Standin
