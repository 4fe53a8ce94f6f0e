/*
 * Gives checked access to parsed data and words the mistakes of a load. The accessors test the
 * kind of a node before they hand out its text or children, and throw at the node's own place
 * through `Fail`, so callers can chain them without checks of their own. The references, spans and
 * pointers they return reach into the node and last no longer than it does. The remaining
 * functions word or test the bounds of a load and add up the size of a tree.
 */
#include "engine/assets/DataNode.h"

#include "base/CopyBudget.h"
#include "base/Quote.h"

#include <algorithm>

std::string DataLocation::ToString() const {
    if (!File)
        return "(made in code)";
    return Line ? Format("{}:{}", ShortPath(*File), Line) : ShortPath(*File);
}

// `Same` holds the place along with `general`, so the same words about two different lines remain
// two mistakes.
DataError::DataError(const DataLocation& where, const std::string& message, const std::string& general)
    : Exception(Format("{}: {}", where, message)), Same(general.empty() ? "" : Format("{}: {}", where, general)),
      Where(where) {}

std::string DataScope::PathOf(std::string_view name) const {
    return Folder.empty() ? std::string(name) : std::string(Folder).append("/").append(name);
}

namespace {

[[noreturn]] void FailKind(const DataNode& node, std::string_view wanted) {
    if (node.Key.empty())
        node.Fail("expected {}", wanted);
    node.Fail("{} must be {}", Quote(node.Key), wanted);
}

} // namespace

const std::string& DataNode::Text() const {
    if (!IsScalar())
        FailKind(*this, "a single value");
    return Scalar;
}

std::span<const DataNode> DataNode::Items() const {
    if (!IsList())
        FailKind(*this, "a list");
    return Children;
}

std::span<const DataNode> DataNode::OneOrMany() const {
    // A `none` gives its own children rather than itself, so it does not count as a list of one.
    return IsList() || IsNone() ? std::span(Children) : std::span(this, 1);
}

std::span<const DataNode> DataNode::Entries() const {
    if (!IsMap())
        FailKind(*this, "a map");
    return Children;
}

const DataNode* DataNode::Find(std::string_view key) const {
    const auto entries = Entries();
    // The first entry with the key decides: if it is `none`, the result is null even when a later
    // entry repeats the key with a value.
    const auto entry = std::ranges::find(entries, key, &DataNode::Key);
    return entry == entries.end() || entry->IsNone() ? nullptr : &*entry;
}

const DataNode& DataNode::At(std::string_view key) const {
    const DataNode* entry = Find(key);
    if (!entry)
        Fail("{} is missing{}", Quote(key), Key.empty() ? "" : " in " + Quote(Key));
    return *entry;
}

std::string FilesPastTheirBound() {
    return Format("the data files come to more than {} MB with this one, which is all that one load may read",
                  MostDataFileBytes >> 20);
}

std::string FileHoldsMoreThanItsSize(std::size_t size) {
    return Format(
        "the file holds more than the {} bytes that its size gives, which is all of it that one load may read", size);
}

std::string FilesPastTheirCount() {
    return Format("this is one data file more than the {} that one load may read", MostDataFiles);
}

std::optional<std::pair<std::string, std::string>> FolderPastItsBound(std::string_view file) {
    // For `a/b/c.yaml` this is `a/b/`, whose two slashes make it 2 deep. Without a slash, `npos` +
    // 1 wraps to 0, and the empty folder passes both bounds.
    const std::string_view folder = file.substr(0, file.rfind('/') + 1);
    int depth = 0;
    for (std::size_t slash = folder.find('/'); slash != std::string_view::npos; slash = folder.find('/', slash + 1))
        if (++depth > MostDataFolders)
            return std::pair(
                std::string(folder.substr(0, slash + 1)),
                Format("this folder lies {} deep, and data folders may nest at most {} deep", depth, MostDataFolders));
    // The 1 is for the slash at the end, which the bound leaves out.
    if (folder.size() > MostDataFolderBytes + 1)
        return std::pair(std::string(folder),
                         Format("the path of this folder is {} bytes long, and that of a data folder may be at most {}",
                                folder.size() - 1, MostDataFolderBytes));
    return std::nullopt;
}

DataSize MeasureData(const DataNode& node) {
    DataSize size;
    std::vector<std::pair<const DataNode*, int>> open{{&node, 1}};
    while (!open.empty()) {
        const auto [next, depth] = open.back();
        open.pop_back();
        size.Bytes += CopyBudget::PerValue + next->Key.size() + next->Scalar.size();
        size.Depth = std::max(size.Depth, depth);
        for (const DataNode& child : next->Children)
            open.emplace_back(&child, depth + 1);
    }
    return size;
}
