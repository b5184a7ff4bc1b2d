#pragma once
// unixODBC's installer library, loaded by name on first use. Its functions
// are looked up one by one: a missing one is null.

#include "platform/win/windefs.h"

namespace tvodbc {

struct InstallerLibrary {
    BOOL (*configDataSource)(HWND, WORD, LPCSTR, LPCSTR) = nullptr;
    BOOL (*removeDSNFromIni)(LPCSTR) = nullptr;
    BOOL (*writeDSNToIni)(LPCSTR, LPCSTR) = nullptr;
    BOOL (*writePrivateProfileString)(LPCSTR, LPCSTR, LPCSTR, LPCSTR) = nullptr;
    int (*getPrivateProfileString)(LPCSTR, LPCSTR, LPCSTR, LPSTR, int, LPCSTR) = nullptr;
    BOOL (*setConfigMode)(WORD) = nullptr;
};

// The library's functions; every one null when the library is missing.
const InstallerLibrary& Installer();

// Whether the odbc.ini of the installer's present mode has the section
// (ignoring case).
bool HasSection(const InstallerLibrary& installer, const char* name);
// Whether the user's or the system's odbc.ini holds the data source; true
// when the installer library cannot tell.
bool DataSourceRegistered(const char* dsn);

// unixODBC's configuration modes (SQLSetConfigMode).
inline constexpr WORD kBothDsn = 0;
inline constexpr WORD kUserDsn = 1;
inline constexpr WORD kSystemDsn = 2;

}  // namespace tvodbc
