#pragma once
// The text of the host's prompt bar (the status window the host handed to the
// library), set only when that window exists.

#include "cad/base/cad_export.h"

CAD_EXPORT void cadSetStatusText(const char* text);
// Puts text into the input field of the prompt bar.
CAD_EXPORT void cadShowInputText(const char* text);
