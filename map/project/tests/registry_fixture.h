#pragma once
// A project whose themes are registered in its Themes table, each over a
// coordinate table "<name> Coords" and an attribute table "<name>
// Attributes" of its own, loaded through the theme registry.

#include <string>
#include <vector>

#include "map/database/vl_database.h"
#include "map/project/theme_list_walk.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "theme_database_fixture.h"

class RegistryTest : public ThemeDatabaseTest {
protected:
    // The theme's tables and its Themes row.
    static std::string Registered(const std::string& name, int type) {
        return Tables(name) + ThemeRow(name, type, name + " Coords", name + " Attributes");
    }
    static std::string Tables(const std::string& name) {
        return CoordTable(name + " Coords") + "CREATE TABLE [" + name + " Attributes] (GG_ID LONG, LABEL TEXT);";
    }

    static CVLDatabase& Database() { return *mapGetDatabase(); }
    static std::vector<CTheme*> Themes() { return mapThemesOf(*Database().m_ThemeList); }
    // The names in list order, and their draw orders.
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (CTheme* theme : Themes())
            names.push_back(theme->Name);
        return names;
    }
    static std::vector<int> DrawOrders() {
        std::vector<int> orders;
        for (CTheme* theme : Themes())
            orders.push_back(theme->DrawOrder);
        return orders;
    }
    static CTheme& Theme(const std::string& name) {
        CTheme* theme = Database().GetThemeByName(name.c_str());
        EXPECT_NE(theme, nullptr) << name;
        return *theme;
    }
    static CLegendSettings& Entry(const std::string& name) { return *Theme(name).Legend->GetDefaultColour(); }

    // The project closed (its view file written) and opened again with its
    // themes loaded.
    void Reopen() {
        Database().Close();
        ASSERT_EQ(Database().Open(m_dsn.c_str(), 1), 1);
        Database().LoadThemes();
    }
    std::string ViewFile() const { return "View_" + m_dsn + ".csv"; }
};
