// An ODBC driver of a database kind the library does not open: it connects
// to any data source and names its kind, and does nothing else. The tests
// register it beside the SQLite driver to see such a source refused.

#include <sql.h>
#include <sqlext.h>

#include <cstring>

namespace {

constexpr const char* kKind = "Flatfile";

// One struct serves for environment, connection and statement handles alike, so SQLFreeHandle can
// delete a handle without looking at its type.
struct Handle {
    SQLSMALLINT type;
};

// Copies a text into a caller's buffer of room bytes, cut to leave space for the ending zero. The
// length reported is that of the whole text, even when cut: "Flatfile" into 5 bytes gives "Flat"
// and 8. Either pointer may be null.
SQLRETURN CopyText(const char* text, SQLPOINTER out, SQLSMALLINT room, SQLSMALLINT* length) {
    const auto size = static_cast<SQLSMALLINT>(std::strlen(text));
    if (length != nullptr)
        *length = size;
    if (out != nullptr && room > 0) {
        const SQLSMALLINT kept = size < room ? size : static_cast<SQLSMALLINT>(room - 1);
        std::memcpy(out, text, static_cast<std::size_t>(kept));
        static_cast<char*>(out)[kept] = '\0';
    }
    return SQL_SUCCESS;
}

}  // namespace

extern "C" {

// These functions have C linkage because the driver manager finds a driver's entry points by their
// plain names.
SQLRETURN SQL_API SQLAllocHandle(SQLSMALLINT type, SQLHANDLE, SQLHANDLE* made) {
    *made = new Handle{type};
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLFreeHandle(SQLSMALLINT, SQLHANDLE handle) {
    delete static_cast<Handle*>(handle);
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLSetEnvAttr(SQLHENV, SQLINTEGER, SQLPOINTER, SQLINTEGER) {
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLSetConnectAttr(SQLHDBC, SQLINTEGER, SQLPOINTER, SQLINTEGER) {
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLDriverConnect(SQLHDBC, SQLHWND, SQLCHAR* in, SQLSMALLINT inLength, SQLCHAR* out,
                                   SQLSMALLINT room, SQLSMALLINT* outLength, SQLUSMALLINT) {
    const char* text = reinterpret_cast<const char*>(in);
    if (inLength == SQL_NTS)
        return CopyText(text, out, room, outLength);
    // A counted string need not end in a zero. The buffer starts zeroed and at most 510 bytes are
    // copied, so the text in it is always ended.
    char copy[512] = "";
    std::strncpy(copy, text, inLength > 0 && inLength < 511 ? static_cast<std::size_t>(inLength) : 0);
    return CopyText(copy, out, room, outLength);
}

SQLRETURN SQL_API SQLGetInfo(SQLHDBC, SQLUSMALLINT item, SQLPOINTER value, SQLSMALLINT room,
                             SQLSMALLINT* length) {
    switch (item) {
        case SQL_DBMS_NAME:
            return CopyText(kKind, value, room, length);
        case SQL_DRIVER_ODBC_VER:
            return CopyText("03.00", value, room, length);
        default:
            // Any other item is an error, with no text behind it, since SQLGetDiagRec has no
            // records to give.
            return SQL_ERROR;
    }
}

SQLRETURN SQL_API SQLDisconnect(SQLHDBC) {
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLGetDiagRec(SQLSMALLINT, SQLHANDLE, SQLSMALLINT, SQLCHAR*, SQLINTEGER*, SQLCHAR*,
                                SQLSMALLINT, SQLSMALLINT*) {
    return SQL_NO_DATA;
}

}  // extern "C"
