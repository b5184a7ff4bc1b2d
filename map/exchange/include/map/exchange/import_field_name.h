#pragma once
// Column names of an imported file's attribute fields.

#include <string>
#include <vector>

// The field's name made a column name: "A" before a leading digit, then "_"
// appended while the name in upper case occurs in the reserved words (the
// test mapCheckFieldName makes, so the column needs no quoting).
std::string mapImportFieldName(std::string name);

// The name with "A" appended while a column of the table has it, ignoring
// case: the database takes no two columns of one name.
std::string mapImportFreeName(std::string name, const std::vector<std::string>& columns);
