// The browser at the edges of its tables: none, one, and a page's worth of
// records and one either side of it, paged past both ends; each page is the
// rows sqlite3 gives for the same ORDER BY ... LIMIT ... OFFSET.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

#include "browser_fixture.h"
#include "map/database/recordset_generic.h"

namespace {

class ThemeBrowserEdges : public BrowserTest {
protected:
    // The page sqlite3 gives from the first shown record on, blank rows past the end.
    std::vector<int> SqlitePage(int first, int rows) {
        std::istringstream ids(Sqlite("SELECT GG_ID FROM Hydrants_Atr ORDER BY GG_ID LIMIT " + std::to_string(rows) +
                                      " OFFSET " + std::to_string(first - 1) + ";"));
        std::vector<int> page;
        for (int id = 0; ids >> id;)
            page.push_back(id);
        page.resize(static_cast<std::size_t>(rows), 0);
        return page;
    }
};

TEST_F(ThemeBrowserEdges, TablesOfNoneOneAndAboutAPageOfRecordsPageWithinTheirEnds) {
    for (const int count : {0, 1, 44, 45, 46}) {
        Sqlite("DROP TABLE IF EXISTS Hydrants_Crd; DROP TABLE IF EXISTS Hydrants_Atr;");
        mapCloseThemeGridDlg();
        mapGetDatabase()->RemoveThemeByName("Hydrants");
        Hydrants(count);
        CThemeGridDlg& browser = Tall();
        // A page holds at most the records and the header; at least one data row.
        const int rows = std::max(std::min(45, count + 1), 2);
        ASSERT_EQ(browser.RowCount(), rows) << count;
        const int lastFirst = std::max(count - rows + 2, 1);
        const struct {
            UINT code;
            int first;
        } steps[] = {{SB_LINEUP, 1}, {SB_PAGEUP, 1}, {SB_PAGEDOWN, lastFirst}, {SB_PAGEDOWN, lastFirst},
                     {SB_LINEDOWN, lastFirst}, {SB_LINEUP, std::max(lastFirst - 1, 1)}, {SB_PAGEUP, 1}};
        for (const auto& step : steps) {
            Scroll(browser, step.code);
            EXPECT_EQ(browser.FirstShownRecord(), step.first) << count << " " << step.code;
            EXPECT_EQ(RowIDs(browser), SqlitePage(step.first, rows - 1)) << count << " " << step.code;
        }
        if (count > 0) {
            char status[96];
            std::snprintf(status, sizeof status, "Record 1 to %d of %d,  0 selected: ", rows - 1, count);
            EXPECT_EQ(browser.StatusText(), status) << count;
        }
    }
}

// Sorted by a field of few values, the pages read one after the other show
// every record once: equal values keep their order from one query to the next.
TEST_F(ThemeBrowserEdges, PagesSortedByAFieldOfEqualValuesShowEveryRecordOnce) {
    Hydrants(100);
    Sqlite("UPDATE Hydrants_Atr SET OWNER = 'owner ' || (GG_ID % 3);");
    CThemeGridDlg& browser = Tall();
    uiQueueAnswer(IDOK, "select 3114 OWNER");
    browser.SendMessage(WM_COMMAND, CThemeGridDlg::kSelectSortField, 0);
    ASSERT_EQ(browser.SortField(), "OWNER");
    std::map<int, int> shownAt;  // record position by ID
    for (int page = 0; page < 4; ++page) {
        const std::vector<int> ids = RowIDs(browser);
        for (std::size_t row = 0; row < ids.size(); ++row) {
            const auto [at, fresh] = shownAt.emplace(ids[row], browser.FirstShownRecord() + static_cast<int>(row));
            EXPECT_EQ(at->second, browser.FirstShownRecord() + static_cast<int>(row)) << "ID " << ids[row];
        }
        Scroll(browser, SB_PAGEDOWN);
    }
    EXPECT_EQ(shownAt.size(), 100u);
    // In the field's order: the 33 of "owner 0" first, then those of "owner 1".
    for (const auto& [id, at] : shownAt)
        EXPECT_EQ(at <= 33 ? 0 : at <= 67 ? 1 : 2, id % 3) << "ID " << id << " at " << at;
}

}  // namespace
