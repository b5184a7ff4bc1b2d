#pragma once
// The store options (tAutoSaveSettings) kept in CAD.INI: section [Storedef]
// with the backup and store keys. Verification and the maximum object size
// are system settings (cad/base/system_settings.h).

#include <string>

#include "cad/base/cad_export.h"

// Reads the options from the file (missing keys give the defaults) and
// remembers the file for cadSaveStoreSettings.
CAD_EXPORT void cadLoadStoreSettings(const std::string& iniPath);
// Writes the options to the file they were loaded from; false when none was
// loaded or the file cannot be written.
CAD_EXPORT bool cadSaveStoreSettings();
