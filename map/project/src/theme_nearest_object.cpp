// The object nearest to a point over the visible themes: each theme offers
// its nearest object, and with several offers the user picks the theme.
#include <string>

#include "core/ui_list.h"
#include "map/database/select_theme_dlg.h"
#include "map/database/vl_database.h"
#include "map/project/near_theme.h"
#include "map/project/theme_list_walk.h"
#include "map/themes/theme.h"

int CVLDatabase::FindNearestObject(double x, double y, std::string& themeName, int& id, double& distance) {
    if (m_ThemeList == nullptr)
        return 0;
    UI_LIST offers;
    std::string names;
    for (CTheme* theme : mapThemesOf(*m_ThemeList)) {
        int found = 0;
        double away = 0;
        if (theme->IsVisible() == 0 || theme->FindClosestObjectFromPoint(_CadPt{x, y}, found, away) == 0)
            continue;
        offers.Add(new NearTheme(theme->Name, found, away));
        names += theme->Name + ";";
    }
    if (offers.Count() == 0)
        return 0;
    const NearTheme* taken = static_cast<NearTheme*>(offers.First());
    if (offers.Count() > 1) {
        // Nearer is not better across themes: the user says which theme is meant.
        std::string chosen;
        if (mapSelectTheme("Select Theme", names, 0, 0, chosen, false, false) == 0)
            return 0;
        taken = nullptr;
        for (UI_ELEMENT* e = offers.First(); e != nullptr && taken == nullptr; e = e->Next())
            if (static_cast<NearTheme*>(e)->ThemeName == chosen)
                taken = static_cast<NearTheme*>(e);
        if (taken == nullptr)
            return 0;
        themeName = chosen;
    } else {
        themeName = taken->ThemeName;
    }
    id = taken->ObjectID;
    distance = taken->Distance;
    return 1;
}
