// Paging a theme of 10,000 records: a page of 44 forward and back, the
// first and the last page and their ends, the thumb dragged (only the
// status follows until it is let go), sorted by a field, the selected
// records only, the page that starts at the first selected record, and the
// selection shown in the rows and on the map alike.

#include <gtest/gtest.h>

#include <numeric>

#include "browser_fixture.h"
#include "map/themes/legend.h"
#include "platform/ui/user_input.h"

namespace {

constexpr int kRecords = 10000;

class ThemeBrowserPaging : public BrowserTest {
protected:
    void SetUp() override {
        BrowserTest::SetUp();
        m_hydrants = &Hydrants(kRecords);
    }
    static std::vector<int> Run(int first, int count) {
        std::vector<int> ids(static_cast<std::size_t>(count));
        std::iota(ids.begin(), ids.end(), first);
        return ids;
    }
    static void Command(CThemeGridDlg& browser, UINT id) { browser.SendMessage(WM_COMMAND, id, 0); }

    CTheme* m_hydrants = nullptr;
};

TEST_F(ThemeBrowserPaging, PagesForwardAndBackAndStopsAtBothEnds) {
    CThemeGridDlg& browser = Tall();
    ASSERT_EQ(browser.RowCount(), 45);
    EXPECT_EQ(RowIDs(browser), Run(1, 44));
    EXPECT_EQ(browser.StatusText(), "Record 1 to 44 of 10000,  0 selected: ");

    struct Step {
        UINT code;
        int first;
    };
    // The last page starts at 10000 - 45 + 2.
    const Step steps[] = {
        {SB_PAGEDOWN, 45}, {SB_PAGEDOWN, 89}, {SB_PAGEUP, 45},  {SB_LINEDOWN, 46},
        {SB_LINEUP, 45},   {SB_PAGEUP, 1},    {SB_PAGEUP, 1},   {SB_LINEUP, 1},
    };
    for (const Step& step : steps) {
        Scroll(browser, step.code);
        EXPECT_EQ(browser.FirstShownRecord(), step.first) << step.code;
        EXPECT_EQ(RowIDs(browser), Run(step.first, 44)) << step.code;
        EXPECT_EQ(browser.RecordScrollBar().GetScrollPos(), step.first) << step.code;
    }
    SCROLLINFO info;
    browser.RecordScrollBar().GetScrollInfo(&info);
    EXPECT_EQ(info.nMin, 1);
    EXPECT_EQ(info.nMax, kRecords + 1);
    EXPECT_EQ(info.nPage, 45u);

    // The last page, by the thumb; a page or a line further stays there.
    uiDragScrollThumb(&browser.RecordScrollBar(), kRecords);
    uiReleaseScrollThumb(&browser.RecordScrollBar());
    EXPECT_EQ(browser.FirstShownRecord(), 9957);
    EXPECT_EQ(RowIDs(browser), Run(9957, 44));
    EXPECT_EQ(browser.StatusText(), "Record 9957 to 10000 of 10000,  0 selected: ");
    for (UINT code : {SB_PAGEDOWN, SB_LINEDOWN}) {
        Scroll(browser, code);
        EXPECT_EQ(browser.FirstShownRecord(), 9957) << code;
        EXPECT_EQ(RowIDs(browser), Run(9957, 44)) << code;
    }
}

TEST_F(ThemeBrowserPaging, DraggingTheThumbShowsTheRecordAndReadsThePageWhenLetGo) {
    CThemeGridDlg& browser = Tall();
    uiDragScrollThumb(&browser.RecordScrollBar(), 5000);
    EXPECT_EQ(browser.StatusText(), "Scrolling record 5000");
    EXPECT_EQ(RowIDs(browser), Run(1, 44));  // not read yet
    uiDragScrollThumb(&browser.RecordScrollBar(), 6100);
    EXPECT_EQ(browser.StatusText(), "Scrolling record 6100");
    EXPECT_EQ(RowIDs(browser), Run(1, 44));
    uiReleaseScrollThumb(&browser.RecordScrollBar());
    EXPECT_EQ(browser.FirstShownRecord(), 6100);
    EXPECT_EQ(RowIDs(browser), Run(6100, 44));
    EXPECT_EQ(browser.StatusText(), "Record 6100 to 6143 of 10000,  0 selected: ");
    // An end of scrolling without a drag changes nothing.
    Scroll(browser, SB_ENDSCROLL);
    EXPECT_EQ(browser.FirstShownRecord(), 6100);
}

TEST_F(ThemeBrowserPaging, SizingFitsWholeRowsAndGivesAHorizontalScrollBarARowsRoom) {
    CThemeGridDlg& browser = Tall();
    CRect window, client, grid;
    browser.GetWindowRect(&window);
    browser.GetClientRect(&client);
    const int frameHeight = window.Height() - client.Height();
    const auto rowsAt = [&](int width, int clientHeight) {
        browser.MoveWindow(window.left, window.top, width, clientHeight + frameHeight);
        return browser.RowCount();
    };
    browser.Grid().GetWindowRect(&grid);
    browser.ScreenToClient(&grid);
    const int top = grid.top;
    // Wide enough for every column: as many rows as the height holds.
    EXPECT_EQ(rowsAt(900, top + 10 * 17 + 20), 10);
    EXPECT_EQ(rowsAt(900, top + 10 * 17 + 20 + 16), 10);
    EXPECT_EQ(rowsAt(900, top + 12 * 17 + 20), 12);
    EXPECT_FALSE(browser.Grid().IsScrollBarShown(SB_HORZ));
    EXPECT_EQ(RowIDs(browser), Run(1, 11));
    // Too narrow: the horizontal scroll bar takes a row.
    EXPECT_EQ(rowsAt(150, top + 12 * 17 + 20), 11);
    EXPECT_TRUE(browser.Grid().IsScrollBarShown(SB_HORZ));
    EXPECT_EQ(RowIDs(browser), Run(1, 10));
    // The grid's own vertical bar never shows: the record scroll bar pages.
    EXPECT_FALSE(browser.Grid().IsScrollBarShown(SB_VERT));
    // The record scroll bar ends with the grid, inside the right edge.
    CRect bar;
    browser.RecordScrollBar().GetWindowRect(&bar);
    browser.ScreenToClient(&bar);
    browser.Grid().GetWindowRect(&grid);
    browser.ScreenToClient(&grid);
    browser.GetClientRect(&client);
    EXPECT_EQ(bar.right, client.right - 6);
    EXPECT_EQ(bar.bottom, grid.top + (11 + 1) * 17 + 2 - 1);
    // However low, three rows stay beside a horizontal scroll bar (it then
    // takes one), two without.
    EXPECT_EQ(rowsAt(150, top + 5), 2);
    EXPECT_EQ(rowsAt(900, top + 12 * 17 + 20), 12);
    EXPECT_EQ(rowsAt(900, top + 5), 2);
}

TEST_F(ThemeBrowserPaging, PagesInTheOrderOfTheSortFieldAsSqliteReadsIt) {
    CThemeGridDlg& browser = Tall();
    uiQueueAnswer(IDOK, "select 3114 NUM");
    Command(browser, CThemeGridDlg::kSelectSortField);
    for (int page = 0; page < 3; ++page) {
        std::string ids;
        for (const int id : RowIDs(browser))
            ids += std::to_string(id) + "\n";
        EXPECT_EQ(ids, Sqlite("SELECT GG_ID FROM Hydrants_Atr ORDER BY NUM LIMIT 44 OFFSET " +
                              std::to_string(browser.FirstShownRecord() - 1) + ";"))
            << page;
        Scroll(browser, page == 0 ? SB_PAGEDOWN : SB_LINEDOWN);
    }
    EXPECT_EQ(browser.FirstShownRecord(), 47);
}

TEST_F(ThemeBrowserPaging, TheSelectedOnlyPageShowsTheSelectedRecordsInOrder) {
    std::vector<int> selected;
    for (int id = 7; id <= kRecords; id += 230)
        selected.push_back(id);
    for (const int id : selected)
        Select(*m_hydrants, id);
    CThemeGridDlg& browser = Tall();
    Command(browser, CThemeGridDlg::kShowOnlySelected);
    ASSERT_TRUE(browser.SelectedOnly());
    EXPECT_EQ(RowIDs(browser), std::vector<int>(selected.begin(), selected.end()));
    EXPECT_EQ(browser.StatusText(), "Showing 44 selected records of 10000: ");
    for (int row = 1; row < browser.RowCount(); ++row)
        EXPECT_EQ(browser.Grid().GetItemBkColour(row, 1), m_hydrants->Legend->Highlight.BrushColor) << row;
    // A page that starts further on shows the selected records from there;
    // those after the last one leave the page's foot empty.
    Scroll(browser, SB_PAGEDOWN);
    std::vector<int> rest;
    for (const int id : selected)
        if (id >= 45)
            rest.push_back(id);
    rest.resize(44, 0);
    EXPECT_EQ(RowIDs(browser), rest);
    Command(browser, CThemeGridDlg::kShowOnlySelected);
    EXPECT_EQ(RowIDs(browser), Run(45, 44));
}

TEST_F(ThemeBrowserPaging, TheNextRefillCanStartAtTheFirstSelectedRecord) {
    Select(*m_hydrants, 7321);
    Select(*m_hydrants, 9000);
    CThemeGridDlg& browser = Tall();
    browser.SetGoToFirstSelected();
    browser.FillGrid();
    EXPECT_EQ(browser.FirstShownRecord(), 7321);
    EXPECT_EQ(RowIDs(browser).front(), 7321);
    EXPECT_EQ(browser.StatusText(), "Record 7321 to 7364 of 10000,  2 selected: ");
    // Once: the refill after it keeps the page.
    Scroll(browser, SB_LINEDOWN);
    EXPECT_EQ(browser.FirstShownRecord(), 7322);
    // With nothing selected the walk runs off the end and starts at the first.
    Select(*m_hydrants, 7321, false);
    Select(*m_hydrants, 9000, false);
    browser.SetGoToFirstSelected();
    browser.FillGrid();
    EXPECT_EQ(browser.FirstShownRecord(), 1);
    EXPECT_EQ(RowIDs(browser), Run(1, 44));
}

TEST_F(ThemeBrowserPaging, TheSelectionShowsInTheRowsAndOnTheMapAlike) {
    CThemeGridDlg& browser = Tall();
    PaintMap();
    EXPECT_EQ(HighlightCalls(), 0);
    // Selected on the map's side (the object table both read), the page shows it.
    Select(*m_hydrants, 3);
    Select(*m_hydrants, 40);
    browser.FillGrid();
    const COLORREF highlight = m_hydrants->Legend->Highlight.BrushColor;
    EXPECT_EQ(highlight, RGB(255, 255, 0));
    for (int row = 1; row < browser.RowCount(); ++row) {
        const bool selected = row == 3 || row == 40;
        EXPECT_EQ(browser.Grid().GetItemBkColour(row, 1) == highlight, selected) << row;
    }
    EXPECT_EQ(browser.StatusText(), "Record 1 to 44 of 10000,  2 selected: ");
    PaintMap();
    EXPECT_GT(HighlightCalls(), 0);
    // Closing the browser leaves nothing selected on the map.
    mapCloseThemeGridDlg();
    PaintMap();
    EXPECT_EQ(HighlightCalls(), 0);
    EXPECT_EQ(m_hydrants->Legend->ObjectEntries[3].Selected, 0);
}

}  // namespace
