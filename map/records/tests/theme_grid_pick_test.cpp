// Selecting one object at a time from the browser: a click in a row's "Sel"
// cell, picks in the CAD window, inverting every flag, and the page of
// selected records only; the rows and the map follow each change.

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "browser_fixture.h"
#include "cad/window/cad_app.h"
#include "click_feeder.h"
#include "map/themes/legend.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/win_app.h"
#include "map/records/selected_objects.h"

namespace {

// Each test changes the selection through the browser or by setting flags itself, then compares
// the Selected flags in the theme's legend with what the user sees. The legend's ObjectEntries
// hold the state that is shared: the grid takes row colours and the selected-only page from it,
// and the repainted map its highlights. Flags set directly by a test are followed by a command or
// a FillGrid before the rows are read. ClickCell and Command go through window messages, so the
// browser's own handlers do the work.
class BrowserPicking : public BrowserTest {
protected:
    // A press and a release over the cell's middle, as the user clicks, and
    // the click command the grid posts.
    static void ClickCell(CThemeGridDlg& browser, int row, int col) {
        RECT cell{};
        // A failed assertion here leaves only this helper, not the test that called it.
        ASSERT_TRUE(browser.Grid().GetCellRect(row, col, &cell)) << row << " " << col;
        const LPARAM at = MAKELPARAM(static_cast<WORD>((cell.left + cell.right) / 2),
                                     static_cast<WORD>((cell.top + cell.bottom) / 2));
        browser.Grid().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        browser.Grid().SendMessage(WM_LBUTTONUP, 0, at);
        // The grid posts its click command instead of sending it, so the command is still queued
        // when the button-up returns; without the pumping the caller would read the old selection.
        for (int i = 0; i < 5; ++i)
            PeekAndPump();
    }
    static void Command(CThemeGridDlg& browser, UINT id) { browser.SendMessage(WM_COMMAND, id, 0); }
    static std::set<int> SelectedIds(const CTheme& theme) {
        std::set<int> ids;
        // An object without an entry is left out, just like one whose flag is 0.
        for (const auto& [id, entry] : theme.Legend->ObjectEntries)
            if (entry.Selected != 0)
                ids.insert(id);
        return ids;
    }
    // The window pixel of a map point.
    CPoint Pixel(double x, double y) {
        long px = 0, py = 0;
        Window().gsWorldToScreenPixel(x, y, &px, &py);
        return CPoint(static_cast<int>(px), static_cast<int>(py));
    }
};

TEST_F(BrowserPicking, TheSelCellOfARecordFlipsItsObjectAndNoOtherCellDoes) {
    CThemeGridDlg& browser = Browse("Wells");
    const COLORREF plain = browser.Grid().GetTextBkColor();
    const COLORREF highlight = m_wells->Legend->Highlight.BrushColor;
    struct Case {
        int row, col;
        std::set<int> selected;
    };
    // The clicks build on each other: row 1 gives {1}, the heading and the value cell leave it,
    // row 3 makes {1, 3}, and the second click on row 1 leaves {3}.
    const Case cases[] = {
        {1, 0, {1}},
        {0, 0, {1}},  // the heading
        {2, 1, {1}},  // a value of the record
        {3, 0, {1, 3}},
        {1, 0, {3}},
    };
    for (const Case& c : cases) {
        ClickCell(browser, c.row, c.col);
        EXPECT_EQ(SelectedIds(*m_wells), c.selected) << c.row << " " << c.col;
        // Row numbers stand in for IDs here, as wells 1 to 3 fill rows 1 to 3 in key order.
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(browser.Grid().GetItemBkColour(row, 2), c.selected.count(row) != 0 ? highlight : plain)
                << "row " << row << " after " << c.row << " " << c.col;
    }
    EXPECT_EQ(browser.StatusText(), "Record 1 to 3 of 3,  1 selected: ");
    PaintMap();
    EXPECT_GT(HighlightCalls(), 0);
    // The last case left only well 3 selected, so this click empties the selection and the next
    // paint must highlight nothing.
    ClickCell(browser, 3, 0);
    PaintMap();
    EXPECT_EQ(HighlightCalls(), 0);
}

TEST_F(BrowserPicking, AnEmptyRowsSelCellChangesNothing) {
    CThemeGridDlg& browser = Browse("Wells");
    Select(*m_wells, 2);
    Command(browser, CThemeGridDlg::kShowOnlySelected);
    ASSERT_EQ(RowIDs(browser), (std::vector<int>{2, 0, 0}));
    // On the full page row 2 belongs to well 2. Here that well sits in row 1, so taking the row
    // number for the ID would wrongly clear it.
    ClickCell(browser, 2, 0);
    EXPECT_EQ(SelectedIds(*m_wells), std::set<int>{2});
}

TEST_F(BrowserPicking, PicksFlipTheNearestObjectAndThePageStartsAtTheFirstSelected) {
    CThemeGridDlg& browser = Browse("Wells");  // wells 1 to 3 at (-80, -70), (60, -60), (100, 70)
    PromptFrame frame;
    CWnd* host = std::exchange(cadLibrary().frame, &frame);
    ASSERT_TRUE(browser.ToolBarMade());
    CToolBarCtrl& buttons = browser.ToolBar().GetToolBarCtrl();
    std::vector<bool> hidden, off;
    std::vector<std::string> prompts;
    {
        // The feeder lives only for the command, and its callback notes the browser's state at
        // each point while picking is under way.
        ClickFeeder clicks(Window(),
                           {Pixel(-140, 100),  // far from every well: nothing, and the next point asked
                            Pixel(98, 66), Pixel(62, -57), Pixel(101, 72)},
                           [&](CCadWindow&) {
                               hidden.push_back(!browser.IsWindowVisible());
                               off.push_back(!buttons.IsButtonEnabled(CThemeGridDlg::kInvertSelection));
                               prompts.push_back(cadLibrary().prompt);
                           });
        Command(browser, CThemeGridDlg::kSelectByPicking);
    }
    // The frame is local to this test, so the library gets its own frame back before the checks.
    cadLibrary().frame = host;
    // The second point selects well 3, the third selects well 2 and the fourth flips well 3 off
    // again, which leaves well 2.
    EXPECT_EQ(SelectedIds(*m_wells), std::set<int>{2});
    // Four entries also show that the missed first point did not end the picking.
    EXPECT_EQ(hidden, std::vector<bool>(4, true));
    EXPECT_EQ(off, std::vector<bool>(4, true)) << "no second command while the points are taken";
    EXPECT_TRUE(buttons.IsButtonEnabled(CThemeGridDlg::kInvertSelection));
    EXPECT_EQ(prompts, std::vector<std::string>(4, "Select entity to select/deselect on the map"));
    EXPECT_TRUE(browser.IsWindowVisible());
    ASSERT_FALSE(frame.prompts.empty());
    EXPECT_EQ(frame.prompts.back(), "");
    // The first selected record in key order heads the page.
    EXPECT_EQ(browser.FirstShownRecord(), 2);
    EXPECT_EQ(RowIDs(browser).front(), 2);
    PaintMap();
    EXPECT_GT(HighlightCalls(), 0);
}

TEST_F(BrowserPicking, InvertingFlipsEveryObjectMetSoFarAndLeavesTheOthersUnselected) {
    CTheme& hydrants = Hydrants(300);
    CThemeGridDlg& browser = Browse("Hydrants");
    Select(hydrants, 3);
    std::set<int> met;
    for (const auto& [id, entry] : hydrants.Legend->ObjectEntries)
        met.insert(id);
    ASSERT_LT(met.size(), 300u) << "some hydrants must be unmet for the case to mean anything";
    // Hydrant 3 was the only one selected, so inverting clears it and selects the rest of the met
    // ones.
    met.erase(3);
    Command(browser, CThemeGridDlg::kInvertSelection);
    EXPECT_EQ(SelectedIds(hydrants), met);
    EXPECT_FALSE(mapObjectSelected(hydrants, 300));
    // The heading takes one of the grid's rows: with a RowCount of 21 the text would read "Record
    // 1 to 20 of 300".
    EXPECT_EQ(browser.StatusText(), "Record 1 to " + std::to_string(browser.RowCount() - 1) + " of 300,  " +
                                        std::to_string(met.size()) + " selected: ");
    EXPECT_EQ(browser.Grid().GetItemBkColour(3, 1), browser.Grid().GetTextBkColor());
}

TEST_F(BrowserPicking, TheSelectedOnlyPageShowsTheSelectedRecordsFromTheFirstShownOn) {
    CTheme& hydrants = Hydrants(60);
    CThemeGridDlg& browser = Browse("Hydrants");
    const std::vector<int> all = RowIDs(browser);
    Command(browser, CThemeGridDlg::kShowOnlySelected);
    EXPECT_TRUE(browser.SelectedOnly());
    // The page keeps its number of rows, and a row without a record reads as ID 0.
    EXPECT_EQ(RowIDs(browser), std::vector<int>(all.size(), 0));
    EXPECT_EQ(browser.StatusText(), "Showing 0 selected records of 60: ");
    // Selected out of order, so that the expected 7, 33, 50 shows the page sorting by key.
    for (const int id : {50, 7, 33})
        Select(hydrants, id);
    browser.FillGrid();
    std::vector<int> expected(all.size(), 0);
    expected[0] = 7, expected[1] = 33, expected[2] = 50;
    EXPECT_EQ(RowIDs(browser), expected);
    EXPECT_EQ(browser.StatusText(), "Showing 3 selected records of 60: ");
    ASSERT_TRUE(browser.ToolBarMade());
    EXPECT_TRUE(browser.ToolBar().GetToolBarCtrl().IsButtonChecked(CThemeGridDlg::kShowOnlySelected));
    Command(browser, CThemeGridDlg::kShowOnlySelected);
    EXPECT_FALSE(browser.SelectedOnly());
    EXPECT_EQ(RowIDs(browser), all);
    ASSERT_TRUE(browser.ToolBarMade());
    EXPECT_FALSE(browser.ToolBar().GetToolBarCtrl().IsButtonChecked(CThemeGridDlg::kShowOnlySelected));
}

}  // namespace
