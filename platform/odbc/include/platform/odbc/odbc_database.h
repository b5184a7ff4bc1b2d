#pragma once
// CDatabase: one ODBC connection, as the class library's connection class.
// Connect strings are ODBC's ("DSN=x;Database=y"); the driver manager is
// unixODBC and never prompts (there is no window to prompt in).

#include <string>

#include "platform/odbc/db_exception.h"
#include "platform/odbc/odbc_api.h"

class CDatabase {
public:
    enum DbOpenOptions : DWORD {
        openExclusive = 0x0001,
        openReadOnly = 0x0002,
        useCursorLib = 0x0004,
        noOdbcDialog = 0x0008,
        forceOdbcDialog = 0x0010,
    };

    CDatabase() = default;
    CDatabase(const CDatabase&) = delete;
    CDatabase& operator=(const CDatabase&) = delete;
    virtual ~CDatabase();

    // Connects with a full connect string ("DSN=x;...", a leading "ODBC;"
    // dropped) or a bare data source name. An open connection is closed
    // first. Throws CDBException when the driver manager or driver refuses.
    virtual BOOL OpenEx(const std::string& connect, DWORD options = 0);
    // The data source name and the rest of a connect string, as OpenEx; a
    // name holding a character no source name may hold ([]{}(),;?*=!@\) is
    // refused as an unknown source.
    virtual BOOL Open(const std::string& dsn, BOOL exclusive = FALSE, BOOL readOnly = FALSE,
                      const std::string& connect = "ODBC;", BOOL useCursorLib = TRUE);
    virtual void Close();
    BOOL IsOpen() const { return m_hdbc != SQL_NULL_HDBC ? TRUE : FALSE; }

    // "ODBC;" and the connect string as the driver completed it; empty when closed.
    const std::string& GetConnect() const { return m_strConnect; }
    // The connection's database (SQL_DATABASE_NAME): for SQLite the file.
    std::string GetDatabaseName() const;
    BOOL CanUpdate() const;
    BOOL CanTransact() const;

    // Executes one statement directly; throws CDBException on failure.
    void ExecuteSQL(const std::string& sql);

    // SQLGetInfo of a text item (SQL_DBMS_NAME, SQL_KEYWORDS,
    // SQL_SPECIAL_CHARACTERS, SQL_IDENTIFIER_QUOTE_CHAR ...), at most
    // maxChars characters; FALSE when closed or the driver refuses.
    BOOL GetInfo(SQLUSMALLINT infoType, std::string& text, int maxChars = 500) const;
    // SQLGetInfo of a 32-bit item (SQL_CURSOR_COMMIT_BEHAVIOR widened ...).
    BOOL GetInfo(SQLUSMALLINT infoType, SQLUINTEGER& value) const;

    // The connection handle; statements of the callers are allocated on it.
    SQLHDBC m_hdbc = SQL_NULL_HDBC;

private:
    std::string m_strConnect;
};
