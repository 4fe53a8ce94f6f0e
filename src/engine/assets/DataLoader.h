#pragma once

#include "base/CopyBudget.h"
#include "base/List.h"
#include "engine/assets/DataLocation.h"

#include <filesystem>
#include <optional>
#include <string>

class TypeRegistry;

/// A data file. One with `Text` is not read from disk.
struct DataFile {
    /// Relative to the data folder, with forward slashes.
    std::string Path;
    std::optional<std::string> Text;
};

/// Holds the files of one load within `MostDataFiles` and `MostDataFileBytes`. Each is counted at the size that it
/// gives before any is read, and then read no further than that and one byte more: one that holds more, as a link to a
/// file in /proc does, which gives its size as 0, is refused there, and what is read stays within the bound.
class DataFileBounds {
public:
    /// Counts the next file, of `size` bytes, and returns the size. Throws a `DataBoundError` at the file when it
    /// passes a bound.
    std::size_t Count(std::size_t size, const DataLocation& file);
    /// The same at the size that a file on disk gives: 0 if it cannot be read, which is told as it is read.
    std::size_t Count(const std::filesystem::path& path, const DataLocation& file);

    /// What a file that was counted at `size` holds. Throws a `DataBoundError` at the file if it holds more, and a
    /// `DataError` if it cannot be read.
    static std::string Read(const std::filesystem::path& path, std::size_t size, const DataLocation& file);

private:
    std::size_t _count = 0;
    std::size_t _bytes = 0;
};

/// Every file below a folder, sorted by path. A folder deeper than `MostDataFolders` is not looked into: it is listed
/// as its path and a slash, for `LoadData` to refuse.
List<DataFile> ListDataFiles(const std::filesystem::path& folder);

/// Makes the assets and templates of the files, adds them to `Assets` and checks them. Returns the mistakes found.
/// `thorough` also runs the slow checks. What expansion makes spends from one budget of
/// `budget` bytes.
DataMistakes LoadData(const TypeRegistry& types, const std::filesystem::path& folder, const List<DataFile>& files,
                      bool thorough, std::size_t budget = CopyBudget::StandardBytes);
