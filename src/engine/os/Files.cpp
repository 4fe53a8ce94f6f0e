/*
 * Reads and replaces whole files, locks folders and records troubles with saved files.
 * `WriteAtomically` fills a temporary copy, syncs it, renames it over the target, syncs the folder
 * and then clears out old copies. `SetAside` moves a damaged file away and hands the news to
 * `Report`, which keeps it for those who call `WatchTroubles` later.
 */
#include "engine/os/Files.h"

#include "base/Event.h"
#include "base/PerRun.h"
#include "base/Quote.h"
#include "base/ScopeExit.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <system_error>

namespace Engine::Files {
namespace {

// The default argument reads `errno` at the call, before building the message can change it.
[[noreturn]] void Fail(std::string_view action, const std::filesystem::path& path, int error = errno) {
    throw std::system_error(error, std::generic_category(), Format("Cannot {} {}", action, ShortPath(path.string())));
}

struct Troubles {
    std::vector<Trouble> Past;
    Event<Trouble> Raised;
};

/// Makes a completed rename last through a power cut.
void SyncFolder(const std::filesystem::path& path) {
    // A bare file name has no parent path and lies in the current folder.
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        Fail("write", path);
    const ScopeExit closeFolder([&] { close(handle); });
    // A file system that cannot sync a folder has nothing to sync.
    if (fsync(handle) != 0 && errno != EINVAL && errno != EROFS)
        Fail("write", path);
}

/// A write takes moments, so a temporary copy this old was left by a process that was killed while it wrote.
constexpr auto AbandonedAfter = std::chrono::minutes(1);

/// Removes the temporary copies of a file that killed writers left beside it. What cannot be removed stays.
void RemoveAbandonedCopies(const std::filesystem::path& path) {
    // Matches what `mkostemp` makes of the template in `WriteAtomically`. For "save.json" the
    // prefix has 10 characters, so only names of 16 qualify, and "save.json.unreadable" with its
    // 20 is spared.
    const std::string prefix = path.filename().string() + ".";
    const auto now = std::filesystem::file_time_type::clock::now();
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(path.parent_path().empty() ? "." : path.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() != prefix.size() + 6 || !name.starts_with(prefix) || !entry.is_regular_file(error))
            continue;
        const auto written = entry.last_write_time(error);
        // A younger copy may belong to another thread or process that is still writing.
        if (!error && now - written > AbandonedAfter)
            std::filesystem::remove(entry.path(), error);
    }
}

} // namespace

std::optional<std::string> Read(const std::filesystem::path& path) {
    // One below the maximum, because the other overload adds 1 to it, which would otherwise wrap
    // to zero and read nothing.
    return Read(path, std::numeric_limits<std::size_t>::max() - 1);
}

std::optional<std::string> Read(const std::filesystem::path& path, std::size_t most) {
    // Not blocking, a pipe with no writer is not waited for; the flag means nothing to a plain file.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0 && errno == ENOENT)
        return std::nullopt;
    if (file < 0)
        Fail("open", path);
    const ScopeExit closeFile([&] { close(file); });
    struct stat status {};
    // Asks about the open descriptor, not the path, so the file that is checked is the one that is
    // read.
    if (fstat(file, &status) != 0)
        Fail("read", path);
    if (S_ISDIR(status.st_mode))
        Fail("read", path, EISDIR);
    if (!S_ISREG(status.st_mode))
        throw Exception(Format("Cannot read {}: it is not a plain file", path.string()));

    std::string contents;
    char buffer[16384];
    // With `most` at 100, up to 101 bytes are taken. Then the size asked for is 0, `read` returns
    // 0, and the loop ends as it does at the end of the file.
    while (const ssize_t count = read(file, buffer, std::min(sizeof buffer, most + 1 - contents.size()))) {
        if (count > 0)
            contents.append(buffer, static_cast<size_t>(count));
        else if (errno != EINTR)
            Fail("read", path);
    }
    return contents;
}

void WriteAtomically(const std::filesystem::path& path, std::string_view contents) {
    std::error_code error;
    // `create_directories` also returns false for a folder that exists, so only `error` tells a
    // failure.
    if (path.has_parent_path() && !std::filesystem::create_directories(path.parent_path(), error) && error)
        Fail("write", path, error.value());
    // Beside the target, because `rename` cannot cross file systems. `mkostemp` writes the name it
    // chose over the X's.
    std::string temporary = path.string() + ".XXXXXX";
    const int file = mkostemp(temporary.data(), O_CLOEXEC); // Owner-only from its first moment.
    if (file < 0)
        Fail("write", path);
    bool renamed = false;
    // Runs on every way out, and removes the copy unless it has become the target.
    const ScopeExit cleanUp([&] {
        close(file);
        if (!renamed)
            unlink(temporary.c_str());
    });

    while (!contents.empty()) {
        // One call may write only a part; what it took is cut off the front, and the rest is tried
        // again.
        const ssize_t count = write(file, contents.data(), contents.size());
        if (count >= 0)
            contents.remove_prefix(static_cast<size_t>(count));
        else if (errno != EINTR)
            Fail("write", path);
    }
    // The sync must come first. Otherwise a power cut could leave the new name on contents that
    // never reached the disk.
    renamed = fsync(file) == 0 && rename(temporary.c_str(), path.c_str()) == 0;
    if (!renamed)
        Fail("write", path);
    // If this throws, the new contents are already in place under the target's name.
    SyncFolder(path);
    RemoveAbandonedCopies(path);
}

// Creates and removes a real file, since permission bits alone do not show a read-only mount.
void RequireWritableFolder(const std::filesystem::path& folder) {
    std::string probe = (folder / ".writable.XXXXXX").string();
    const int file = mkostemp(probe.data(), O_CLOEXEC);
    if (file < 0)
        Fail("write in", folder);
    close(file);
    unlink(probe.c_str());
}

// The parameter takes over the new handle. After the swap it holds the old one, and its destructor
// closes that, which releases the old lock.
FolderLock& FolderLock::operator=(FolderLock other) noexcept {
    std::swap(_handle, other._handle);
    return *this;
}

FolderLock::~FolderLock() {
    if (_handle >= 0)
        close(_handle);
}

std::optional<FolderLock> FolderLock::TryHold(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / ".lock";
    std::error_code error;
    if (!std::filesystem::create_directories(folder, error) && error)
        Fail("write", path, error.value());
    // A lock of the open file, not of the process: it goes with the descriptor, which no started program inherits.
    FolderLock lock(open(path.c_str(), O_RDWR | O_CREAT | O_NOCTTY | O_CLOEXEC, 0600));
    if (lock._handle < 0)
        Fail("open", path);
    // Each `open` makes an open file of its own, so a second attempt in this process is refused
    // like one from another. On refusal `lock` closes its descriptor on the way out; an
    // interrupted call is repeated.
    while (flock(lock._handle, LOCK_EX | LOCK_NB) != 0)
        if (errno == EWOULDBLOCK)
            return std::nullopt;
        else if (errno != EINTR)
            Fail("lock", path);
    return lock;
}

bool SetAside(const std::filesystem::path& path, std::string_view reason) {
    std::error_code error;
    std::string target = path.string() + ".unreadable";
    // `rename` would replace an earlier file of that name. With "a.unreadable" taken,
    // "a.unreadable-2" is tried, then "a.unreadable-3".
    for (int number = 2; std::filesystem::exists(target, error); ++number)
        target = Format("{}.unreadable-{}", path.string(), number);
    std::filesystem::rename(path, target, error);
    if (error) {
        Log::Warning("{} is unreadable ({}) and cannot be set aside: {}", ShortPath(path.string()), reason,
                     error.message());
        return false;
    }
    Log::Warning("{} is unreadable ({}); it was set aside as {}", ShortPath(path.string()), reason, ShortPath(target));
    Report({Trouble::Kinds::SetAside, target, {}});
    return true;
}

void Report(Trouble trouble) {
    Troubles& troubles = PerRun<Troubles>();
    // Kept as well as raised, for handlers that subscribe later.
    troubles.Past.push_back(trouble);
    troubles.Raised.Raise(trouble);
}

void WatchTroubles(const Callback<Trouble>& handler) {
    Troubles& troubles = PerRun<Troubles>();
    // Loops over a copy, as a handler that calls `Report` would grow `Past` and invalidate the
    // iterators.
    for (const Trouble& trouble : std::vector<Trouble>(troubles.Past))
        handler(trouble);
    troubles.Raised.Subscribe(handler);
}

} // namespace Engine::Files
