/*
 * Hands a failed statement to the database's DispErr, if there is one.
 */
#include "vl_table_messages.h"

#include "map/database/vl_database.h"

void TableStatementError(CVLDatabase* database, void* statement) {
    if (database != nullptr) {
        database->DispErr(statement);
    }
}
