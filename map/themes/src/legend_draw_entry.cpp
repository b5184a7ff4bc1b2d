#include "map/themes/legend.h"
#include "map/themes/theme.h"

CLegendSettings* CLegend::GetClassColour(int objectID) {
    const ItemSelector& item = ObjectEntries[objectID];
    if (AttributeActive != 0 && IsPieBarLegend() == 0) {
        // An index the classes no longer reach (they were removed since
        // the map was made) draws with the default entry.
        if (CLegendSettings* classEntry = EntryAt(item.Index)) {
            return classEntry;
        }
    }
    return GetDefaultColour();
}

CLegendSettings* CLegend::GetColourForThemeDraw(int objectID) {
    const ItemSelector& item = ObjectEntries[objectID];
    CLegendSettings* entry = GetClassColour(objectID);
    if (item.Selected == 0 || entry == nullptr) {
        return entry;
    }
    // The highlight keeps its own pen and brush objects; callers drawing
    // through the CAD window read the colour fields.
    switch (ThemeType()) {
        case kPointTheme:
            Highlight.Width_Size = entry->Width_Size;
            if (Highlight.SymFontShared == 0) {
                delete Highlight.pSymFont;
            }
            Highlight.pSymFont = entry->pSymFont;
            Highlight.SymFontShared = 1;
            Highlight.SymChar = entry->SymChar;
            Highlight.PenColor = RGB(255, 255, 0);
            break;
        case kLineTheme:
            Highlight.Width_Size = entry->Width_Size;
            Highlight.PenColor = RGB(255, 255, 0);
            break;
        case kRegionTheme:
            Highlight.PenColor = RGB(180, 180, 100);
            break;
        default:
            break;
    }
    return &Highlight;
}
