#pragma once
// Column names of an imported file's attribute fields.

#include <string>

// The field's name made a column name: "A" before a leading digit, then "_"
// appended while the name in upper case occurs in the reserved words (the
// test mapCheckFieldName makes, so the column needs no quoting).
std::string mapImportFieldName(std::string name);
