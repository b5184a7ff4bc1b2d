#pragma once
// A new theme of the same kind made from the selected objects of a theme:
// a new attribute table of the chosen fields holding the selected records,
// a new coordinate table holding their coordinate rows unchanged, the
// theme registered and loaded. The objects keep their IDs.
//
// A copy that fails before its records are written leaves nothing behind:
// no table and no THEMES row, so the same name can be tried again.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win/windefs.h"

class CTheme;
class CVLTableGeneric;

struct ThemeCopyRequest {
    std::string theme;
    std::string attributeTable;
    std::string coordinateTable;
    std::vector<std::uint32_t> fieldFlags;  // per field of the record set, 1 to copy it
};

// records: a set over the source's attribute table, field i its column i;
// it is requeried in key order and walked up to the last selected record.
// Messages go over owner.
void mapCopySelectionToNewTheme(CTheme& source, CVLTableGeneric& records, const ThemeCopyRequest& request,
                                HWND owner);
// Every record of records (its filter kept: the query by example's result),
// whether its object is selected or not; recordCount of them are looked for.
void mapCopyRecordsToNewTheme(CTheme& source, CVLTableGeneric& records, const ThemeCopyRequest& request, HWND owner,
                              int recordCount);
