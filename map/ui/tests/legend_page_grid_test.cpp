// The legend page's grids on a real sheet: their columns by the theme's kind,
// the rows the entries fill, header selections lasting one click, switches
// and colours, and texts typed as numbers, labels and class bounds.

#include <sstream>

#include "command_output.h"
#include "legend_grid_fixture.h"

namespace {

// The two lists run in parallel, one entry a column from the left. The test indexes both by the
// grid's own column number, so they must be equally long.
struct ColumnCase {
    int type;
    std::vector<std::string> headers;
    std::vector<int> widths;  // -1: what is left of the grid
};

TEST_F(LegendGridTest, EachThemeKindHasItsOwnColumnsWithTheRestOfTheWidthForTheText) {
    const ColumnCase cases[] = {
        {kPointTheme, {"Colour", "Symbol", "Size", "Text"}, {40, 50, 40, -1}},
        {kLineTheme, {"Line", " Ltype", " Width", "Text"}, {40, 40, 40, -1}},
        {kRegionTheme, {"Fill", "Line", "Ltype", " Width", "SH", "PH", "Hatch", "Text"},
         {40, 40, 40, 40, 30, 30, 40, -1}},
    };
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE(c.type);
        MakeTheme(c.type);
        OpenSheet();
        CLegendGrid& grid = Grid();
        ASSERT_EQ(grid.GetColumnCount(), static_cast<int>(c.headers.size()));
        CRect client;
        grid.GetClientRect(&client);
        // The sum of the given widths, where max turns the -1 of the text column into 0. For a
        // region theme it comes to 40+40+40+40+30+30+40 = 260, so Text must get the client width
        // less 260. The widths are compared in a second loop because the sum is complete only
        // after this one.
        int fixed = 0;
        for (int col = 0; col < grid.GetColumnCount(); ++col) {
            EXPECT_EQ(grid.GetItemText(0, col), c.headers[static_cast<size_t>(col)]);
            fixed += std::max(c.widths[static_cast<size_t>(col)], 0);
        }
        for (int col = 0; col < grid.GetColumnCount(); ++col) {
            const int width = c.widths[static_cast<size_t>(col)];
            EXPECT_EQ(grid.GetColumnWidth(col), width >= 0 ? width : client.Width() - fixed) << col;
        }
        EXPECT_EQ(grid.m_textCol, grid.GetColumnCount() - 1);
        // A column the theme's kind lacks has the index -1, so these members tell the kinds apart
        // as well as giving positions. The fill column of a region theme pushes the line colour
        // from 0 to 1.
        EXPECT_EQ(grid.m_lineColourCol, c.type == kRegionTheme ? 1 : 0);
        EXPECT_EQ(grid.m_fillColourCol, c.type == kRegionTheme ? 0 : -1);
        EXPECT_EQ(grid.m_symbolCol, c.type == kPointTheme ? 1 : -1);
        EXPECT_EQ(grid.m_sizeCol, c.type == kPointTheme ? 2 : -1);
        EXPECT_EQ(grid.m_widthCol, c.type == kPointTheme ? -1 : c.type == kLineTheme ? 2 : 3);
        EXPECT_EQ(grid.m_hatchNameCol, c.type == kRegionTheme ? 6 : -1);
        EXPECT_EQ(grid.GetTextBkColor(), RGB(255, 255, 224));
        EXPECT_FALSE(grid.GetGridLines());
        EXPECT_FALSE(grid.IsSelectable());
        EXPECT_EQ(grid.GetImageList(), &m_page->CheckImages());
        // The pie and bar grid has seven columns, four of them headed.
        EXPECT_EQ(PieBar().GetColumnCount(), 7);
        EXPECT_EQ(PieBar().GetItemText(0, 3), "Text");
        EXPECT_EQ(PieBar().GetColumnWidth(2), 80);
        // The next kind opens a sheet of its own, so this one is closed first.
        m_sheet->DestroyWindow();
    }
}

TEST_F(LegendGridTest, AnUnclassifiedLegendShowsItsDefaultEntryAloneAndItsCheckBoxTogglesIt) {
    MakeTheme(kRegionTheme);
    OpenSheet();
    CLegendGrid& grid = Grid();
    // Row 0 is the header, so two rows mean one entry. Row 1 stands for Entries[0] here, while in
    // a classified legend row n stands for Entries[n].
    ASSERT_EQ(grid.GetRowCount(), 2);
    CLegendSettings& entry = *Legend().Entries[0];
    EXPECT_EQ(grid.GetItemImage(1, grid.m_fillColourCol), entry.BrushFillOn ? 1 : 0);
    EXPECT_EQ(grid.GetItemFgColour(1, grid.m_fillColourCol), entry.BrushColor);
    EXPECT_EQ(grid.GetItemFgColour(1, grid.m_lineColourCol), entry.PenColor);
    EXPECT_EQ(grid.GetItemText(1, grid.m_hatchNameCol), entry.HatchName);
    // The switch cells are read-only to the editor yet still answer clicks, as the click below
    // shows; only typing is shut out.
    for (int col : {grid.m_fillColourCol, grid.m_lineColourCol, grid.m_screenHatchCol, grid.m_plotHatchCol})
        EXPECT_TRUE(grid.IsItemReadOnly(1, col)) << col;
    EXPECT_FALSE(grid.IsItemReadOnly(1, grid.m_widthCol));

    // Read before the click, so the checks ask for the opposite of whatever the entry started with
    // and do not depend on the default.
    const int before = entry.BrushFillOn;
    Window().gsSetViewDirty(false);
    // Eight pixels in from the left edge lies on the check box. Further right, at 30, a click
    // lands on the colour and opens the chooser instead.
    ClickCell(grid, 1, grid.m_fillColourCol, 8);
    EXPECT_EQ(entry.BrushFillOn, before ? 0 : 1);
    EXPECT_EQ(grid.GetItemImage(1, grid.m_fillColourCol), before ? 0 : 1);
    EXPECT_TRUE(Window().gsGetViewDirty());
    // The click was read at the point the button was let go, in the grid's own coordinates.
    RECT cell{};
    grid.GetCellRect(1, grid.m_fillColourCol, &cell);
    EXPECT_EQ(grid.m_releasePoint, CPoint(cell.left + 8, (cell.top + cell.bottom) / 2));
}

TEST_F(LegendGridTest, AClassifiedLegendShowsItsClassesWithoutTheDefaultEntry) {
    MakeTheme(kRegionTheme, "AREA");
    ASSERT_EQ(Legend().GetColourArraySize(), 6);
    // Two entries are made to differ from the rest before the sheet opens, as the grid is filled
    // then. A row showing its neighbour's entry would fail at row 3 or row 4.
    Legend().Entries[3]->HatchScreenOn = 1;
    Legend().Entries[4]->PenDrawOn = 0;
    OpenSheet();
    CLegendGrid& grid = Grid();
    // The legend has six entries, the default and five classes. The grid also has six rows, but
    // the header takes the place of the default entry, so row and entry numbers agree.
    ASSERT_EQ(grid.GetRowCount(), 6);
    for (int row = 1; row <= 5; ++row) {
        const CLegendSettings& entry = *Legend().Entries[static_cast<size_t>(row)];
        EXPECT_EQ(grid.GetItemText(row, grid.m_textCol), entry.FieldValue) << row;
        EXPECT_EQ(grid.GetItemFgColour(row, grid.m_fillColourCol), entry.BrushColor) << row;
        EXPECT_EQ(grid.GetItemImage(row, grid.m_lineColourCol), row == 4 ? 0 : 1) << row;
        EXPECT_EQ(grid.GetItemImage(row, grid.m_screenHatchCol), row == 3 ? 1 : 0) << row;
        EXPECT_FALSE(grid.IsItemReadOnly(row, grid.m_textCol));
    }
    EXPECT_EQ(grid.GetItemText(1, grid.m_textCol), "10");
}

TEST_F(LegendGridTest, AHeaderSelectsItsColumnForOneClickOnly) {
    MakeTheme(kRegionTheme, "AREA");
    OpenSheet();
    CLegendGrid& grid = Grid();
    const int before = Legend().Entries[3]->BrushFillOn;
    // Row 0 is the header. A click there changes no entry; it only marks the column for the next
    // click.
    ClickCell(grid, 0, grid.m_fillColourCol);
    EXPECT_EQ(grid.m_fillSelected, 1);
    EXPECT_EQ(grid.m_lineSelected, 0);
    // The clicked row decides the new value and every entry receives it, including the default
    // entry at index 0, which has no row in this grid.
    ClickCell(grid, 3, grid.m_fillColourCol, 8);
    for (const auto& entry : Legend().Entries)
        EXPECT_EQ(entry->BrushFillOn, before ? 0 : 1);
    EXPECT_EQ(grid.m_fillSelected, 0);
    // The next click acts on its own row alone.
    ClickCell(grid, 4, grid.m_fillColourCol, 8);
    EXPECT_EQ(Legend().Entries[4]->BrushFillOn, before);
    EXPECT_EQ(Legend().Entries[3]->BrushFillOn, before ? 0 : 1);
    EXPECT_EQ(Legend().Entries[5]->BrushFillOn, before ? 0 : 1);

    // A header without a switch selects nothing; the hatch headers select theirs.
    ClickCell(grid, 0, grid.m_textCol);
    // A sum of zero shows in one check that none of the four columns is still marked.
    EXPECT_EQ(grid.m_fillSelected + grid.m_lineSelected + grid.m_screenHatchSelected + grid.m_plotHatchSelected, 0);
    ClickCell(grid, 0, grid.m_plotHatchCol);
    EXPECT_EQ(grid.m_plotHatchSelected, 1);
    ClickCell(grid, 2, grid.m_plotHatchCol);
    for (const auto& entry : Legend().Entries)
        EXPECT_EQ(entry->HatchPlotOn, 1);
    // The plot hatch selection was used up by the click before, and this column's header was not
    // clicked, so only entry 2 changes.
    ClickCell(grid, 2, grid.m_screenHatchCol);
    EXPECT_EQ(Legend().Entries[2]->HatchScreenOn, 1);
    EXPECT_EQ(Legend().Entries[1]->HatchScreenOn, 0);
}

TEST_F(LegendGridTest, TheColourBesideTheCheckBoxOpensTheChooser) {
    MakeTheme(kRegionTheme, "AREA");
    OpenSheet();
    CLegendGrid& grid = Grid();
    // The answer is queued before the click because the chooser opens and closes within it. The
    // text gives red, green and blue as hexadecimal pairs.
    uiQueueAnswer(IDOK, "#102030");
    ClickCell(grid, 2, grid.m_lineColourCol, 30);
    EXPECT_EQ(Legend().Entries[2]->PenColor, RGB(0x10, 0x20, 0x30));
    EXPECT_EQ(grid.GetItemFgColour(2, grid.m_lineColourCol), RGB(0x10, 0x20, 0x30));
    const int drawn = Legend().Entries[2]->PenDrawOn;
    // The second chooser is opened from the fill cell of the same row and cancelled. The line's
    // switch and the colour chosen before must both survive it.
    uiQueueAnswer(IDCANCEL);
    ClickCell(grid, 2, grid.m_fillColourCol, 30);
    EXPECT_EQ(Legend().Entries[2]->PenDrawOn, drawn);
    EXPECT_EQ(Legend().Entries[2]->PenColor, RGB(0x10, 0x20, 0x30));
}

struct BoundCase {
    const char* field;
    const char* typed;
    const char* stored;
    const char* message;  // null: none
};

TEST_F(LegendGridTest, ATypedClassBoundIsKeptWithinTheFieldsValues) {
    const BoundCase cases[] = {
        {"AREA", "1e7", "5000", "Value greater than the Maximum!"},
        {"AREA", "-3", "10", "Value less than the Minimum!"},
        {"AREA", "abc", "10", "Value less than the Minimum!"},  // no number reads as 0
        {"AREA", "1234.56789", "1234.568", nullptr},
        {"VALUE", "2500000.4", "2500000", nullptr},
    };
    for (const BoundCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // This also empties the record of messages shown, so the counts below belong to the
        // present case alone.
        uiClearAnswers();
        MakeTheme(kRegionTheme, c.field);
        OpenSheet();
        // Both marks are cleared and the histogram box is enabled after the sheet is open. The
        // values checked further down can then come only from the typed bound.
        Legend().ValuesEdited = 0;
        Legend().Modified = 0;
        m_page->GetDlgItem(CLegendPage::kHistogram)->EnableWindow(TRUE);
        TypeInto(Grid(), 2, Grid().m_textCol, c.typed);
        // The stored text is the clamped number written again, not the characters typed.
        // 1234.56789 keeps seven significant digits as 1234.568, while 2500000.4, being over a
        // million, loses its decimals.
        EXPECT_EQ(Legend().Entries[2]->FieldValue, c.stored);
        EXPECT_EQ(Grid().GetItemText(2, Grid().m_textCol), c.stored);
        EXPECT_EQ(Legend().ValuesEdited, 1);
        EXPECT_EQ(Legend().Modified, 1);
        EXPECT_EQ(m_page->GetHistogram(), 0);
        EXPECT_FALSE(m_page->GetDlgItem(CLegendPage::kHistogram)->IsWindowEnabled());
        // Adding the two counts also catches the wrong message appearing beside the right one; the
        // check after it tells which of them was shown.
        EXPECT_EQ(MessagesSaying("Value greater than the Maximum!") + MessagesSaying("Value less than the Minimum!"),
                  c.message != nullptr ? 1 : 0);
        if (c.message != nullptr) {
            EXPECT_EQ(MessagesSaying(c.message), 1);
        }
        m_sheet->DestroyWindow();
    }
}

TEST_F(LegendGridTest, ABoundTypedAsItWasChangesNothing) {
    MakeTheme(kRegionTheme, "AREA");
    OpenSheet();
    Legend().ValuesEdited = 0;
    Legend().Modified = 0;
    const std::string bound = Legend().Entries[3]->FieldValue;
    // The same number in other characters: a bound of 10 would be typed as 10.0. It is compared by
    // value, so neither the text nor the two marks may change.
    TypeInto(Grid(), 3, Grid().m_textCol, bound + ".0");
    EXPECT_EQ(Legend().Entries[3]->FieldValue, bound);
    EXPECT_EQ(Legend().ValuesEdited, 0);
    EXPECT_EQ(Legend().Modified, 0);
}

TEST_F(LegendGridTest, ATextFieldsClassesTakeTheTypedLabel) {
    MakeTheme(kRegionTheme, "LANDUSE");
    ASSERT_EQ(Legend().LegendType, "NonNumericUnique");
    OpenSheet();
    // The header and two classes. With a text field the cell shows and edits PrettyClass, where a
    // numeric field's cell holds FieldValue; a new label therefore sets Modified but leaves
    // ValuesEdited at 0.
    EXPECT_EQ(Grid().GetRowCount(), 3);
    EXPECT_EQ(Grid().GetItemText(1, Grid().m_textCol), Legend().Entries[1]->PrettyClass);
    TypeInto(Grid(), 1, Grid().m_textCol, "Farmland");
    EXPECT_EQ(Legend().Entries[1]->PrettyClass, "Farmland");
    EXPECT_EQ(Grid().GetItemText(1, Grid().m_textCol), "Farmland");
    EXPECT_EQ(Legend().ValuesEdited, 0);
    EXPECT_EQ(Legend().Modified, 1);
}

TEST_F(LegendGridTest, TypedWidthsAndLineTypesGoToTheEntryAndMarkTheView) {
    MakeTheme(kLineTheme, "AREA");
    OpenSheet();
    // Cleared after opening, so the dirty view checked below is the work of the typed width.
    Window().gsSetViewDirty(false);
    TypeInto(Grid(), 2, Grid().m_widthCol, "2.5");
    EXPECT_FLOAT_EQ(Legend().Entries[2]->Width_Size, 2.5f);
    EXPECT_TRUE(Window().gsGetViewDirty());
    TypeInto(Grid(), 4, Grid().m_lineTypeCol, "3");
    EXPECT_EQ(Legend().Entries[4]->Linetype, 3);
    EXPECT_EQ(Grid().GetItemText(4, Grid().m_lineTypeCol), "3");
    // Text that is no number reads as 0, and the cell then shows the value stored and not the word
    // typed.
    TypeInto(Grid(), 1, Grid().m_widthCol, "wide");
    EXPECT_FLOAT_EQ(Legend().Entries[1]->Width_Size, 0.0f);
    EXPECT_EQ(Grid().GetItemText(1, Grid().m_widthCol), "0");
}

TEST_F(LegendGridTest, WhatTheGridChangedIsInTheRangeTableSavedAndLoadedAgain) {
    MakeTheme(kRegionTheme, "AREA");
    Legend().RangeTableName = "ZoneAreas";
    Legend().RangeDescription = "Zone areas";
    OpenSheet();
    // Each of the five changes goes to a different entry, 1 to 5, so after loading each can be
    // checked without another one hiding its loss.
    TypeInto(Grid(), 2, Grid().m_textCol, "1e7");
    TypeInto(Grid(), 3, Grid().m_widthCol, "2.5");
    TypeInto(Grid(), 4, Grid().m_lineTypeCol, "3");
    // Queued ahead of the click, since the hatch dialog runs inside it.
    uiQueueAnswer(0, "select 103 BRICKS; press 2570");
    ClickCell(Grid(), 5, Grid().m_hatchNameCol);
    ClickCell(Grid(), 1, Grid().m_screenHatchCol);
    m_page->SendMessage(WM_COMMAND, MAKEWPARAM(CLegendPage::kSave, BN_CLICKED), 0);
    ASSERT_EQ(Legend().Saved, 1);

    // A second theme with its own legend reads the definition back, so nothing checked below can
    // be left over in memory from the edited one. It is given the first theme's RangeTables before
    // it loads.
    std::unique_ptr<CTheme> loaded = NewTheme(kRegionTheme, "Zones");
    loaded->RangeTables = m_theme->RangeTables;
    ASSERT_EQ(loaded->Legend->LoadLegend("ZoneAreas"), 1);
    ASSERT_EQ(loaded->Legend->GetColourArraySize(), 6);
    const CLegendSettings& bound = *loaded->Legend->Entries[2];
    // What was saved is the bound as clamped to the field's maximum, not the 1e7 that was typed.
    EXPECT_EQ(bound.FieldValue, "5000");
    EXPECT_FLOAT_EQ(loaded->Legend->Entries[3]->Width_Size, 2.5f);
    EXPECT_EQ(loaded->Legend->Entries[4]->Linetype, 3);
    EXPECT_EQ(loaded->Legend->Entries[5]->HatchName, "BRICKS");
    EXPECT_EQ(loaded->Legend->Entries[1]->HatchScreenOn, 1);
    EXPECT_EQ(loaded->Legend->Entries[2]->HatchScreenOn, 0);
}

// The bounds as Python clamps and writes them, from the field's smallest and
// largest values as the sqlite3 program finds them.
TEST_F(LegendGridTest, TypedBoundsAgreeWithPythonsClampingAndFormatting) {
    // The values lie on both sides of zero and of a million, where the format changes. 999999.96
    // is below the million but rounds up to 1000000 at seven digits.
    const std::vector<std::string> typed = {"2500000.4", "1e7",       "-5",        "1234.56789",
                                            "999999.96", "7654321.5", "-2.5e6",    "3.14159265e6"};
    // Both limits come back on one line with a space between, which the script splits again.
    const std::string range = m_project->ProjectSqlite("SELECT min(VALUE) || ' ' || max(VALUE) FROM Zones_Atr;");
    std::string values;
    for (const std::string& text : typed)
        values += "'" + text + "',";
    // The newline that ends the query's output is cut off, as it would break the quoted Python
    // text. The comma left after the last typed value is allowed in a Python list.
    const std::string script =
        "lo, hi = map(float, '" + range.substr(0, range.find_last_not_of("\n") + 1) +
        "'.split())\n"
        "for t in [" + values + "]:\n"
        "    v = min(max(float(t), lo), hi)\n"
        "    print('%.7g' % v if abs(v) < 1e6 else ('%12.0f' % v).strip())\n";
    // The stream is a temporary that closes at the end of this statement, so the script is
    // complete on disk before Python is started on it.
    std::ofstream(m_folder / "bounds.py") << script;
    std::istringstream expected(CommandOutput("/usr/bin/python3 '" + (m_folder / "bounds.py").string() + "'"));

    MakeTheme(kRegionTheme, "VALUE");
    OpenSheet();
    for (const std::string& text : typed) {
        std::string wanted;
        // The script prints one line for each typed text in the same order. If it failed, the
        // lines run out here and the test stops, showing the range it was given.
        ASSERT_TRUE(std::getline(expected, wanted)) << range;
        TypeInto(Grid(), 3, Grid().m_textCol, text);
        EXPECT_EQ(Legend().Entries[3]->FieldValue, wanted) << text;
    }
}

}  // namespace
