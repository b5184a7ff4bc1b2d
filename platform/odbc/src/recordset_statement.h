#pragma once
// The SQL texts a record set runs: the select it opens with, and the
// INSERT, UPDATE and DELETE of its edits (values always as parameters).

#include <string>
#include <vector>

#include "platform/odbc/recordset.h"

namespace tvodbc {

// SQLite's name for a row's key, read as the last column of an editable set.
inline constexpr const char* kRowidColumn = "_ROWID_";

// True for a statement run as written (SELECT, CALL, a catalogue "{...}");
// anything else names a table.
bool IsWholeStatement(const std::string& sql);

// The table a statement names ("[Themes]" as written); empty for a whole statement.
std::string TableOf(const std::string& sql);

// The table's name without the brackets, back-quotes or double quotes it is
// written in ("[My Table]" gives "My Table").
std::string BareName(const std::string& table);

// The statement of a set: a whole statement as written, a table as
// "SELECT <names or *>[, rowid] FROM <table>"; then " WHERE filter" and
// " ORDER BY sort" when they are not empty.
std::string SelectStatement(const std::string& sql, const std::vector<ExchangedField>& fields, bool withRowid,
                            const std::string& filter, const std::string& sort);

// "INSERT INTO table (names) VALUES (?, ...)" of the fields listed.
std::string InsertStatement(const std::string& table, const std::vector<std::string>& names);
// "UPDATE table SET name = ?, ... WHERE rowid = ?".
std::string UpdateStatement(const std::string& table, const std::vector<std::string>& names);
// "DELETE FROM table WHERE rowid = ?".
std::string DeleteStatement(const std::string& table);

}  // namespace tvodbc
