// The project extents: the union of the themes' extents, widened to three
// times its size about its centre, kept by the spatial index and the GGData
// row.

#include "cad/base/cad_rect.h"
#include "core/ui_list.h"
#include "map/database/map_theme_hooks.h"
#include "map/database/vl_database.h"

void CVLDatabase::RecalcProjectExtents() {
    if (!m_ThemeList)
        return;
    const MapThemeHooks& hooks = mapThemeHooks();
    CadRect extents = CadRect::Empty();
    for (UI_ELEMENT* element = m_ThemeList->First(); element != nullptr; element = element->Next()) {
        if (hooks.themeOf == nullptr || hooks.calcExtents == nullptr)
            break;
        const CadRect theme = hooks.calcExtents(hooks.themeOf(element));
        // A theme without objects has the empty rectangle: taking its corners
        // would stretch the project over the whole plane.
        if (theme.left > theme.right || theme.bottom > theme.top)
            continue;
        extents.ExtendToPoint(theme.left, theme.bottom);
        extents.ExtendToPoint(theme.right, theme.top);
    }
    const double width = extents.Width(), height = extents.Height();
    extents = {extents.left - width, extents.bottom - height, extents.right + width, extents.top + height};
    WriteOutProjectExtents(&extents);
}

void CVLDatabase::WriteOutProjectExtents(const CadRect* extents) {
    const MapIndexHooks& hooks = mapIndexHooks();
    if (m_pIndex != nullptr && hooks.setIndexExtents != nullptr && extents != nullptr)
        hooks.setIndexExtents(m_pIndex, *extents);
    WriteGGData();
}
