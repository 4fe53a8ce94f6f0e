#pragma once

#include "base/Format.h"
#include "engine/assets/DataLocation.h"

#include <optional>
#include <span>
#include <vector>

class CopyBudget;

/// Where the names in a piece of data are looked up: in `Folder`, then in `Outer`.
struct DataScope {
    std::string Folder;
    const DataScope* Outer = nullptr;

    std::string PathOf(std::string_view name) const;
};

/// A piece of a data file: `none`, a scalar, a list or a map. Asking for the wrong kind throws a `DataError`.
struct DataNode {
    enum class Kinds { None, Scalar, List, Map };

    bool IsNone() const { return Kind == Kinds::None; }
    bool IsScalar() const { return Kind == Kinds::Scalar; }
    bool IsList() const { return Kind == Kinds::List; }
    bool IsMap() const { return Kind == Kinds::Map; }

    const std::string& Text() const;
    std::span<const DataNode> Items() const;

    /// The items of a list; anything else counts as a list of one.
    std::span<const DataNode> OneOrMany() const;

    /// The values of a map, in the order written. Each has its `Key`.
    std::span<const DataNode> Entries() const;

    /// Null when the map lacks the key or has `none` for it.
    const DataNode* Find(std::string_view key) const;
    const DataNode& At(std::string_view key) const;

    template <class... Args>
    [[noreturn]] void Fail(Pattern pattern, const Args&... args) const {
        throw DataError(Location, Format(pattern, args...));
    }

    Kinds Kind = Kinds::None;
    bool IsQuoted = false;
    std::string Key;
    std::string Scalar;
    std::vector<DataNode> Children;
    DataLocation Location;
    const DataScope* Scope = nullptr;
};

/// What a tree takes as a `CopyBudget` counts it, and how deep it nests: a lone value is 1 deep.
struct DataSize {
    std::size_t Bytes = 0;
    int Depth = 0;
};

/// Walks the tree without recursion, so that any depth can be measured.
DataSize MeasureData(const DataNode& node);

/// How deep a data file may nest its maps and lists; see docs/data.md.
inline constexpr int MostDataNesting = 100;
/// How long the files of one load may be together. A file is read at a few megabytes a second, so this bounds the time
/// that a load takes; see docs/data.md.
inline constexpr std::size_t MostDataFileBytes = std::size_t(8) << 20;

/// The mistake of a file that takes the files read so far past `MostDataFileBytes`.
std::string FilesPastTheirBound();

/// The mistake of a file that holds more than the `size` that it gives.
std::string FileHoldsMoreThanItsSize(std::size_t size);

/// How many files one load may read: each costs a little to open and to keep, however short it is.
inline constexpr std::size_t MostDataFiles = 4096;

/// The mistake of the file that comes after the first `MostDataFiles`.
std::string FilesPastTheirCount();

/// How deep data folders may nest, and how long the path of one may be: a name is looked up in each folder above the
/// one where it was written, and each entry keeps the path of its folder, so both multiply what an entry costs.
inline constexpr int MostDataFolders = 16;
inline constexpr std::size_t MostDataFolderBytes = 256;

/// For a data file whose folder nests deeper, or has a longer path, than those allow: the folder past the bound, with a
/// slash at its end, and the mistake. `file` is relative to the data folder, with forward slashes.
std::optional<std::pair<std::string, std::string>> FolderPastItsBound(std::string_view file);

/// Parses one YAML document. `file` must outlive the result. Each value read spends from `budget` as `MeasureData`
/// counts it, and a value past its bound is refused as it comes, with a `DataBoundError` in the one file that passed
/// it. Safe on any thread, and several may share one budget.
DataNode ParseYaml(std::string text, const std::string* file, CopyBudget& budget, const DataScope* scope = nullptr);
