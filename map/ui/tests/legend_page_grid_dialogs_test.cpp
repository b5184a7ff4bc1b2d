// The legend page's grids opening their dialogs: the CAD window's hatch
// dialog for a class's pattern and the symbol picker for a point class's
// character, one class or every class by the header's selection.

#include "legend_grid_fixture.h"
#include "map/ui/symbol_picker_dlg.h"

namespace {

struct HatchCase {
    int result;
    const char* script;
    const char* name;  // the entry's name after
    float scale;
    int modified;
};

TEST_F(LegendGridTest, TheHatchDialogNamesTheClassesPatternOnlyWhenOneIsChosen) {
    const HatchCase cases[] = {
        {0, "select 103 BRICKS; type 106 2.5; press 2570", "BRICKS", 2.5f, 1},
        {0, "press 102; press 2570", "No Hatch", 1.0f, 0},  // a solid fill names no pattern
        {IDCANCEL, "select 103 LINES; type 106 4", "No Hatch", 1.0f, 0},
    };
    for (const HatchCase& c : cases) {
        SCOPED_TRACE(c.script);
        MakeTheme(kRegionTheme, "AREA");
        OpenSheet();
        Legend().Modified = 0;
        Window().gsSetViewDirty(false);
        uiQueueAnswer(c.result, c.script);
        ClickCell(Grid(), 2, Grid().m_hatchNameCol);
        EXPECT_EQ(Legend().Entries[2]->HatchName, c.name);
        EXPECT_EQ(Grid().GetItemText(2, Grid().m_hatchNameCol), c.name);
        EXPECT_FLOAT_EQ(Legend().Entries[2]->HatchScale, c.scale);
        EXPECT_EQ(Legend().Entries[3]->HatchName, "No Hatch");
        EXPECT_EQ(Legend().Modified, c.modified);
        EXPECT_TRUE(Window().gsGetViewDirty());
        m_sheet->DestroyWindow();
    }
}

TEST_F(LegendGridTest, AHatchNameTypedOverIsPutBack) {
    MakeTheme(kRegionTheme, "AREA");
    OpenSheet();
    uiQueueAnswer(IDCANCEL);  // the click that focuses the cell opens the dialog first
    TypeInto(Grid(), 1, Grid().m_hatchNameCol, "MINE");
    EXPECT_EQ(Legend().Entries[1]->HatchName, "No Hatch");
    EXPECT_EQ(Grid().GetItemText(1, Grid().m_hatchNameCol), "No Hatch");
}

struct SymbolCase {
    bool columnSelected;
    int result;
    std::vector<int> changed;  // entries that take the character
};

TEST_F(LegendGridTest, APickedSymbolGoesToItsRowOrWithTheColumnSelectedToEveryClass) {
    // Row 0, column 1 of the picker's grid: character 33, in the font chosen
    // (the classes' own is not on this machine).
    CRect grid;
    {
        CSymbolPickerDlg laidOut;
        laidOut.SetFontName("DejaVu Sans");
        ASSERT_TRUE(laidOut.Create());
        grid = laidOut.GetGridRect();
        laidOut.DestroyWindow();
    }
    const std::string at = std::to_string(grid.left + CSymbolPickerDlg::kCellWidth + 10) + " " +
                           std::to_string(grid.top + 12);
    const std::string pick = "select 3086 DejaVu Sans; move 0 " + at + "; click 0 " + at;
    const SymbolCase cases[] = {
        {false, IDCANCEL, {2}},
        {true, IDCANCEL, {1, 2, 3, 4, 5}},
        {false, -1, {}},  // cancelled
    };
    for (const SymbolCase& c : cases) {
        SCOPED_TRACE(c.columnSelected);
        MakeTheme(kPointTheme, "AREA");
        OpenSheet();
        const int defaultChar = Legend().Entries[0]->SymChar;
        if (c.columnSelected) {
            ClickCell(Grid(), 0, Grid().m_symbolCol);
            EXPECT_EQ(Grid().m_symbolSelected, 1);
        }
        Window().gsSetViewDirty(false);
        Legend().Modified = 0;
        uiQueueAnswer(IDCANCEL, c.result == -1 ? "wait 50" : pick);
        ClickCell(Grid(), 2, Grid().m_symbolCol);
        for (int i = 1; i <= 5; ++i) {
            const CLegendSettings& entry = *Legend().Entries[static_cast<size_t>(i)];
            const bool takes = std::find(c.changed.begin(), c.changed.end(), i) != c.changed.end();
            std::string face;
            BYTE charset = 0;
            entry.GetSymFontNameAndCharset(face, charset);
            EXPECT_EQ(entry.SymChar == 33 && face == "DejaVu Sans", takes) << i;
            if (takes) {
                EXPECT_EQ(Grid().GetItemText(i, Grid().m_symbolCol), "!");
                EXPECT_STREQ(Grid().GetItemFont(i, Grid().m_symbolCol).lfFaceName, "DejaVu Sans");
            }
        }
        EXPECT_EQ(Legend().Entries[0]->SymChar, defaultChar);
        EXPECT_EQ(Legend().Modified, c.changed.empty() ? 0 : 1);
        EXPECT_TRUE(Window().gsGetViewDirty());
        EXPECT_EQ(Grid().m_symbolSelected, 0);
        m_sheet->DestroyWindow();
    }
}

}  // namespace
