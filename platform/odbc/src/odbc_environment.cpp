#include "odbc_environment.h"

namespace tvodbc {

SQLHENV SharedEnvironment() {
    // Kept for the life of the process: connections may close after statics die.
    static const SQLHENV environment = []() -> SQLHENV {
        SQLHENV made = SQL_NULL_HENV;
        if (!Succeeded(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &made)))
            return SQL_NULL_HENV;
        SQLSetEnvAttr(made, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC2), 0);
        return made;
    }();
    return environment;
}

}  // namespace tvodbc
