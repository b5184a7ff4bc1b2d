#pragma once
// The registry, kept as an INI file "terravane/registry.ini" in the user's
// configuration folder (see folders.h): one section per key path, below the
// root's name ("HKEY_LOCAL_MACHINE\SOFTWARE\Vellmora"), one line per value,
// the default (unnamed) value under the name "@". A string is stored as it is
// (so SharedPath=/srv/vellmora can be written by hand); other types carry
// their type in front: "expand:%HOME%/x" (REG_EXPAND_SZ), "dword:42" (REG_DWORD,
// decimal), "hex:01,ff" (REG_BINARY), and "sz:" marks a string that would
// otherwise read as one of those. Values with outer blanks or quotes are
// written in double quotes. Keys and value names are matched ignoring case.

#include "platform/win/windefs.h"

struct RegistryKey;
using HKEY = RegistryKey*;

extern const HKEY HKEY_CLASSES_ROOT;
extern const HKEY HKEY_CURRENT_USER;
extern const HKEY HKEY_LOCAL_MACHINE;
extern const HKEY HKEY_USERS;

using REGSAM = DWORD;
inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr REGSAM KEY_WRITE = 0x20006;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_EXPAND_SZ = 2;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;

inline constexpr LONG ERROR_SUCCESS = 0;
inline constexpr LONG ERROR_FILE_NOT_FOUND = 2;
inline constexpr LONG ERROR_ACCESS_DENIED = 5;
inline constexpr LONG ERROR_INVALID_HANDLE = 6;
inline constexpr LONG ERROR_INVALID_PARAMETER = 87;
inline constexpr LONG ERROR_MORE_DATA = 234;

// Dispositions reported by RegCreateKeyEx.
inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// ERROR_FILE_NOT_FOUND when the key does not exist.
LONG RegOpenKeyEx(HKEY parent, LPCSTR subKey, DWORD options, REGSAM access, HKEY* result);
// Opens the key, creating it when missing.
LONG RegCreateKeyEx(HKEY parent, LPCSTR subKey, DWORD reserved, LPSTR keyClass, DWORD options, REGSAM access,
                    void* security, HKEY* result, DWORD* disposition);
// A key opened or created must be closed; closing a root does nothing.
LONG RegCloseKey(HKEY key);
// Windows' rules: a null data pointer asks only for type and size; a short
// buffer gives ERROR_MORE_DATA with the size needed; string sizes count the
// terminator.
LONG RegQueryValueEx(HKEY key, LPCSTR valueName, DWORD* reserved, DWORD* type, BYTE* data, DWORD* dataSize);
// Stores REG_SZ, REG_EXPAND_SZ (text up to its first terminator or dataSize),
// REG_DWORD (4 bytes) and REG_BINARY; ERROR_INVALID_PARAMETER for other types,
// a wrong DWORD size, a line break in a string, a value name the file cannot
// hold (with "=", a line break or outer blanks, or starting with ";" or "[");
// ERROR_ACCESS_DENIED for a key opened without write access or a file that
// cannot be written.
LONG RegSetValueEx(HKEY key, LPCSTR valueName, DWORD reserved, DWORD type, const BYTE* data, DWORD dataSize);
LONG RegDeleteValue(HKEY key, LPCSTR valueName);

// The registry file's full path (for tests and the README).
const char* winRegistryFile();
