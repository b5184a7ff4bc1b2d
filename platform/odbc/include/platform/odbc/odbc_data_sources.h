#pragma once
// The machine's ODBC data sources: their names and drivers, and the keys of
// their sections in the user's and the system's odbc.ini.

#include <string>
#include <vector>

struct OdbcDataSourceEntry {
    std::string name;
    std::string description;  // the driver's name, as SQLDataSources gives it
};

enum class OdbcDataSourceKinds { userAndSystem, user, system };

// The data sources the driver manager lists (SQLDataSources), user sources
// first; empty when none or the driver manager fails.
std::vector<OdbcDataSourceEntry> OdbcListDataSources(
    OdbcDataSourceKinds kinds = OdbcDataSourceKinds::userAndSystem);

// The value of key in the data source's section, a path of any length; the
// default when the source or the key is missing.
std::string OdbcDataSourceValue(const std::string& dataSource, const char* key, const char* defaultValue);
