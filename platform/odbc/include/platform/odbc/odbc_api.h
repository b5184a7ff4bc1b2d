#pragma once
// The ODBC calls (sql.h, sqlext.h) in the layer's Windows vocabulary: the
// driver manager's headers bring their own Windows types unless told that
// they exist, so the types they would add are given here with the sizes
// unixODBC gives them, and the layer's own (windefs.h) stand for the rest.

#include "platform/win/windefs.h"

#ifndef ALREADY_HAVE_WINDOWS_TYPE
#define ALREADY_HAVE_WINDOWS_TYPE
#endif
#ifndef FAR
#define FAR
#endif
#ifndef CALLBACK
#define CALLBACK
#endif
#ifndef SQL_API
#define SQL_API
#endif

using LPDWORD = DWORD*;
using WCHAR = unsigned short;
using LPWSTR = WCHAR*;
using LPCWSTR = const WCHAR*;
using TCHAR = char;
using LPTSTR = char*;
using HINSTANCE = void*;
using SCHAR = signed char;
using SQLSCHAR = SCHAR;
using SDWORD = int;
using UDWORD = unsigned int;
using SWORD = short;
using UWORD = unsigned short;
using SLONG = long;
using SSHORT = short;
using SDOUBLE = double;
using LDOUBLE = double;
using SFLOAT = float;
using PTR = void*;
using RETCODE = short;
using SQLHWND = void*;

#include <sql.h>
#include <sqlext.h>
