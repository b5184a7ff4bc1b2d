// The map words that show or hide every theme, typed while a GIS project is
// open: the legend list window stands as the group of the main frame's
// legend bar and every row follows. The project is a SQLite file reached
// through unixODBC under this test's own ODBC files.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "map/database/map_app.h"
#include "map/database/map_legend_window.h"
#include "map/database/map_state.h"
#include "map/database/vl_database.h"
#include "map/legends/theme_widgets.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "map/ui/legend_list_wnd.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/shortcut_bar.h"
#include "shell/command_engine.h"
#include "shell/legend_bar.h"
#include "shell_fixture.h"

namespace {

// Opens a small map project with two region themes, tied to the main frame's legend bar and to a
// CAD window in which the words are typed.
class MapThemeWords : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // unixODBC takes the folder of its driver list from ODBCSYSINI and the user's sources from
        // ODBCINI. Both are set before the database is opened, or the name ShellMap would not be
        // found.
        const std::string odbc = (m_folder / "odbc").string();
        std::filesystem::create_directories(odbc);
        std::ofstream(odbc + "/odbcinst.ini") << "[SQLite3]\nDriver=" TV_SQLITE_ODBC_DRIVER "\n";
        std::ofstream(odbc + "/odbc.ini") << "";
        std::ofstream(odbc + "/user_odbc.ini")
            << "[ShellMap]\nDriver=SQLite3\nDatabase=" << (m_folder / "map.sqlite").string() << "\n";
        ::setenv("ODBCSYSINI", odbc.c_str(), 1);
        ::setenv("ODBCINI", (odbc + "/user_odbc.ini").c_str(), 1);
        COXShortcutBar& bar = Frame().LegendBar().GetShortcutBar();
        CCADFrame* cad = NewCadFrame();
        ASSERT_NE(cad, nullptr);
        m_cad = &cad->CadWindow();
        // The map library gets the legend bar's shortcut bar here, before Open, because the legend
        // window is to be placed in it.
        initMapAPI(&Frame(), m_cad, &bar, nullptr);
        // The project's standard tables, made by the sqlite3 program.
        const std::string sql = (m_folder / "map.sql").string();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before sqlite3 reads it.
        std::ofstream(sql)
            << "CREATE TABLE GGData (Description CHAR(254), DBVersion DOUBLE, HCoord DOUBLE, VCoord DOUBLE, "
               "Drawing CHAR(254), Datum LONG, Projection LONG, SouthHemi LONG, [LO] LONG, LatOrigin LONG, "
               "ScaleFactor DOUBLE, FalseEasting DOUBLE, FalseNorthing DOUBLE, MinLon DOUBLE, MinLat DOUBLE, "
               "MaxLon DOUBLE, MaxLat DOUBLE);"
               "CREATE TABLE Themes (Name CHAR(254), Type LONG, GeographicDataTable CHAR(254), "
               "AttributeDataTable CHAR(254), TableOfRangeTables CHAR(254), SQLTableIndex LONG, "
               "AttribKeyName CHAR(32), MinLon DOUBLE, MinLat DOUBLE, MaxLon DOUBLE, MaxLat DOUBLE, "
               "NumAttribRows LONG, NumCoordRows LONG);\n";
        // The quotes keep each path in one piece for the shell if the folder's name has a space.
        const std::string make = "sqlite3 '" + (m_folder / "map.sqlite").string() + "' < '" + sql + "'";
        ASSERT_EQ(std::system(make.c_str()), 0);
        ASSERT_EQ(mapGetDatabase()->Open("ShellMap", 1), 1);
        mapState().projectOpen = 1;
        for (const char* name : {"Parcels", "Roads"}) {
            auto* theme = new CRegionTheme(name, std::string(name) + "_Crd", std::string(name) + "_Atr");
            // The count is read before the theme is added, so Parcels gets 0 and Roads gets 1.
            theme->DrawOrder = mapGetDatabase()->m_ThemeList->Count();
            mapGetDatabase()->m_ThemeList->Add(theme);
        }
        // The themes were put straight into the list, so the legend is told to build its rows from
        // them.
        mapGetDatabase()->UpdateLegendDisplay();
    }
    // The project flag is global and would outlast this test if it were not cleared. The database
    // is closed while the main frame still stands, since the legend window is a child of that
    // frame's legend bar.
    void TearDown() override {
        mapState().projectOpen = 0;
        mapGetDatabase()->Close();
        ShellTest::TearDown();
    }
    CCadWindow* m_cad = nullptr;

    // Looked up afresh at each call, because closing the database removes the window and opening
    // it again makes another. With no legend window the cast gives null.
    static CLegendListWnd* List() { return dynamic_cast<CLegendListWnd*>(mapLegendWindow()); }
    // Each row's tick and sample count.
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (UI_ELEMENT* e = List()->GetRows()->First(); e != nullptr; e = e->Next()) {
            auto* row = static_cast<CThemeWidgets*>(e);
            // "Parcels clear 0 0" means an unticked box, no sample rectangles and a Visible flag
            // of 0, so the row's widgets and the theme's own state are checked together.
            rows.push_back(row->Theme->Name + (row->CheckBox.GetCheck() == BST_CHECKED ? " ticked " : " clear ") +
                           std::to_string(row->Rects.size()) + " " + std::to_string(row->Theme->Legend->Visible));
        }
        return rows;
    }
};

TEST_F(MapThemeWords, TypedWithAProjectOpenTheyHideAndShowEveryRowOfTheLegendBarsGroup) {
    COXShortcutBar& bar = Frame().LegendBar().GetShortcutBar();
    ASSERT_NE(List(), nullptr);
    // 0 stands for no group found; the group is sought by its child window, and its caption is
    // checked separately.
    ShortcutGroup group = 0;
    for (int i = 0; i < bar.GetGroupCount(); ++i)
        if (bar.GetGroupChild(bar.GetGroup(i)) == List())
            group = bar.GetGroup(i);
    ASSERT_NE(group, 0);
    EXPECT_EQ(bar.GetGroupCaption(group), "MAP Legend");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Parcels ticked 1 1", "Roads ticked 1 1"}));

    // The rows start out ticked, so hiding comes first: the second word then has a change to make,
    // and the last check cannot pass merely because nothing happened.
    Frame().Engine().ExecuteLine("GISTHEMESHIDDEN", m_cad);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Parcels clear 0 0", "Roads clear 0 0"}));
    Frame().Engine().ExecuteLine("GISTHEMESVISIBLE", m_cad);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Parcels ticked 1 1", "Roads ticked 1 1"}));

    // Closed and opened again twice: one group while open, none once closed.
    const auto legendGroups = [&] {
        // Groups are counted, not just looked for, so one left behind by an earlier close would
        // show up as 2.
        int n = 0;
        for (int i = 0; i < bar.GetGroupCount(); ++i)
            n += bar.GetGroupCaption(bar.GetGroup(i)) == "MAP Legend" ? 1 : 0;
        return n;
    };
    // The second round closes a project that was itself reopened, which shows that reopening
    // leaves the bar fit for another cycle.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        mapGetDatabase()->Close();
        EXPECT_EQ(mapLegendWindow(), nullptr);
        EXPECT_EQ(legendGroups(), 0);
        ASSERT_EQ(mapGetDatabase()->Open("ShellMap", 1), 1);
        EXPECT_EQ(legendGroups(), 1);
        ASSERT_NE(List(), nullptr);
        // The new window must be a child of the same shortcut bar, not merely exist.
        EXPECT_EQ(List()->GetParent(), &bar);
    }
}

}  // namespace
