/*
 * Feeds the predefined columns of a theme, one call a column, to a callback that decides where
 * they go and returns zero when it takes none.
 */
#include "map/shell/predefined_fields.h"

#include <string>

#include "map/themes/theme.h"

void mapAddCalculatedFields(int themeType, const MapAddField& add) {
    switch (themeType) {
        case kLineTheme:
            add("LENGTH", "Double", "8");
            break;
        case kRegionTheme:
            add("AREA", "Double", "8");
            add("PERIM", "Double", "8");
            break;
        default:
            break;
    }
}

void mapAddTextFields(const MapAddField& add) {
    add("TX_ANGLE", "Integer", "4");
    add("TX_PEN", "Integer", "4");
    add("TX_LORG", "Integer", "4");
    add("TX_HEIGHT", "Double", "8");
    add("TX_LINEF", "Double", "8");
}

void mapAddMultimediaField(const MapAddField& add) {
    // A refused name moves on to the next: with MM_MEDIA and MM_MEDIA_1 taken, MM_MEDIA_2 is
    // added.
    if (add("MM_MEDIA", "Text", "254") != 0)
        return;
    for (int n = 1; n < 100000; ++n)
        if (add(("MM_MEDIA_" + std::to_string(n)).c_str(), "Text", "254") != 0)
            return;
}
