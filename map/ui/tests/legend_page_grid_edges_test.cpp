// The legend page's grids at their edges: words typed where numbers belong,
// a long legend scrolled, and typed bounds that Apply gives to the objects.

#include "legend_grid_fixture.h"
#include "map/database/map_app.h"
#include "map/database/vl_database.h"
#include "map/database/csv_file.h"
#include "map/ui/legend_sheet.h"

namespace {

// Neither "nan" nor an infinity can be written to the range table and read
// back: like any other word they read as 0.
TEST_F(LegendGridTest, WordsForNoNumberReadAsZeroAndTheRangeTableLoadsBack) {
    const struct {
        const char* text;
        const char* bound;   // AREA runs from 10 to 5,000
        const char* message;
    } cases[] = {
        {"nan", "10", "Value less than the Minimum!"},
        {"-inf", "10", "Value less than the Minimum!"},
        {"1e400", "10", "Value less than the Minimum!"},
        {"inf", "10", "Value less than the Minimum!"},
        {"4999", "4999", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        MakeTheme(kRegionTheme, "AREA");
        Legend().RangeTableName = "ZoneAreas";
        Legend().RangeDescription = "Zone areas";
        OpenSheet();
        uiClearAnswers();
        TypeInto(Grid(), 3, Grid().m_textCol, c.text);
        TypeInto(Grid(), 2, Grid().m_widthCol, c.text);
        TypeInto(Grid(), 4, Grid().m_widthCol, "1e39");  // past a single-precision width
        EXPECT_EQ(Legend().Entries[3]->FieldValue, c.bound);
        EXPECT_EQ(MessagesSaying(c.message != nullptr ? c.message : "Value less than the Minimum!"),
                  c.message != nullptr ? 1 : 0);
        EXPECT_FLOAT_EQ(Legend().Entries[2]->Width_Size, c.message != nullptr ? 0.0f : 4999.0f);
        EXPECT_FLOAT_EQ(Legend().Entries[4]->Width_Size, 0.0f);

        m_page->SendMessage(WM_COMMAND, MAKEWPARAM(CLegendPage::kSave, BN_CLICKED), 0);
        std::unique_ptr<CTheme> loaded = NewTheme(kRegionTheme, "Zones");
        loaded->KeyName = "GG_ID";
    loaded->KeyName = "GG_ID";
        loaded->RangeTables = m_theme->RangeTables;
        ASSERT_EQ(loaded->Legend->LoadLegend("ZoneAreas"), 1);
        ASSERT_EQ(loaded->Legend->GetColourArraySize(), 6);
        EXPECT_EQ(loaded->Legend->Entries[3]->FieldValue, c.bound);
        EXPECT_FLOAT_EQ(loaded->Legend->Entries[2]->Width_Size, Legend().Entries[2]->Width_Size);
        m_sheet->DestroyWindow();
    }
}

// Forty classes do not fit the grid: a click on the last row, scrolled to,
// toggles the last class, and the grid stays where it was for the next.
TEST_F(LegendGridTest, AClickInAScrolledGridActsOnTheRowUnderItAndKeepsTheScroll) {
    std::string values;
    for (int i = 0; i < 60; ++i)
        values += "INSERT INTO Zones_Atr VALUES (" + std::to_string(100 + i) + ", 7, " +
                  std::to_string(20000 * i + 5) + ", 'Wood');";
    m_project->ProjectSqlite(values);
    m_theme = NewTheme(kRegionTheme, "Zones");
    m_theme->KeyName = "GG_ID";
    ASSERT_EQ(Legend().AnalyseRangeStuff("VALUE", 40, 0, 0), 1);
    Legend().FieldName = "VALUE";
    Legend().AttributeActive = 1;
    OpenSheet();
    CLegendGrid& grid = Grid();
    const int last = grid.GetRowCount() - 1;
    ASSERT_EQ(last, 40);
    for (int i = 0; i < 10; ++i) {
        uiPressKey(&grid, VK_NEXT);
        PeekAndPump();
    }
    RECT first{};
    grid.GetCellRect(1, 0, &first);
    ASSERT_LT(first.top, 0) << "the grid scrolled";

    std::vector<int> fills;
    for (const auto& entry : Legend().Entries)
        fills.push_back(entry->BrushFillOn);
    const CPoint at = CellPoint(grid, last, grid.m_fillColourCol, 8);
    for (int click = 1; click <= 2; ++click) {
        uiClick(m_page.get(), at);
        PeekAndPump();
        for (int i = 0; i <= last; ++i)
            EXPECT_EQ(Legend().Entries[i]->BrushFillOn, i == last && click == 1 ? !fills[i] : fills[i])
                << click << " " << i;
    }
}

// Bounds typed into the grid reassign the objects only when the sheet's
// Apply runs, which also stores them in the range table.
TEST_F(LegendGridTest, ApplyGivesTheObjectsTheClassesOfTheTypedBoundsAndStoresThem) {
    MakeTheme(kRegionTheme, "AREA");
    Legend().RangeTableName = "ZoneAreas";
    Legend().RangeDescription = "Zone areas";
    m_page = std::make_unique<CLegendPage>();
    m_page->SetTheme(m_theme.get());
    m_sheet = std::make_unique<CLegendSheet>("Legend for Zones");
    m_sheet->AddPage(m_page.get());
    ASSERT_TRUE(m_sheet->Create());
    m_sheet->ShowWindow(SW_SHOW);
    PeekAndPump();
    // AREA of objects 1 to 8, by hand against the bounds 10, 1000, 2000,
    // 3000, 4000 and then with 1,500 typed for the third.
    const auto classes = [&] {
        std::vector<int> of;
        for (int id = 1; id <= 8; ++id)
            of.push_back(Legend().ObjectEntries.count(id) ? Legend().ObjectEntries[id].Index : -1);
        return of;
    };
    ASSERT_EQ(classes(), (std::vector<int>{1, 1, 1, 1, 2, 3, 4, 5}));
    TypeInto(Grid(), 3, Grid().m_textCol, "1500");
    EXPECT_EQ(classes(), (std::vector<int>{1, 1, 1, 1, 2, 3, 4, 5})) << "not before Apply";
    CWnd* apply = m_sheet->GetDlgItem(ID_APPLY_NOW);
    ASSERT_NE(apply, nullptr);
    ASSERT_TRUE(apply->IsWindowEnabled());
    m_sheet->SendMessage(WM_COMMAND, MAKEWPARAM(ID_APPLY_NOW, BN_CLICKED), reinterpret_cast<LPARAM>(apply->m_hWnd));
    PeekAndPump();
    EXPECT_EQ(classes(), (std::vector<int>{1, 1, 1, 1, 3, 3, 4, 5}));

    std::unique_ptr<CTheme> loaded = NewTheme(kRegionTheme, "Zones");
    loaded->KeyName = "GG_ID";
    loaded->RangeTables = m_theme->RangeTables;
    ASSERT_EQ(loaded->Legend->LoadLegend("ZoneAreas"), 1);
    ASSERT_EQ(loaded->Legend->GetColourArraySize(), 6);
    const char* bounds[] = {"10", "1000", "1500", "3000", "4000"};
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(loaded->Legend->Entries[i]->FieldValue, bounds[i - 1]) << i;
}

// The theme's own sheet of six pages run as the list window runs it: a class
// toggled in the grid and the sheet cancelled. The drawing keeps the toggle,
// nothing is stored.
TEST_F(LegendGridTest, CancelKeepsAToggledClassInTheDrawingAndStoresNothing) {
    MakeTheme(kRegionTheme, "AREA");
    Legend().RangeTableName = "ZoneAreas";
    Legend().RangeDescription = "Zone areas";
    // Where the third class's check box lies in the grid, from the page made once.
    OpenSheet();
    // The script's point is taken from the grid window's corner, where its
    // header lies too.
    RECT box{};
    ASSERT_TRUE(Grid().GetCellRect(3, Grid().m_fillColourCol, &box));
    CPoint at(box.left + 8, (box.top + box.bottom) / 2);
    Grid().ClientToScreen(&at);
    RECT window{};
    Grid().GetWindowRect(&window);
    const std::string click = "click 3088 " + std::to_string(at.x - window.left) + " " +
                              std::to_string(at.y - window.top) + "; wait 50";
    m_sheet->DestroyWindow();
    m_sheet.reset();
    m_page.reset();

    const int before = Legend().Entries[3]->BrushFillOn;
    Legend().Modified = 0;
    Window().gsSetViewDirty(false);
    uiQueueAnswer(IDCANCEL, click);
    mapRunLegendSheet(*m_theme, nullptr);
    EXPECT_EQ(Legend().Entries[3]->BrushFillOn, before ? 0 : 1);
    EXPECT_EQ(Legend().Entries[2]->BrushFillOn, before);
    EXPECT_TRUE(Window().gsGetViewDirty());
    EXPECT_EQ(Legend().Saved, 0);
    EXPECT_TRUE(m_theme->RangeTables.empty());
    CCSVFile stored;
    EXPECT_EQ(stored.OpenForRead(mapGetDatabase()->GetDSN(), "ZoneAreas"), 0);
}

}  // namespace
