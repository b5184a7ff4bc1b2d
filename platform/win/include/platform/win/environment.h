#pragma once
// Environment references in stored texts (registry values of type
// REG_EXPAND_SZ among them).

#include "platform/win/windefs.h"

// Copies source into buffer with every %NAME%, $NAME and ${NAME} of a set
// variable replaced by its value; references to unset variables stay as
// written. Returns the size needed, terminator included: when that is more
// than size the buffer is left empty (if size allows) and the caller retries.
// 0 for a null source.
DWORD ExpandEnvironmentStrings(LPCSTR source, LPSTR buffer, DWORD size);
