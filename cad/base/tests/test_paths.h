#pragma once
// The process's paths object on folders of a test: the user folder
// <root>/users/Guest (which holds CAD.INI) and the program folder given.

#include <filesystem>
#include <string>

#include "cad/base/all_paths.h"

inline void UseTestPaths(const std::filesystem::path& root, const std::string& programFolder) {
    std::filesystem::create_directories(root / "users" / "Guest");
    AllPaths paths((root / "shared").string(), (root / "users").string());
    paths.programFolder = programFolder;
    cadSetAllPaths(paths);
}
