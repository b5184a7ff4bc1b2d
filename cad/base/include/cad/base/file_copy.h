#pragma once
// Quiet file checks and copies for commands that report failures themselves.
// Paths may be stored Windows paths (see platform/win/paths.h).

#include "cad/base/cad_export.h"

// True when the file exists (a folder is not a file).
CAD_EXPORT bool cadFileExists(const char* path);
// Copies source over target, whole or not at all: the target is replaced
// only once the copy is complete. 0 on success, 1 on failure.
CAD_EXPORT int cadCopyFile(const char* target, const char* source);
