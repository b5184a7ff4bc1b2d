#pragma once
// The walk both selection reports make over the browser's record set.

#include <functional>
#include <string>

class CTheme;
class CVLTableGeneric;

// The filter emptied, the sort set and the set requeried.
void mapRequerySorted(CVLTableGeneric& records, const std::string& sortField);
// visit for each record, from the first, that wanted(its object ID) keeps;
// afterwards the set stands where it stood before, by its bookmark when it
// has bookmarks, else by its record number.
void mapVisitRecords(CVLTableGeneric& records, const std::function<bool(int)>& wanted,
                     const std::function<void()>& visit);
// Those whose object the theme has selected.
void mapVisitSelectedRecords(CVLTableGeneric& records, const CTheme& theme, const std::function<void()>& visit);
