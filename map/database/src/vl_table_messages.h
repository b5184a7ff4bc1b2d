#pragma once
// The statement errors of the table operations: shown only when the table
// has a database.

class CVLDatabase;

void TableStatementError(CVLDatabase* database, void* statement);
