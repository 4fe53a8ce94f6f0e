#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Small values that outlast the run. A key holds one value, and is always read as the type that it was stored as:
/// reading it as another gives the fallback, and means that the file was damaged, so the file is set aside (see
/// `Files::SetAside`) and the key dropped.
namespace Engine::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Loads the file and saves to it from now on. Until then, values are kept in memory only. A file that does not parse
/// is set aside; one that cannot be read, such as a folder or a pipe, throws the error of `Files::Read`.
void Open(const std::filesystem::path& file);

/// Starts writing what has changed since the last write, without waiting for the disk. The frame loop calls it. A
/// write that fails is logged with the file, and reported once as a `Files::Trouble` until a write succeeds.
void SaveInBackground();

/// Returns once every change is on disk, or the write has failed. The end of the run does the same.
void Save();

} // namespace Engine::Preferences
