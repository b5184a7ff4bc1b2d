#pragma once
// A table's columns as the selection reports lay them out, read from the
// ODBC catalogue: widths and the set of numeric fields follow the types the
// database declares, not the values that happen to be stored.

#include <string>
#include <vector>

class CDatabase;

struct ReportColumn {
    int type = 0;   // ODBC SQL data type
    long size = 0;  // the catalogue's column size, in characters
};

// In table order, column c being field c of a record set bound to the
// table; empty (the refusal reported) when the catalogue cannot be read.
std::vector<ReportColumn> mapReportColumns(CDatabase& database, const std::string& table);

// Characters a value takes in the listing.
int mapListingWidth(const ReportColumn& column);
// Numbers stand right-aligned; texts, dates, times and GUIDs left.
bool mapListingRightAligned(int type);
// The types the summary adds up; a bit field is a flag, not a number.
bool mapSummarisedType(int type);
