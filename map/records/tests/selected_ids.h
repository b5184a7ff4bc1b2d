#pragma once
// The IDs of a theme's selected objects, as its object table holds them.

#include <set>

#include "map/themes/legend.h"
#include "map/themes/theme.h"

inline std::set<int> SelectedIds(const CTheme& theme) {
    std::set<int> ids;
    for (const auto& [id, entry] : theme.Legend->ObjectEntries)
        if (entry.Selected != 0)
            ids.insert(id);
    return ids;
}
