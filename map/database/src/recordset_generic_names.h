#pragma once
// Field names of the generic record set in SQL text. BindToTable's names are
// fit for SQL already; names taken from a result's columns are not.

#include <string>

// The name as mapCheckFieldName makes it: unchanged when already fit.
std::string mapRecordsetFieldSql(const std::string& name);
// The name as one quoted identifier, "[NAME]" for a plain name; a name that
// is quoted already keeps its own quotes (SQLite reads "[`ID`]" as a column
// whose name holds the back quotes).
std::string mapRecordsetFieldIdentifier(const std::string& name);
