#pragma once
// Themes as the database layer sees them, through the hooks the themes
// layer sets: stand-ins with a name, a kind, a visibility and tables, set as the
// hooks for one test and the themes layer's own hooks put back after it.

#include <string>

#include "core/ui_list.h"
#include "map/database/map_theme_hooks.h"
#include "map/database/vl_database.h"
#include "map_database_fixture.h"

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
        hooks.themeOf = [](UI_ELEMENT* e) {
            return reinterpret_cast<CTheme*>(static_cast<ThemeStandIn*>(e));
        };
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

    static const ThemeStandIn* Of(const CTheme* theme) {
        return reinterpret_cast<const ThemeStandIn*>(theme);
    }

private:
    MapThemeHooks m_saved;
};

// A project of three attribute tables (Roads_Atr and Wells_Atr, the view
// Zones_Atr) and four stand-ins: the point theme Wells, the hidden line theme
// Roads, the region themes Zones and Lost, whose table the database lacks.
class StandInThemesTest : public MapDatabaseTest {
protected:
    void SetUp() override {
        MapDatabaseTest::SetUp();
        const std::string dsn =
            Project("Themed", ThemesTable() + GGDataTable() +
                                  "CREATE TABLE Roads_Atr (GG_ID LONG); CREATE TABLE Wells_Atr (GG_ID LONG);"
                                  "CREATE VIEW Zones_Atr AS SELECT * FROM Roads_Atr;");
        CVLDatabase& database = *mapGetDatabase();
        // The theme list is remade under the stand-ins' hooks: one made
        // before them orders by the themes layer's draw order, which a
        // stand-in does not have.
        database.Close();
        ASSERT_EQ(database.Open(dsn.c_str(), 1), 1);
        for (auto* theme : {new ThemeStandIn("Wells", 0, true, "Wells_Atr", "Wells_Crd"),
                            new ThemeStandIn("Roads", 1, false, "Roads_Atr", "Roads_Crd"),
                            new ThemeStandIn("Zones", 2, true, "Zones_Atr", "Zones_Crd"),
                            new ThemeStandIn("Lost", 2, true, "Gone_Atr", "Gone_Crd")})
            database.m_ThemeList->Add(theme);
        uiClearAnswers();
    }
    void TearDown() override {
        mapGetDatabase()->Close();
        MapDatabaseTest::TearDown();
    }

    ThemeStandIns m_standIns;
};
