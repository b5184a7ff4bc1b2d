#pragma once
// The command lines of the 16 digitiser-tablet buttons, set from the menu
// file's DIGITIZER section and read by the tablet driver when a button is
// pressed. Process-wide; empty until set.

#include <string>

#include "cad/base/cad_export.h"

inline constexpr int kDigitiserButtons = 16;

// Sets the command of tablet button index (0-15); other indices are ignored.
CAD_EXPORT void cadAddDigitiserCommand(int index, const char* command);
// Empties all 16 commands.
CAD_EXPORT void cadClearDigitiserCommands();
// The command of a tablet button, empty for none or an index out of range.
CAD_EXPORT std::string cadDigitiserCommand(int index);
