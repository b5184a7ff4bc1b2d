#pragma once
// Themes as the database layer sees them, through the hooks the themes
// layer sets: stand-ins with a name, a kind, a visibility and tables, set as the
// hooks for one test and the themes layer's own hooks put back after it.

#include <string>

#include "core/ui_list.h"
#include "map/database/map_theme_hooks.h"

class CTheme;

struct ThemeStandIn : UI_ELEMENT {
    ThemeStandIn(std::string n, int t, bool v, std::string a, std::string c = "")
        : name(std::move(n)), type(t), visible(v), attributes(std::move(a)), coordinates(std::move(c)) {}
    std::string name;
    int type;
    bool visible;
    std::string attributes;
    std::string coordinates;
};

class ThemeStandIns {
public:
    ThemeStandIns() : m_saved(mapThemeHooks()) {
        MapThemeHooks hooks;
        hooks.themeOf = [](UI_ELEMENT* e) { return reinterpret_cast<CTheme*>(static_cast<ThemeStandIn*>(e)); };
        hooks.themeName = [](const CTheme* t) { return Of(t)->name.c_str(); };
        hooks.themeType = [](const CTheme* t) { return Of(t)->type; };
        hooks.themeVisible = [](const CTheme* t) { return Of(t)->visible; };
        hooks.themeAttribTable = [](const CTheme* t) { return Of(t)->attributes.c_str(); };
        hooks.themeCoordTable = [](const CTheme* t) { return Of(t)->coordinates.c_str(); };
        mapSetThemeHooks(hooks);
    }
    ~ThemeStandIns() { mapSetThemeHooks(m_saved); }
    ThemeStandIns(const ThemeStandIns&) = delete;
    ThemeStandIns& operator=(const ThemeStandIns&) = delete;

    static const ThemeStandIn* Of(const CTheme* theme) { return reinterpret_cast<const ThemeStandIn*>(theme); }

private:
    MapThemeHooks m_saved;
};
