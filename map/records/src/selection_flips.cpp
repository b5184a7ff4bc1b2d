/*
 * Flips selected flags in place in the legend's object table; a theme without a legend is left
 * alone.
 */
#include "selection_flips.h"

#include "map/themes/legend.h"
#include "map/themes/theme.h"

void mapFlipObjectSelected(CTheme& theme, int id) {
    if (theme.Legend == nullptr)
        return;
    ItemSelector& entry = theme.Legend->ObjectEntries[id];
    // Any nonzero flag counts as selected and becomes 0.
    entry.Selected = entry.Selected != 0 ? 0 : 1;
}

void mapInvertSelection(CTheme& theme) {
    if (theme.Legend == nullptr)
        return;
    for (auto& [id, entry] : theme.Legend->ObjectEntries)
        entry.Selected = entry.Selected != 0 ? 0 : 1;
}
