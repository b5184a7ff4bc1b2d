#pragma once
// The system's profile as the printing code reads it: the "device" entry of
// the "windows" section names the default printer as "printer,driver,port".
// Here the default printer is the print system's (CUPS through Qt), its
// driver "CUPS" and its port "CUPS:", the print system's queue; with no
// default printer, and for every other entry, the default is given.

#include "platform/win/windefs.h"

// Copies the value (or the default, null meaning "") into the buffer, cut to
// size - 1 characters; the number of characters copied.
DWORD GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size);
