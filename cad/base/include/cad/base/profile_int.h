#pragma once
// Writing a whole number into a private INI file (a stored Windows path).

#include "cad/base/cad_export.h"
#include "platform/win/windefs.h"

// Writes value as a decimal integer under section and key; FALSE when the
// file cannot be written.
CAD_EXPORT BOOL cadWriteProfileInt(const char* section, const char* key, int value, const char* file);
