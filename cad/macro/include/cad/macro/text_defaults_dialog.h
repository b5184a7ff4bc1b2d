#pragma once
// The text defaults dialog as the dialogs below it reach it: the command
// layer that owns the dialog registers how to run it on a text-default
// record (86 bytes).

#include <cstdint>

#include "cad/base/cad_export.h"

using tTextDefaultsDialog = int (*)(std::uint8_t* record);

// Runs the registered dialog on the record: the low 16 bits of the result
// are 0 after OK and all ones otherwise. With none registered the record
// stays as it is and the result is -1.
CAD_EXPORT int cadTextDefaultsDialog(std::uint8_t* record);
// Null takes the registration away; the one it replaces is returned.
CAD_EXPORT tTextDefaultsDialog cadSetTextDefaultsDialog(tTextDefaultsDialog dialog);
CAD_EXPORT bool cadHasTextDefaultsDialog();
