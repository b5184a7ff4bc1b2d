// What the database layer asks of themes it owns but cannot see, set as the
// library loads.

#include "map/database/map_theme_hooks.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"

namespace {

// The cast is not checked at run time, so the element passed must really be a CTheme.
CTheme* ThemeOf(UI_ELEMENT* element) {
    return static_cast<CTheme*>(element);
}

// Gives 1, -1 or 0 as the listed theme's order is above, below or equal to the added one's: 3
// against 5 gives -1.
int CompareDrawOrder(void* listed, void* added) {
    const int a = ThemeOf(static_cast<UI_ELEMENT*>(listed))->DrawOrder;
    const int b = ThemeOf(static_cast<UI_ELEMENT*>(added))->DrawOrder;
    return a > b ? 1 : a < b ? -1 : 0;
}

// The text belongs to the theme's own string and lasts only until that changes or the theme is
// destroyed.
const char* ThemeName(const CTheme* theme) {
    return theme->Name.c_str();
}

int ThemeType(const CTheme* theme) {
    return theme->Type;
}

bool ThemeVisible(const CTheme* theme) {
    return theme->IsVisible() != 0;
}

const char* ThemeAttribTable(const CTheme* theme) {
    return theme->AttribTable.c_str();
}

const char* ThemeCoordTable(const CTheme* theme) {
    return theme->CoordTable.c_str();
}

CadRect CalcExtents(CTheme* theme) {
    return theme->CalcExtents();
}

// The comma expression makes the call during static initialisation. The pointers must stay in the
// order of the hook structure's members.
[[maybe_unused]] const bool kThemeHooksSet =
    (mapSetThemeHooks({&CompareDrawOrder, &ThemeOf, &ThemeName, &ThemeType, &ThemeVisible, &ThemeAttribTable,
                       &ThemeCoordTable, &CalcExtents}),
     true);

}  // namespace
