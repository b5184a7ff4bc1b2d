#pragma once
// The user's CAD settings of a map benchmark in its own folder, set before
// the project opens: the map's walks note their coordinate caches in its
// CAD.INI, and the first cache path asked for clears the temporary folder's
// caches once, which would take the one a first walk wrote. Undone with
// cadForgetAllPaths.

#include <filesystem>
#include <fstream>

#include "cad/base/all_paths.h"

inline void UseBenchCadSettings(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / "Users" / "Guest");
    std::ofstream(folder / "Users" / "Guest" / "CAD.INI") << "[MAPClean]\n";
    cadSetAllPaths(AllPaths(folder.string() + "/", (folder / "Users").string()));
}
