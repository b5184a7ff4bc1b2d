#pragma once
// The theme browser's two reports of the selected records in the report
// window: a listing of the shown fields in fixed-width columns, and a
// summary (sum, average, sample standard deviation, minimum, maximum) of
// the shown numeric fields. Each reads the whole attribute table once, in
// order, through the browser's record set, whose filter it empties and
// whose position it puts back; records, selection and page stay as they are.
// The same listing of every record of a set, as the set stands.

#include <string>

class COutputWnd;
class CTheme;
class CVLTableGeneric;

// In the order of the sort field.
void mapListSelectedRecords(const CTheme& theme, CVLTableGeneric& records, const std::string& sortField,
                            COutputWnd& output);
// Every record of the set as it stands (its filter and order, no requery,
// no selection asked for), from the first; the set is put back on the
// record it stood on. The query-by-example window's listing.
void mapListRecords(const CTheme& theme, CVLTableGeneric& records, COutputWnd& output);
// In the order of the theme's key field; the key itself is never summarised.
void mapSummariseSelectedRecords(const CTheme& theme, CVLTableGeneric& records, COutputWnd& output);
