#pragma once

#include "base/Callback.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace Engine::Files {

/// Nothing if there is no such file. Throws an error that names it if there is one that cannot be read, such as a
/// folder, and for anything but a plain file, such as a pipe, which it never waits for.
std::optional<std::string> Read(const std::filesystem::path& path);
/// As `Read`, but reads no more than `most` bytes and one more: a text longer than `most` is the start of a longer
/// file, which was not read whole.
std::optional<std::string> Read(const std::filesystem::path& path, std::size_t most);

/// Replaces a file with one that only its owner can read, creating its folder if need be. A kill or a power cut at any
/// moment leaves the old contents or the new, also once it has returned, and the temporary copy that such a kill leaves
/// is removed by a later write. Throws a `std::system_error` that names the file on failure. Any thread may call it.
void WriteAtomically(const std::filesystem::path& path, std::string_view contents);

/// Throws a `std::system_error` unless a file can be written in the folder.
void RequireWritableFolder(const std::filesystem::path& folder);

/// Keeps a folder for this process until the lock is destroyed or the process ends, however it ends: an advisory lock
/// on an empty file `.lock` in the folder, which stays behind unlocked. Whoever else asks for the folder meanwhile is
/// refused, in this process too.
class FolderLock {
public:
    /// Holds nothing.
    FolderLock() = default;
    FolderLock(FolderLock&& other) noexcept : _handle(std::exchange(other._handle, -1)) {}
    FolderLock& operator=(FolderLock other) noexcept;
    ~FolderLock();

    /// Makes the folder if need be. Nothing if the folder is held already; throws a `std::system_error` that names the
    /// lock file if it cannot be made.
    static std::optional<FolderLock> TryHold(const std::filesystem::path& folder);

private:
    explicit FolderLock(int handle) : _handle(handle) {}

    int _handle = -1;
};

/// Renames a file that was read and turned out to be damaged, so that it is not overwritten, says so in a warning, and
/// reports it as a `Trouble`. False if even that fails.
bool SetAside(const std::filesystem::path& path, std::string_view reason);

/// What the player is told about a file that keeps their progress.
struct Trouble {
    enum class Kinds {
        /// It was damaged and set aside, so the player starts over. `File` is where the old one now lies.
        SetAside,
        /// A save of `File` failed, for the `Error`. The stores report it once until a save of the file succeeds.
        NotSaved,
    };

    Kinds Kind;
    std::filesystem::path File;
    std::error_code Error;
};

/// Main thread only.
void Report(Trouble trouble);

/// Gives the handler every trouble of the run so far, and then each new one, while its target lives.
void WatchTroubles(const Callback<Trouble>& handler);

} // namespace Engine::Files
