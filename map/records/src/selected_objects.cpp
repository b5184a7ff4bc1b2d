#include "map/records/selected_objects.h"

#include <cstdlib>

#include "map/database/recordset_generic.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"

// Looked up without adding: a report or a copy leaves the object table as
// it found it.
bool mapObjectSelected(const CTheme& theme, int id) {
    if (theme.Legend == nullptr)
        return false;
    const auto entry = theme.Legend->ObjectEntries.find(id);
    return entry != theme.Legend->ObjectEntries.end() && entry->second.Selected != 0;
}

int mapCountSelectedObjects(const CTheme& theme) {
    if (theme.Legend == nullptr)
        return 0;
    int count = 0;
    for (const auto& [id, entry] : theme.Legend->ObjectEntries)
        count += entry.Selected != 0 ? 1 : 0;
    return count;
}

int mapRecordObjectId(const CVLTableGeneric& records) {
    return std::atoi(records.GetFieldValue(0).c_str());
}
