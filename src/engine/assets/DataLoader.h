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

/// Every file below a folder, sorted by path. A folder deeper than `MostDataFolders` is not looked into: it is listed
/// as its path and a slash, for `LoadData` to refuse.
List<DataFile> ListDataFiles(const std::filesystem::path& folder);

/// Makes the assets and templates of the files, adds them to `Assets` and checks them. Returns the mistakes found.
/// `thorough` also runs the slow checks. What expansion makes spends from one budget of
/// `budget` bytes.
DataMistakes LoadData(const TypeRegistry& types, const std::filesystem::path& folder, const List<DataFile>& files,
                      bool thorough, std::size_t budget = CopyBudget::StandardBytes);
