#pragma once
// A value of an ODBC data source, read from the user's and the system's
// "ODBC.INI" through the ODBC installer (unixODBC's odbcinst).

#include <string>

// The value of key in the data source's section, at most 260 characters; the
// default when the source or the key is missing.
std::string OdbcDataSourceValue(const std::string& dataSource, const char* key, const char* defaultValue);
