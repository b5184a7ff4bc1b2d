// Kept apart: the ODBC headers define their own Windows types.
#include "odbc_data_source.h"

#include <odbcinst.h>

std::string OdbcDataSourceValue(const std::string& dataSource, const char* key, const char* defaultValue) {
    char value[261] = "";
    SQLSetConfigMode(ODBC_BOTH_DSN);
    SQLGetPrivateProfileString(dataSource.c_str(), key, defaultValue, value, sizeof value, "ODBC.INI");
    return value;
}
