#pragma once
// Private-profile (INI file) access with Windows' rules: sections and keys are
// matched ignoring case, values are trimmed of blanks, a missing file, section
// or key gives the default, a write creates what is missing, a null key erases
// the section and a null value the key. Files are cached in memory and written
// through a temporary file renamed over the old one, so a concurrent reader
// always sees a whole file.

#include "platform/win/windefs.h"

// Copies the value (or the default) into the buffer, cut to size - 1 characters,
// and returns the number of characters copied. A null section lists the file's
// section names, a null key the section's key names, each terminated, the list
// ending with an extra terminator (the count excludes that last terminator).
DWORD GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size,
                              LPCSTR fileName);

// The value read as a decimal integer (leading digits, optional sign); the
// default when the key is missing, 0 when the value is no number.
UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName);

// Writes key=value into the section, creating the file, section and key as
// needed. A null key erases the section, a null value the key. A null section,
// key and value flushes the cached file. Returns FALSE when the file cannot be
// written.
BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName);

// The section's lines "key=value", each terminated, with a final terminator.
DWORD GetPrivateProfileSection(LPCSTR section, LPSTR buffer, DWORD size, LPCSTR fileName);

// The file's section names, each terminated, with a final terminator.
DWORD GetPrivateProfileSectionNames(LPSTR buffer, DWORD size, LPCSTR fileName);
