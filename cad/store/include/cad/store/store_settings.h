#pragma once
// The store options (tAutoSaveSettings) kept in CAD.INI: section [Storedef]
// with the backup and store keys, and VerifyOnSave, MaxPatternSize and
// Create16BitCompatible (which fixes the maximum object size at 15800 and
// keeps it from being written back) of section [SETTINGS].

#include <string>

#include "cad/base/cad_export.h"

// Reads the options from the file (missing keys give the defaults) and
// remembers the file for cadSaveStoreSettings.
CAD_EXPORT void cadLoadStoreSettings(const std::string& iniPath);
// Writes the options to the file they were loaded from; false when none was
// loaded or the file cannot be written.
CAD_EXPORT bool cadSaveStoreSettings();
