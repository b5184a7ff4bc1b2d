#pragma once
// The "Legend" page on a real property sheet over a real project database and
// beside a real CAD window: a theme "Zones" whose attribute table holds AREA
// (10 to 5,000), VALUE (1,000 to 9,000,000) and LANDUSE, its legend given
// before the sheet opens, and the page's grids worked with the mouse and the
// keyboard as the user does.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "cad/store/hatch_table.h"
#include "map/database/map_state.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "map/ui/legend_grid.h"
#include "map/ui/legend_page.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/property_sheet.h"
#include "platform/ui/user_input.h"
#include "platform/ui/win_app.h"
#include "theme_database_fixture.h"
#include "theme_fixture.h"
#include "window_fixture.h"

class LegendGridTest : public WindowTest {
    // The project database's fixture, held beside the CAD window's.
    struct tProject : ThemeDatabaseTest {
        void TestBody() override {}
        using ThemeDatabaseTest::CoordTable;
        using ThemeDatabaseTest::OpenProject;
        using ThemeDatabaseTest::ProjectSqlite;
        using ThemeDatabaseTest::SetUp;
        using ThemeDatabaseTest::TearDown;
        using ThemeDatabaseTest::ThemeRow;
    };

protected:
    void SetUp() override {
        WindowTest::SetUp();
        std::ofstream(m_folder / "HATCH.PAT") << "*NONE\n1.0,0\n1,0,0,0,0,0,1\n"
                                                 "*LINES\n1.0,0\n7,0,0,0,0.5,0,1\n"
                                                 "*BRICKS\n1.0,0\n7,0,0,0,0.5,0,1\n";
        cadLoadHatchTable(m_folder.string());
        m_project = std::make_unique<tProject>();
        m_project->SetUp();
        mapState().cad = &Window();
        std::string rows;
        const double areas[] = {10, 100, 400, 900, 1600, 2500, 3600, 5000};
        for (int i = 0; i < 8; ++i) {
            rows += "INSERT INTO Zones_Atr VALUES (" + std::to_string(i + 1) + ", " + std::to_string(areas[i]) +
                    ", " + std::to_string(1000 + i * 1285571.0) + ", '" + (i % 2 ? "Farm" : "Wood") + "');";
        }
        m_project->OpenProject(tProject::CoordTable("Zones_Crd") +
                               tProject::ThemeRow("Zones", kRegionTheme, "Zones_Crd", "Zones_Atr") +
                               "CREATE TABLE Zones_Atr (GG_ID LONG, AREA DOUBLE, VALUE DOUBLE, LANDUSE TEXT(20));" +
                               rows);
    }
    void TearDown() override {
        if (m_sheet != nullptr && m_sheet->m_hWnd != nullptr) {
            m_sheet->DestroyWindow();
        }
        m_sheet.reset();
        m_page.reset();
        m_theme.reset();
        uiClearAnswers();
        m_project->TearDown();
        m_project.reset();
        mapState().cad = nullptr;
        cadFreeHatchTable();
        WindowTest::TearDown();
    }

    // The theme of that kind, its legend classified by the field into five
    // classes when a field is named.
    void MakeTheme(int type, const char* field = nullptr) {
        m_theme = NewTheme(type, "Zones");
        m_theme->KeyName = "GG_ID";
        if (field != nullptr) {
            ASSERT_EQ(Legend().AnalyseRangeStuff(field, 5, 0, 10), 1);
            Legend().FieldName = field;
            Legend().AttributeActive = 1;
        }
    }
    // The sheet opened on the legend page.
    void OpenSheet() {
        m_page = std::make_unique<CLegendPage>();
        m_page->SetTheme(m_theme.get());
        m_sheet = std::make_unique<CPropertySheet>("Legend");
        m_sheet->AddPage(m_page.get());
        ASSERT_TRUE(m_sheet->Create());
        m_sheet->ShowWindow(SW_SHOW);
        PeekAndPump();
    }
    CLegend& Legend() { return *m_theme->Legend; }
    CLegendGrid& Grid() { return m_page->ThematicGrid(); }
    CLegendPieBarGrid& PieBar() { return m_page->PieBarGrid(); }

    // A point of a cell of the grid, x pixels right of its left edge
    // (-1: its middle), in the page's client coordinates.
    CPoint CellPoint(CGridCtrl& grid, int row, int col, int x = -1) {
        RECT cell{};
        EXPECT_TRUE(grid.GetCellRect(row, col, &cell)) << row << " " << col;
        CPoint at(x < 0 ? (cell.left + cell.right) / 2 : cell.left + x, (cell.top + cell.bottom) / 2);
        grid.ClientToScreen(&at);
        m_page->ScreenToClient(&at);
        return at;
    }
    // A click on the cell, and the click command it posts heard.
    void ClickCell(CGridCtrl& grid, int row, int col, int x = -1) {
        uiClick(m_page.get(), CellPoint(grid, row, col, x));
        PeekAndPump();
    }
    // Typed into the cell: the first character opens its editor, Enter ends it.
    void TypeInto(CGridCtrl& grid, int row, int col, const std::string& text) {
        ClickCell(grid, row, col);
        uiTypeText(&grid, (text + "\n").c_str());
        PeekAndPump();
    }
    int MessagesSaying(const std::string& text) {
        int count = 0;
        for (const ModalRecord& record : uiModalRecords()) {
            count += record.kind == "MessageBox" && record.text == text ? 1 : 0;
        }
        return count;
    }

    std::unique_ptr<tProject> m_project;
    std::unique_ptr<CTheme> m_theme;
    std::unique_ptr<CLegendPage> m_page;
    std::unique_ptr<CPropertySheet> m_sheet;
};
