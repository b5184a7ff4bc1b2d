#pragma once
// The one ODBC environment every connection of the process is made in.

#include "platform/odbc/odbc_api.h"

namespace tvodbc {

// Made on first use with ODBC 2 behaviour, as the class library's
// connections have it: catalogue columns and date type codes as the MAP
// library reads them (DATA_TYPE 9 to 11, PRECISION, LENGTH). Null when the
// driver manager cannot make one.
SQLHENV SharedEnvironment();

// True for the return codes of a call that did its work.
inline bool Succeeded(SQLRETURN code) {
    return code == SQL_SUCCESS || code == SQL_SUCCESS_WITH_INFO;
}

}  // namespace tvodbc
