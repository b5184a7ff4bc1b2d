// The whole project, or one theme, reindexed.

#include "map/database/map_app.h"
#include "map/database/vl_database.h"
#include "map/themes/gindex.h"
#include "map/themes/theme.h"

void CGIndex::Reindex() {
    CVLDatabase* database = mapGetDatabase();
    // Masks are cell numbers within the project's extents, so these are brought up to date before
    // any theme's masks are calculated.
    database->RecalcProjectExtents();
    if (!database->m_ThemeList)
        return;
    for (UI_ELEMENT* e = database->m_ThemeList->First(); e != nullptr; e = e->Next())
        static_cast<CTheme*>(e)->ReGraphicIndex();
}

void CGIndex::ReindexThemeByName(const char* name) {
    CTheme* theme = mapGetDatabase()->GetThemeByName(name);
    // A name that matches no theme leaves everything as it was.
    if (theme == nullptr)
        return;
    const CadRect extents = theme->CalcExtents();
    // While the theme fits the current extents, the other themes' masks still hold and only this
    // one is redone; otherwise the grid itself must change, and every mask with it.
    if (Extents.ContainsRect(extents))
        theme->ReGraphicIndex();
    else
        Reindex();
}
