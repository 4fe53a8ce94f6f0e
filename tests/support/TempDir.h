/*
 * Makes a uniquely named folder with mkdtemp, which fills in the six X's in place, and deletes it
 * with its contents on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

/// A folder of one test's own, removed afterwards.
class TempDir {
public:
    TempDir() {
        std::string pattern = std::filesystem::temp_directory_path() / "tarnwick-XXXXXX";
        _path = mkdtemp(pattern.data());
    }

    // A copy would delete the same folder while the other object still used it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() { std::filesystem::remove_all(_path); }

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};
