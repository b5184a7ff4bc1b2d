#pragma once
// Comma lists ("Drawings (*.drg),*.drg,") turned into the zero-separated
// lists file dialogs take: each entry ends in a zero and the list in an empty
// entry, so it always ends in two zeros.

#include "cad/base/cad_export.h"

// Copies list into out (size bytes) with every comma a zero and an extra zero
// after the copy. 0 on success; -1 when the list and its two closing zeros do
// not fit, out then holding the empty list (zeros as far as size allows).
CAD_EXPORT int cadCopyDoubleNull(char* out, int size, const char* list);
