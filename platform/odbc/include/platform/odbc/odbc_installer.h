#pragma once
// The ODBC installer calls, reached through unixODBC's installer library
// (libodbcinst.so.2) loaded by name on first use: a missing library or
// function makes a call return 0.

#include "platform/win/windefs.h"

// Requests of SQLConfigDataSource.
inline constexpr WORD ODBC_ADD_DSN = 1;
inline constexpr WORD ODBC_CONFIG_DSN = 2;
inline constexpr WORD ODBC_REMOVE_DSN = 3;
inline constexpr WORD ODBC_ADD_SYS_DSN = 4;
inline constexpr WORD ODBC_CONFIG_SYS_DSN = 5;
inline constexpr WORD ODBC_REMOVE_SYS_DSN = 6;

// Adds, changes or removes a user (1 to 3) or system (4 to 6) data source
// of the driver (its name in odbcinst.ini); attributes are "key=value"
// texts, each ended by a zero, the list by an empty one. The DSN key names
// the source. A driver whose setup library cannot configure sources (the
// SQLite driver has none) gets the source written as such a library would:
// "Driver" and each attribute in the source's section. A key or value
// holding a control character (a line break), or a key holding a bracket,
// is refused with nothing written: odbc.ini would read it as a key or
// section of its own. TRUE on success.
BOOL SQLConfigDataSource(HWND parent, WORD request, LPCSTR driver, LPCSTR attributes);
// Removes the data source from the user's and the system's odbc.ini; a name
// holding a control character is refused.
BOOL SQLRemoveDSNFromIni(LPCSTR dsn);
