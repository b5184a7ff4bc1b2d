#pragma once
// Shell folders, the temporary folder and temporary file names.
//
// The public documents folder (and the common application-data folder) is the
// XDG data folder ($XDG_DATA_HOME, else ~/.local/share); the per-user
// application-data folders, roaming and local, are the XDG config folder
// ($XDG_CONFIG_HOME, else ~/.config); the personal folder is home. XDG
// variables that hold relative paths are ignored, as the XDG rules say.
// Folders are returned with '/'.

#include "platform/win/windefs.h"

using HRESULT = LONG;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);

inline constexpr int CSIDL_PERSONAL = 0x0005;
inline constexpr int CSIDL_APPDATA = 0x001a;
inline constexpr int CSIDL_LOCAL_APPDATA = 0x001c;
inline constexpr int CSIDL_COMMON_APPDATA = 0x0023;
inline constexpr int CSIDL_COMMON_DOCUMENTS = 0x002e;
inline constexpr int CSIDL_FLAG_CREATE = 0x8000;  // or'ed into the folder: create it
inline constexpr DWORD SHGFP_TYPE_CURRENT = 0;

// Fills path (MAX_PATH characters) with the folder, without a trailing
// separator. E_FAIL for a folder this system does not know.
HRESULT SHGetFolderPath(void* owner, int folder, void* token, DWORD flags, LPSTR path);

// Appends more to path with one separator between them (the kind path already
// uses, else '/'); FALSE, path unchanged, when the result would not fit
// MAX_PATH.
BOOL PathAppend(LPSTR path, LPCSTR more);

// Ensures a non-empty path (MAX_PATH characters) ends in a separator (the kind
// it already uses, else '/'); returns a pointer to its terminator, or null
// when it would not fit.
LPSTR PathAddBackslash(LPSTR path);

// The temporary folder from TMPDIR, TEMP or TMP, else /tmp, with a trailing
// separator. Returns its length, or the size needed when the buffer is short.
DWORD GetTempPath(DWORD size, LPSTR buffer);

// Makes "<path>/<up to 3 prefix characters><hex number>.TMP". With unique 0 a
// number is chosen that names no existing file and the empty file is created
// (exclusively, so two processes never get one name); otherwise the name is
// only formed from its low 16 bits. Returns the number used, 0 on failure.
UINT GetTempFileName(LPCSTR path, LPCSTR prefix, UINT unique, LPSTR tempFileName);
