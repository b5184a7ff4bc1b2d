#pragma once
// A theme's objects selected by a WHERE clause over its attribute table:
// the matching records' object IDs read once into a set, then the theme's
// object table set from it by the mode of "Process Current Selection".

#include <string>
#include <unordered_set>

class CTheme;
class CVLTableGeneric;

// The object IDs (column 0) of the records the clause lets through, the
// record set run again unfiltered afterwards; false when the clause fails,
// after the database's report, with the filter emptied and the set open.
bool mapMatchingObjectIds(CVLTableGeneric& records, const std::string& clause, std::unordered_set<int>& ids);
// Every entry of the object table set by the mode. Adding and replacing
// select every match, one without an entry (never drawn or shown) too.
void mapSelectObjectIds(CTheme& theme, const std::unordered_set<int>& ids, int mode);
