#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Small values that outlast the run. A key holds one value; reading it as another type gives the fallback.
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

/// Loads the file and saves to it from now on. Until then, values are kept in memory only.
void Open(const std::filesystem::path& file);

/// Starts writing what has changed, without waiting for the disk. The frame loop calls it.
void SaveInBackground();

/// Returns once every change is on disk. The end of the run does the same.
void Save();

} // namespace Engine::Preferences
