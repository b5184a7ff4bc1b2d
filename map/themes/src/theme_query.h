#pragma once
// One row of an aggregate query over a theme's table, on a statement of its
// own on the project connection.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CVLDatabase;

struct ThemeQueryRow {
    // Columns 1 to n of the row read as 32-bit integers, then the rest as
    // doubles; a NULL value stays empty.
    std::vector<std::optional<std::int32_t>> longs;
    std::vector<std::optional<double>> doubles;
};

// Runs sql and reads longColumns integers and doubleColumns doubles of its
// first row (a query giving no row reads as NULLs). False, with the
// statement's error shown by the database, when an ODBC call fails.
bool mapThemeQueryRow(CVLDatabase& database, const std::string& sql, int longColumns, int doubleColumns,
                      ThemeQueryRow& row);
