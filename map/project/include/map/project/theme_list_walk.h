#pragma once
// The project's theme list as its themes, in list (draw) order: a copy of
// the pointers, so a walk may change the list it came from.

#include <vector>

#include "core/ui_list.h"
#include "map/themes/theme.h"

inline std::vector<CTheme*> mapThemesOf(const UI_LIST& list) {
    std::vector<CTheme*> themes;
    for (UI_ELEMENT* e = list.First(); e != nullptr; e = e->Next())
        themes.push_back(static_cast<CTheme*>(e));
    return themes;
}
