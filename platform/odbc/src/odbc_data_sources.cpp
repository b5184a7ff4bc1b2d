/*
 * Lists the data sources the driver manager knows and reads single settings of one from odbc.ini.
 * The listing walks SQLDataSources on the process's shared environment, while the setting comes
 * through the installer library. Neither reports an error: without an environment the list is
 * empty, and without the installer's read function the caller's default comes back.
 */
#include "platform/odbc/odbc_data_sources.h"

#include <climits>
#include <vector>

#include "installer_library.h"
#include "odbc_environment.h"

std::vector<OdbcDataSourceEntry> OdbcListDataSources(OdbcDataSourceKinds kinds) {
    std::vector<OdbcDataSourceEntry> sources;
    const SQLHENV environment = tvodbc::SharedEnvironment();
    if (environment == SQL_NULL_HENV)
        return sources;
    SQLUSMALLINT direction = kinds == OdbcDataSourceKinds::user     ? SQL_FETCH_FIRST_USER
                             : kinds == OdbcDataSourceKinds::system ? SQL_FETCH_FIRST_SYSTEM
                                                                    : SQL_FETCH_FIRST;
    SQLCHAR name[SQL_MAX_DSN_LENGTH + 1];
    SQLCHAR description[1024];
    SQLSMALLINT nameLength = 0;
    SQLSMALLINT descriptionLength = 0;
    // The first call picks the list and later ones carry on in it. The walk stops at the first
    // code that is not a success, keeping the entries read so far; a description cut to the buffer
    // still counts as a success.
    while (tvodbc::Succeeded(SQLDataSources(environment, direction, name, sizeof name, &nameLength,
                                            description, sizeof description, &descriptionLength))) {
        sources.push_back({reinterpret_cast<const char*>(name), reinterpret_cast<const char*>(description)});
        direction = SQL_FETCH_NEXT;
    }
    return sources;
}

std::string OdbcDataSourceValue(const std::string& dataSource, const char* key, const char* defaultValue) {
    const tvodbc::InstallerLibrary& installer = tvodbc::Installer();
    if (installer.getPrivateProfileString == nullptr)
        return defaultValue;
    // A path here runs to PATH_MAX, past the 260 characters of Windows.
    std::vector<char> value(PATH_MAX + 1, '\0');
    // The mode is one setting for the whole installer library, and other calls narrow it to the
    // user's or the system's file, so it is set to both before the read.
    if (installer.setConfigMode != nullptr)
        installer.setConfigMode(tvodbc::kBothDsn);
    installer.getPrivateProfileString(dataSource.c_str(), key, defaultValue, value.data(),
                                      static_cast<int>(value.size()), "ODBC.INI");
    return value.data();
}
