/*
 * Opens, closes and queries one ODBC connection, whose handle is null while the database is
 * closed. Open checks the source name and builds a connect string for OpenEx, which closes the
 * former connection, puts the string in the driver manager's form, checks that a named source is
 * registered and connects without a prompt. The handle becomes a member only once the connect has
 * succeeded. The queries therefore test it for null first: ExecuteSQL then throws, and the others
 * answer FALSE or an empty name.
 */
#include "platform/odbc/odbc_database.h"

#include <strings.h>

#include <algorithm>
#include <vector>

#include "installer_library.h"
#include "odbc_environment.h"

namespace {

bool StartsWithOdbc(const std::string& text) {
    return strncasecmp(text.c_str(), "ODBC;", 5) == 0;
}

// What the driver manager is given: no "ODBC;", a bare name as the DSN.
std::string DriverConnectString(const std::string& connect) {
    // "ODBC;maps" becomes "maps" and then "DSN=maps"; "ODBC;DSN=maps" only loses its prefix. An
    // empty string stays empty.
    std::string text = StartsWithOdbc(connect) ? connect.substr(5) : connect;
    if (text.find('=') == std::string::npos && !text.empty())
        text = "DSN=" + text;
    return text;
}

// The value of key in a connect string (ignoring case; a value in braces may
// hold ";"); false when the key is missing.
bool ConnectValue(const std::string& text, const char* key, std::string& value) {
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t equals = text.find('=', start);
        if (equals == std::string::npos)
            return false;
        std::size_t end = equals + 1;
        const bool braced = end < text.size() && text[end] == '{';
        // The search for ";" starts at the closing brace, so one inside the braces does not end
        // the value. In "DRIVER={a;b};DSN=c" the "=" is at 6, the brace closes at 11 and the value
        // ends at 12: "{a;b}", returned as "a;b". With no closing brace the value runs to the end
        // of the text.
        if (braced)
            end = std::min(text.find('}', end), text.size());
        end = std::min(text.find(';', end), text.size());
        std::string name = text.substr(start, equals - start);
        // Spaces after a ";" are not part of the next key.
        name.erase(0, name.find_first_not_of(' '));
        if (strcasecmp(name.c_str(), key) == 0) {
            value = text.substr(equals + 1, end - equals - 1);
            if (braced && value.size() >= 2 && value.back() == '}')
                value = value.substr(1, value.size() - 2);
            return true;
        }
        start = end + 1;
    }
    return false;
}

// unixODBC's driver manager keeps a source's driver for 20 seconds after
// reading it, so a source removed meanwhile would still connect, to an empty
// database; the installer's files are asked instead. An empty source name
// reaches the first source's driver, and the SQLite driver then makes a
// database file named "DSN=" in the current folder: it is refused.
[[noreturn]] void SourceNotFound() {
    throw CDBException(
        SQL_ERROR, "IM002",
        "[unixODBC][Driver Manager]Data source name not found and no default driver specified");
}

// A string that names a driver needs no registered source, and one without a DSN key is left for
// the driver manager to judge. Otherwise the source must be in odbc.ini, or a "Default" source
// must be there to stand in for it.
void RequireRegisteredSource(const std::string& connect) {
    std::string dsn;
    std::string driver;
    if (ConnectValue(connect, "DRIVER", driver) || !ConnectValue(connect, "DSN", dsn))
        return;
    if (dsn.empty() ||
        (!tvodbc::DataSourceRegistered(dsn.c_str()) && !tvodbc::DataSourceRegistered("Default")))
        SourceNotFound();
}

}  // namespace

CDatabase::~CDatabase() {
    Close();
}

BOOL CDatabase::OpenEx(const std::string& connect, DWORD options) {
    Close();
    const SQLHENV environment = tvodbc::SharedEnvironment();
    if (environment == SQL_NULL_HENV)
        throw CDBException(SQL_ERROR, "HY001", "The ODBC driver manager could not make an environment");
    SQLHDBC connection = SQL_NULL_HDBC;
    SQLRETURN code = SQLAllocHandle(SQL_HANDLE_DBC, environment, &connection);
    if (!tvodbc::Succeeded(code))
        throw CDBException::FromHandle(code, SQL_HANDLE_ENV, environment);
    if ((options & openReadOnly) != 0)
        SQLSetConnectAttr(connection, SQL_ATTR_ACCESS_MODE, reinterpret_cast<SQLPOINTER>(SQL_MODE_READ_ONLY),
                          0);

    std::string in = DriverConnectString(connect);
    RequireRegisteredSource(in);
    std::vector<SQLCHAR> out(4096);
    SQLSMALLINT outLength = 0;
    code = SQLDriverConnect(connection, nullptr, reinterpret_cast<SQLCHAR*>(in.data()), SQL_NTS, out.data(),
                            static_cast<SQLSMALLINT>(out.size()), &outLength, SQL_DRIVER_NOPROMPT);
    if (!tvodbc::Succeeded(code)) {
        // The diagnostics belong to the connection handle, so they are read into the exception
        // before the handle is freed.
        CDBException failure = CDBException::FromHandle(code, SQL_HANDLE_DBC, connection);
        SQLFreeHandle(SQL_HANDLE_DBC, connection);
        throw failure;
    }
    m_hdbc = connection;
    // outLength is the full length of the completed string even when the buffer cut it short. At
    // 4095 the text fits with its null and is kept; from 4096 on it was cut, so the string sent is
    // stored instead. A negative length turns into a huge value and takes the same way.
    const auto completed = static_cast<std::size_t>(outLength);
    m_strConnect =
        "ODBC;" +
        (completed < out.size() ? std::string(reinterpret_cast<const char*>(out.data()), completed) : in);
    return TRUE;
}

BOOL CDatabase::Open(const std::string& dsn, BOOL /*exclusive*/, BOOL readOnly, const std::string& connect,
                     BOOL /*useCursorLib*/) {
    // No source is named so: a name read from a file that carries
    // ";Database=..." would open, or make, another database file.
    if (dsn.find_first_of("[]{}(),;?*=!@\\") != std::string::npos)
        SourceNotFound();
    std::string rest = StartsWithOdbc(connect) ? connect.substr(5) : connect;
    // Source "maps" with "ODBC;UID=u" gives "DSN=maps;UID=u". With an empty source name the
    // connect string stands alone.
    std::string text = dsn.empty() ? rest : "DSN=" + dsn + (rest.empty() ? "" : ";" + rest);
    return OpenEx(text, readOnly ? DWORD{openReadOnly} : DWORD{0});
}

void CDatabase::Close() {
    if (m_hdbc == SQL_NULL_HDBC)
        return;
    // A connection handle can be freed only after it is disconnected. Resetting it to null lets
    // Close run again, as OpenEx and the destructor do.
    SQLDisconnect(m_hdbc);
    SQLFreeHandle(SQL_HANDLE_DBC, m_hdbc);
    m_hdbc = SQL_NULL_HDBC;
    m_strConnect.clear();
}

std::string CDatabase::GetDatabaseName() const {
    std::string name;
    GetInfo(SQL_DATABASE_NAME, name, 1024);
    return name;
}

BOOL CDatabase::CanUpdate() const {
    std::string readOnly;
    // The answer is one letter, so one character is enough. A closed database or a failed query
    // counts as not updatable.
    return GetInfo(SQL_DATA_SOURCE_READ_ONLY, readOnly, 1) && readOnly != "Y" ? TRUE : FALSE;
}

BOOL CDatabase::CanTransact() const {
    SQLUSMALLINT capable = SQL_TC_NONE;
    return m_hdbc != SQL_NULL_HDBC &&
                   tvodbc::Succeeded(
                       SQLGetInfo(m_hdbc, SQL_TXN_CAPABLE, &capable, sizeof capable, nullptr)) &&
                   capable != SQL_TC_NONE
               ? TRUE
               : FALSE;
}

void CDatabase::ExecuteSQL(const std::string& sql) {
    if (m_hdbc == SQL_NULL_HDBC)
        throw CDBException(SQL_ERROR, "08003", "The database is not open");
    SQLHSTMT statement = SQL_NULL_HSTMT;
    SQLRETURN code = SQLAllocHandle(SQL_HANDLE_STMT, m_hdbc, &statement);
    if (!tvodbc::Succeeded(code))
        throw CDBException::FromHandle(code, SQL_HANDLE_DBC, m_hdbc);
    // SQLExecDirect takes a pointer to writable text, hence the copy.
    std::string text = sql;
    code = SQLExecDirect(statement, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS);
    // SQL_NO_DATA is no failure: a driver may return it for an update or delete that matched no
    // row.
    if (!tvodbc::Succeeded(code) && code != SQL_NO_DATA) {
        CDBException failure = CDBException::FromHandle(code, SQL_HANDLE_STMT, statement);
        SQLFreeHandle(SQL_HANDLE_STMT, statement);
        throw failure;
    }
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
}

BOOL CDatabase::GetInfo(SQLUSMALLINT infoType, std::string& text, int maxChars) const {
    if (m_hdbc == SQL_NULL_HDBC || maxChars < 0)
        return FALSE;
    // One more than maxChars, for the closing null. The caller's text is replaced only when the
    // query succeeds.
    std::vector<char> buffer(static_cast<std::size_t>(maxChars) + 1, '\0');
    SQLSMALLINT length = 0;
    if (!tvodbc::Succeeded(
            SQLGetInfo(m_hdbc, infoType, buffer.data(), static_cast<SQLSMALLINT>(buffer.size()), &length)))
        return FALSE;
    text.assign(buffer.data());
    return TRUE;
}

BOOL CDatabase::GetInfo(SQLUSMALLINT infoType, SQLUINTEGER& value) const {
    if (m_hdbc == SQL_NULL_HDBC)
        return FALSE;
    // Some information types fill only 16 bits; starting from zero keeps the rest of the value
    // from being garbage.
    SQLUINTEGER read = 0;
    if (!tvodbc::Succeeded(SQLGetInfo(m_hdbc, infoType, &read, sizeof read, nullptr)))
        return FALSE;
    value = read;
    return TRUE;
}
