#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Files {

/// Nothing if there is no such file; throws if there is one that cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Replaces a file with one that only its owner can read, creating its folder if need be. A kill or a power cut at any
/// moment leaves the old contents or the new, and the temporary copy that such a kill leaves is removed by a later
/// write. Throws on failure. Any thread may call it.
void WriteAtomically(const std::filesystem::path& path, std::string_view contents);

/// Renames a file that turned out to be unreadable, so that it is not overwritten, and says so in a warning.
/// False if even that fails.
bool SetAside(const std::filesystem::path& path, std::string_view reason);

} // namespace Engine::Files
