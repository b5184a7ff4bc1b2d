#pragma once
// Temporary drawing files: their names, their folder, and the prefix through
// which each running process keeps its files apart from another's.

#include <string>

#include "cad/base/cad_export.h"

inline constexpr long kMaxTempFiles = 268435456;

// A new file name "<prefix><counter / 4096 in 4 hex digits>.<counter % 4096 in
// 3 hex digits>" that names no existing file of the temporary folder.
CAD_EXPORT std::string cadNewTempFileName();
// The temporary folder, "/" and the name.
CAD_EXPORT std::string cadTempFilePath(const std::string& name);
// Reserves this process's prefix (once per process, before the first name).
// Returns false when no prefix could be reserved.
CAD_EXPORT bool cadReserveTempPrefix();
// Releases the prefix and removes every file of the temporary folder that
// begins with it.
CAD_EXPORT void cadDeleteTempFiles();
// The temporary folder for a configured one: the folder itself when it exists,
// else TEMP, else TMP, else the system's temporary folder.
CAD_EXPORT std::string cadResolveTempFolder(const std::string& configured);
