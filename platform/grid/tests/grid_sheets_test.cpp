// Sheets and tabs, the grid in a dialog, sizes, fonts and what reaches the parent.

#include "grid_fixture.h"
#include "platform/ui/dialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <cstring>

namespace {

using Events = std::vector<std::string>;

// Each sheet writes its number while it is set up.
class SheetGrid : public ProbeGrid {
public:
    // The writes go to the sheet being set up, even while another one is current. The row count
    // tells the sheets apart: sheet 0 has 10 rows, sheet 2 has 12.
    void OnSheetSetup(int sheet) override {
        ProbeGrid::OnSheetSetup(sheet);
        QuickSetText(0, 0, ("sheet " + std::to_string(sheet)).c_str());
        SetNumberRows(10 + sheet);
    }
    // The id given to AddTab doubles as the sheet number, so selecting a tab can pass it straight
    // on. The base call comes first to record the event.
    void OnTabSelected(int id) override {
        ProbeGrid::OnTabSelected(id);
        SetSheetNumber(id);
    }
};

TEST_F(GridTest, EachNewSheetIsSetUpAsItsOwnAndTabsSwitchBetweenThem) {
    SheetGrid sheets;
    ASSERT_TRUE(sheets.CreateGrid(WS_CHILD | WS_VISIBLE, RECT{0, 0, 500, 300}, &frame, 90));
    // Marks sheet 0, so that the later checks can tell whether its cells leak into another sheet
    // or get lost.
    sheets.QuickSetText(1, 1, "first");
    ASSERT_EQ(sheets.SetNumberSheets(3), UG_SUCCESS);
    EXPECT_EQ(sheets.GetNumberSheets(), 3);
    EXPECT_EQ(sheets.GetSheetNumber(), 0);
    // Adding sheets leaves sheet 0 current: 10 + 0 rows, not the 12 of the sheet set up last.
    EXPECT_EQ(sheets.GetNumberRows(), 10);
    EXPECT_STREQ(sheets.QuickGetText(0, 0), "sheet 0");
    sheets.AddTab("One", 0);
    sheets.AddTab("Two", 1);
    sheets.AddTab("Three", 2);
    sheets.SetTabWidth(250);
    int current = -1;
    EXPECT_EQ(ugTabs(sheets, &current), (std::vector<std::string>{"One", "Two", "Three"}));
    EXPECT_EQ(current, 0);

    // Empties the record of the setup events, so that the next Take holds just what the click
    // causes.
    sheets.Take();
    ASSERT_TRUE(ugClickTab(sheets, 2));
    EXPECT_EQ(sheets.Take(), (Events{"TabSelected 2"}));
    EXPECT_EQ(sheets.GetSheetNumber(), 2);
    EXPECT_EQ(sheets.GetNumberRows(), 12);
    EXPECT_STREQ(sheets.QuickGetText(0, 0), "sheet 2");
    EXPECT_STREQ(sheets.QuickGetText(1, 1), "");
    ugTabs(sheets, &current);
    EXPECT_EQ(current, 2);
    ASSERT_EQ(sheets.SetSheetNumber(0, FALSE), UG_SUCCESS);
    EXPECT_STREQ(sheets.QuickGetText(1, 1), "first");
    // With three sheets the valid numbers are 0 to 2.
    EXPECT_EQ(sheets.SetSheetNumber(3), UG_ERROR);
    EXPECT_EQ(sheets.SetNumberSheets(0), UG_ERROR);
    // Fewer sheets drop the last ones.
    sheets.SetSheetNumber(2);
    ASSERT_EQ(sheets.SetNumberSheets(2), UG_SUCCESS);
    // The current sheet 2 is gone, so the last one left, sheet 1, becomes current with its own
    // cells intact.
    EXPECT_EQ(sheets.GetSheetNumber(), 1);
    EXPECT_STREQ(sheets.QuickGetText(0, 0), "sheet 1");
}

TEST_F(GridTest, EachSheetKeepsItsOwnCurrentCellAndSizes) {
    grid.SetNumberSheets(2);
    grid.GotoCell(3, 4);
    grid.SetColWidth(1, 123);
    grid.SetSheetNumber(1);
    // Sheet 1 starts at its own first column, while column 3 stays remembered for sheet 0.
    EXPECT_EQ(grid.GetCurrentCol(), 0);
    EXPECT_NE(grid.GetColWidth(1), 123);
    grid.SetSheetNumber(0);
    EXPECT_EQ(grid.GetCurrentCol(), 3);
    EXPECT_EQ(grid.GetColWidth(1), 123);
}

TEST_F(GridTest, AGridTakesThePlaceAndIdOfADialogsControl) {
    // The static control 1001 is a placeholder: the grid takes over its id and its rectangle.
    const DlgTemplate layout{500,
                             "Layers",
                             {{1001, DlgKind::Static, "", nullptr, 5, 5, 200, 100},
                              {IDOK, DlgKind::DefPushButton, "OK", nullptr, 5, 110, 50, 14}}};
    CDialog dialog(layout);
    ASSERT_TRUE(dialog.Create(&frame));
    ProbeGrid attached;
    ASSERT_TRUE(attached.AttachGrid(&dialog, 1001));
    // The setup calls have all run by the time AttachGrid returns.
    EXPECT_EQ(attached.Take(), (Events{"Setup", "SheetSetup 0"}));
    EXPECT_EQ(dialog.GetDlgItem(1001), &attached);
    EXPECT_EQ(attached.GetParent(), &dialog);
    EXPECT_EQ(attached.GetDlgCtrlID(), 1001);
    RECT rect{};
    attached.GetClientRect(&rect);
    // The placeholder is 200 dialog units wide. Their size in pixels depends on the dialog's font,
    // so the check is a floor and not an exact width.
    EXPECT_GT(rect.right - rect.left, 100);
    EXPECT_FALSE(attached.AttachGrid(&dialog, 1001));
    // attached is declared after dialog and would be destructed before it; destroying the window
    // here happens while both objects still exist.
    dialog.DestroyWindow();
}

// Sends the parent the cell left, as the libraries' grids do.
class TellingGrid : public CUGCtrl {
public:
    // Row and column are sent counted from 1, row in wParam and column in lParam: leaving column
    // 2, row 1 sends (2, 3).
    void OnCellChange(int oldcol, int, long oldrow, long) override {
        GetParent()->SendMessage(WM_USER + 100, static_cast<WPARAM>(oldrow + 1), oldcol + 1);
    }
};

class Listener : public CWnd {
public:
    std::vector<std::pair<WPARAM, LPARAM>> heard;
    int helps = 0;
    // Notes the messages and still hands each one to the base class, so the window behaves as
    // usual.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_USER + 100)
            heard.emplace_back(wParam, lParam);
        if (message == WM_HELP)
            ++helps;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST(GridParent, MessagesAndHelpReachTheParentWindow) {
    Listener parent;
    ASSERT_TRUE(
        parent.Create(nullptr, "parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 300, 300}, nullptr, 0));
    TellingGrid grid;
    ASSERT_TRUE(grid.CreateGrid(WS_CHILD | WS_VISIBLE, RECT{0, 0, 280, 280}, &parent, 3));
    grid.SetNumberRows(5);
    grid.SetNumberCols(3);
    ugClick(grid, 2, 1);
    ugPressKey(grid, VK_DOWN);
    // The click leaves the starting cell (0, 0), heard as {1, 1}; the down key then leaves column
    // 2, row 1, heard as {2, 3}.
    EXPECT_EQ(parent.heard, (std::vector<std::pair<WPARAM, LPARAM>>{{1, 1}, {2, 3}}));
    ugPressKey(grid, VK_F1);
    EXPECT_EQ(parent.helps, 1);
    grid.SetFocus();
    // Lets pending window and focus events be handled before the focus is asked for.
    PeekAndPump();
    EXPECT_EQ(CWnd::GetFocus(), &grid);
}

TEST_F(GridTest, FittingStretchesTheChosenColumnsToTheWindowsWidth) {
    // Without a side heading the window's whole inner width belongs to the columns.
    grid.SetSH_Width(0);
    grid.SetNumberCols(4);
    for (int c = 0; c < 4; ++c) {
        grid.SetColWidth(c, 50);
    }
    ASSERT_EQ(grid.FitToWindow(3, 3), UG_SUCCESS);
    // The filled width serves as the reference for the second fit, so the test need not know how
    // much the view's frame takes.
    const int total = grid.GetColWidth(0) + grid.GetColWidth(1) + grid.GetColWidth(2) + grid.GetColWidth(3);
    EXPECT_EQ(grid.GetColWidth(0), 50);
    EXPECT_GT(grid.GetColWidth(3), 300);
    // Fitting several keeps their proportions.
    grid.SetColWidth(0, 50);
    grid.SetColWidth(1, 100);
    grid.SetColWidth(2, 50);
    grid.SetColWidth(3, 50);
    ASSERT_EQ(grid.FitToWindow(0, 3), UG_SUCCESS);
    EXPECT_EQ(grid.GetColWidth(0) + grid.GetColWidth(1) + grid.GetColWidth(2) + grid.GetColWidth(3), total);
    // Widths are whole pixels, and a rounding error of under one pixel in column 0 counts double
    // here, hence the tolerance of 2. With a total of 500, the widths 50, 100, 50, 50 would become
    // 100, 200, 100, 100.
    EXPECT_NEAR(grid.GetColWidth(1), 2 * grid.GetColWidth(0), 2);
    EXPECT_GT(grid.GetColWidth(0), 50);
    // The last column is included in the range, so 4 is one past the end of four columns.
    EXPECT_EQ(grid.FitToWindow(2, 4), UG_ERROR);
}

// A key grid in a narrow bar: fitting shrinks the columns, but not below the
// width their headings need, while the headings all fit; the other columns
// give up the room. Headings that cannot all fit share it by the widths.
TEST(GridSize, FittingANarrowGridKeepsEachHeadingWholeWhileTheyAllFit) {
    struct Case {
        int windowWidth;
        std::vector<int> widths;
        std::vector<const char*> headings;
        bool headingsFit;
    };
    // In the first case 114 + 38 = 152 pixels go into 80. By proportion alone that gives about 60
    // and 20; where "Pen" needs more than 20, "Layer" gives up the difference. In the fourth the
    // widths already add up to 150, so plain scaling would leave "Percentage" at about 30.
    const Case cases[] = {
        {80, {114, 38}, {"Layer", "Pen"}, true},
        {110, {100, 25}, {"Diameter", "Pen"}, true},
        {160, {50, 50, 25}, {"From", "To", "Pen"}, true},
        {150, {60, 60, 30}, {"Lo", "Hi", "Percentage"}, true},
        {30, {60, 20}, {"Layer", "Pen"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.windowWidth);
        CWnd parent;
        ASSERT_TRUE(parent.Create(nullptr, "parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 600, 300},
                                  nullptr, 0));
        CUGCtrl grid;
        ASSERT_TRUE(grid.CreateGrid(WS_CHILD | WS_VISIBLE, RECT{0, 0, c.windowWidth, 200}, &parent, 3));
        grid.SetSH_Width(0);
        grid.SetNumberRows(3);
        const int cols = static_cast<int>(c.widths.size());
        grid.SetNumberCols(cols);
        for (int col = 0; col < cols; ++col) {
            grid.SetColWidth(col, c.widths[static_cast<std::size_t>(col)]);
            grid.QuickSetText(col, -1, c.headings[static_cast<std::size_t>(col)]);
        }
        PeekAndPump();
        const int before = grid.GetColWidth(cols - 1);
        ASSERT_EQ(grid.FitToWindow(0, cols - 1), UG_SUCCESS);
        // The needed widths are measured in the application's font, so they hold as long as the
        // headings are drawn in that font.
        const QFontMetrics metrics(QApplication::font());
        int total = 0;
        bool allWhole = true;
        for (int col = 0; col < cols; ++col) {
            const int width = grid.GetColWidth(col);
            total += width;
            // The heading's text keeps 3 pixels from each edge, its border takes one.
            const int needed = metrics.horizontalAdvance(c.headings[static_cast<std::size_t>(col)]) + 7;
            allWhole = allWhole && width >= needed;
            if (c.headingsFit) {
                EXPECT_GE(width, needed) << c.headings[static_cast<std::size_t>(col)];
            }
        }
        // For the narrowest case this demands that at least one heading is cut: of 30 pixels, the
        // margins of two headings take 14 and leave 16 for both texts.
        EXPECT_EQ(allWhole, c.headingsFit);
        // The room is shared out, none of it lost or over-given.
        EXPECT_LE(total, c.windowWidth);
        EXPECT_GE(total, c.windowWidth - 4);  // less the view's frame
        if (!c.headingsFit) {
            // When the headings cannot all fit, the last column shrinks with the rest instead of
            // keeping its width at the other's expense.
            EXPECT_LT(grid.GetColWidth(cols - 1), before);
        }
        parent.DestroyWindow();
    }
}

// A dialog fits its grid's columns while it sets the grid up, before its
// layout gives the grid its width: the fit holds for the width it shows with.
TEST(GridSize, ColumnsFittedBeforeTheGridShowsFitTheWidthItShowsWith) {
    CWnd parent;
    // Created without WS_VISIBLE, so the grid stays hidden until ShowWindow below, although it has
    // that style itself.
    ASSERT_TRUE(parent.Create(nullptr, "parent", WS_OVERLAPPEDWINDOW, RECT{0, 0, 600, 300}, nullptr, 0));
    CUGCtrl grid;
    ASSERT_TRUE(grid.CreateGrid(WS_CHILD | WS_VISIBLE, RECT{0, 0, 120, 200}, &parent, 3));
    grid.SetSH_Width(0);
    grid.SetNumberCols(2);
    grid.SetColWidth(0, 40);
    grid.SetColWidth(1, 120);
    // The fit is asked for at a width of 120 and must be made again for the 500 set afterwards.
    ASSERT_EQ(grid.FitToWindow(0, 1), UG_SUCCESS);
    grid.MoveWindow(0, 0, 500, 200);
    parent.ShowWindow(SW_SHOW);
    PeekAndPump();
    const int total = grid.GetColWidth(0) + grid.GetColWidth(1);
    // More than 400 cannot come from a fit to the first width of 120.
    EXPECT_GT(total, 400);
    EXPECT_NEAR(grid.GetColWidth(1), 3 * grid.GetColWidth(0), 3);  // in their proportions
    parent.DestroyWindow();
}

// A key grid's way: the columns follow the window's width.
class StretchingGrid : public CUGCtrl {
public:
    // The size handler can run before any columns exist; the check keeps FitToWindow from getting
    // a last column of -1.
    void OnSize(UINT type, int cx, int cy) override {
        CUGCtrl::OnSize(type, cx, cy);
        if (GetNumberCols() > 0)
            FitToWindow(0, GetNumberCols() - 1);
    }
};

TEST(GridSize, AResizedGridTellsItsSizeHandler) {
    CWnd parent;
    ASSERT_TRUE(
        parent.Create(nullptr, "parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 600, 300}, nullptr, 0));
    StretchingGrid grid;
    ASSERT_TRUE(grid.CreateGrid(WS_CHILD | WS_VISIBLE, RECT{0, 0, 200, 200}, &parent, 3));
    grid.SetNumberCols(2);
    grid.SetSH_Width(0);
    grid.MoveWindow(0, 0, 400, 200);
    // Read straight after MoveWindow with no events pumped, so the size handler must have run
    // within that call.
    const int wide = grid.GetColWidth(0) + grid.GetColWidth(1);
    grid.MoveWindow(0, 0, 300, 200);
    // Comparing two widths cancels what the view's frame takes: 400 - 300 leaves 100 whatever the
    // frame's size.
    EXPECT_EQ(wide - (grid.GetColWidth(0) + grid.GetColWidth(1)), 100);
}

TEST_F(GridTest, FontsAreAddedByIndexAndTheDefaultFontIsTheGrids) {
    const int normal = grid.AddFont("Arial", -11, 400);
    LOGFONT bold{};
    // A negative height asks for the height of the characters, without the font's internal
    // leading.
    bold.lfHeight = -11;
    bold.lfWeight = 700;
    std::strcpy(bold.lfFaceName, "Arial");
    const int heavy = grid.AddFontIndirect(bold);
    EXPECT_EQ(normal, 0);
    EXPECT_EQ(heavy, 1);
    EXPECT_EQ(grid.GetNumberFonts(), 2);
    LOGFONT read{};
    grid.GetFont(heavy)->GetLogFont(&read);
    EXPECT_EQ(read.lfWeight, 700);
    // Two fonts have the indexes 0 and 1, so 2 is the first one that finds nothing.
    EXPECT_EQ(grid.GetFont(2), nullptr);
    EXPECT_EQ(grid.SetDefFont(normal), UG_SUCCESS);
    EXPECT_EQ(grid.SetDefFont(5), UG_ERROR);
    CUGCell cell;
    grid.GetCell(1, 1, &cell);
    // Cell (1, 1) was given no font of its own, so it reports the default one.
    EXPECT_EQ(cell.GetFontIndex(), normal);
}

TEST_F(GridTest, RowHeightsAreUniformOrEachRowsOwn) {
    grid.SetDefRowHeight(18);
    EXPECT_EQ(grid.SetRowHeight(3, 40), UG_SUCCESS);
    EXPECT_EQ(grid.GetRowHeight(3), 40);
    EXPECT_EQ(grid.GetRowHeight(4), 18);
    grid.InsertRow(0);
    // The inserted row pushes the old row 3 down to 4, and its height of 40 moves with it.
    EXPECT_EQ(grid.GetRowHeight(4), 40);
    grid.SetUniformRowHeight(TRUE);
    EXPECT_EQ(grid.GetRowHeight(4), 18);
    grid.SetRowHeight(3, 40);
    // While heights are uniform, one row's own height has no effect and the default of 18 holds.
    EXPECT_EQ(grid.GetRowHeight(3), 18);
    RECT first{}, second{};
    ASSERT_EQ(grid.GetCellRect(0, 0, &first), UG_SUCCESS);
    ASSERT_EQ(grid.GetCellRect(0, 1, &second), UG_SUCCESS);
    EXPECT_EQ(second.top - first.top, 18);
    // -5 is neither a cell nor the heading's -1, so the checks below pass only if the call has
    // written both values.
    int col = -5;
    long row = -5;
    ASSERT_EQ(grid.GetCellFromPoint(second.left + 2, second.top + 2, &col, &row), UG_SUCCESS);
    EXPECT_EQ(col, 0);
    EXPECT_EQ(row, 1);
    RECT heading{};
    ASSERT_EQ(grid.GetCellRect(2, -1, &heading), UG_SUCCESS);
    // The heading must survive the round trip too: its rectangle comes from row -1, and a point
    // within it leads back to row -1.
    ASSERT_EQ(grid.GetCellFromPoint(heading.left + 2, heading.top + 2, &col, &row), UG_SUCCESS);
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, -1);
}

}  // namespace

namespace {

TEST_F(GridTest, ADestroyedGridKeepsItsCellsAndIgnoresTheScreen) {
    grid.QuickSetText(1, 1, "kept");
    // Leaves an edit open, so that destroying the window has to end it.
    grid.StartEdit('x');
    ASSERT_TRUE(grid.DestroyWindow());
    EXPECT_EQ(grid.m_hWnd, nullptr);
    EXPECT_FALSE(ugIsEditing(grid));
    EXPECT_STREQ(grid.QuickGetText(1, 1), "kept");
    // Calls that work on the cells still succeed without a window, while StartEdit and
    // FitToWindow, which need one, answer UG_ERROR.
    EXPECT_EQ(grid.QuickSetText(2, 2, "late"), UG_SUCCESS);
    EXPECT_EQ(grid.GotoCell(2, 2), UG_SUCCESS);
    EXPECT_EQ(grid.StartEdit(), UG_ERROR);
    EXPECT_EQ(grid.InsertRow(0), UG_SUCCESS);
    EXPECT_EQ(grid.FitToWindow(0, 1), UG_ERROR);
    // There is no result to check; the call just has to return with no window to draw on.
    grid.RedrawAll();
}

}  // namespace
