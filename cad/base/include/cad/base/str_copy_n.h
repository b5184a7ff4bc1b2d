#pragma once
// Copying a C text into a fixed field: at most n characters and always a
// terminating zero, so the target must hold n + 1 bytes.

#include "cad/base/cad_export.h"

// The target; a null source copies nothing but the zero byte.
CAD_EXPORT char* cadStrCopyN(char* target, const char* source, int n);
