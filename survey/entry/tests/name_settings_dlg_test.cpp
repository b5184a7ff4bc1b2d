// "Point Type Details" made modeless and run through its runner: the grid
// of stations, a right click on a "Free" cell turning it over, the free
// stations numbered at OK, and the statuses an adjustment cannot solve
// refused with the dialog left open.

#include <cstdint>
#include <string>
#include <vector>

#include "core/grid_window.h"
#include "platform/grid/grid_input.h"
#include "platform/ui/ui_defs.h"
#include "platform/ui/win_app.h"
#include "survey/entry/name_settings_dlg.h"
#include "survey/entry/point_dialog_runners.h"
#include "free_cell_clicker.h"
#include "survey_dialog_fixture.h"

namespace {

using NS = CNameSettingsDlg;

// The 7 in both numbers is a value the dialog does not write in these tests: the free status
// becomes 0 or 1, and with at most five stations the index stays between -1 and 4. A 7 found
// afterwards proves the caller's record was left alone.
std::vector<ADJ_STATION> StationsNamed(const std::vector<std::string>& names) {
    std::vector<ADJ_STATION> stations;
    for (const std::string& name : names)
        stations.push_back({name, 7, 7});  // what the caller had before
    return stations;
}

class StationStatus : public tSurveyDialogTest {};

// The stations come in with a free status of 7 and are still listed as "Yes", so the grid starts
// all free whatever the caller's records say.
TEST_F(StationStatus, ListsTheStationsAllFree) {
    const std::vector<ADJ_STATION> stations = StationsNamed({"TRIG1", "BM22", "P3"});
    NS shown(&Frame(), stations);
    ASSERT_TRUE(shown.Create(&Frame()));
    CGridWindow& grid = *shown.Grid();
    EXPECT_EQ(grid.GetMaxRow(), 3);
    EXPECT_EQ(grid.GetMaxCol(), 2);
    const char* names[] = {"TRIG1", "BM22", "P3"};
    // GetTextRC counts rows from 1 and GetRowText from 0, so row 1 has its heading "1" at index 0.
    for (long row = 1; row <= 3; ++row) {
        char heading[8] = {};
        grid.GetRowText(row - 1, heading, sizeof heading);
        EXPECT_EQ(std::string(heading), std::to_string(row));
        EXPECT_EQ(grid.GetTextRC(row, NS::kNameColumn), names[row - 1]);
        EXPECT_EQ(grid.GetTextRC(row, NS::kFreeColumn), "Yes");
    }
    // QuickGetText takes the column before the row, both from 0, the other way round from
    // GetTextRC. Index -1 is the heading, and -1 for both is the corner cell.
    EXPECT_EQ(grid.QuickGetText(0, -1), std::string("Name"));
    EXPECT_EQ(grid.QuickGetText(1, -1), std::string("Free"));
    EXPECT_EQ(grid.QuickGetText(-1, -1), std::string("Point"));
    EXPECT_EQ(grid.GetSH_Width(), 40);
    shown.DestroyWindow();
}

// Any case of "yes", or just "Y", counts as free and becomes "No"; other text, the empty cell
// included, counts as not free and becomes "Yes". Whatever was in the cell, a click leaves one of
// the two exact words.
TEST_F(StationStatus, ARightClickTurnsTheFreeCellOver) {
    NS shown(&Frame(), StationsNamed({"A", "B"}));
    ASSERT_TRUE(shown.Create(&Frame()));
    CGridWindow& grid = *shown.Grid();
    const struct {
        const char* text;
        const char* toggled;
    } cases[] = {{"Yes", "No"}, {"No", "Yes"}, {"yes", "No"}, {"Y", "No"}, {"maybe", "Yes"}, {"", "Yes"}};
    for (const auto& c : cases) {
        grid.SetTextRC(2, NS::kFreeColumn, c.text);
        // The click takes column and row from 0, so row 1 here is the row 2 just written.
        ugRightClick(grid, NS::kFreeColumn - 1, 1);
        PeekAndPump();
        EXPECT_EQ(grid.GetTextRC(2, NS::kFreeColumn), c.toggled) << c.text;
    }
    // Twice over leaves it as it was.
    grid.SetTextRC(1, NS::kFreeColumn, "Yes");
    ugRightClick(grid, NS::kFreeColumn - 1, 0);
    ugRightClick(grid, NS::kFreeColumn - 1, 0);
    EXPECT_EQ(grid.GetTextRC(1, NS::kFreeColumn), "Yes");
    // The name column is not turned over, nor edited by a click.
    ugRightClick(grid, NS::kNameColumn - 1, 0);
    ugDoubleClick(grid, NS::kNameColumn - 1, 0);
    EXPECT_FALSE(ugIsEditing(grid));
    EXPECT_EQ(grid.GetTextRC(1, NS::kNameColumn), "A");
    shown.DestroyWindow();
}

// Rows 2 and 4 are clicked to fixed, leaving S1, S3 and S5 free. The index counts free stations
// only, giving 0, 1 and 2, and a fixed station gets -1 without using up a number.
TEST_F(StationStatus, OkNumbersTheFreeStationsInRowOrder) {
    std::vector<ADJ_STATION> stations = StationsNamed({"S1", "S2", "S3", "S4", "S5"});
    // The clicker must be made before the dialog, because it looks for the grid among the window
    // handles after its own.
    const tFreeCellClicker clicker({2, 4});
    // The wait keeps the modal dialog up long enough for the clicker's timer to fire before OK is
    // given.
    uiQueueAnswer(IDOK, "wait 200");
    ASSERT_EQ(surveyNameSettingsDialog(5, stations.data()), 1);
    // Tells a grid that was not found apart from a numbering that went wrong.
    EXPECT_TRUE(clicker.clicked);
    const int free[] = {1, 0, 1, 0, 1};
    const int index[] = {0, -1, 1, -1, 2};
    for (std::size_t i = 0; i < stations.size(); ++i) {
        EXPECT_EQ(stations[i].free, free[i]) << i;
        EXPECT_EQ(stations[i].freeIndex, index[i]) << i;
        EXPECT_EQ(stations[i].name, "S" + std::to_string(i + 1));
    }
    EXPECT_TRUE(Messages().empty());
}

// With three stations, no click leaves none fixed and a click on row 3 leaves one, both short of
// two; clicking all three leaves none free. Each is refused with its own message.
TEST_F(StationStatus, StatusesTheAdjustmentCannotSolveKeepTheDialogOpen) {
    const struct {
        std::vector<long> fixedRows;
        const char* message;
    } cases[] = {
        {{}, "There must be at least two fixed (non-free) points"},
        {{3}, "There must be at least two fixed (non-free) points"},
        {{1, 2, 3}, "There must be at least one free (non-fixed) point"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        uiClearAnswers();
        std::vector<ADJ_STATION> stations = StationsNamed({"S1", "S2", "S3"});
        const tFreeCellClicker clicker(c.fixedRows);
        // The answers are used in the order queued: OK to the dialog, OK to the message, then
        // Cancel to the dialog that stayed open. The Cancel is what makes the runner return 0.
        uiQueueAnswer(IDOK, "wait 200");
        uiQueueAnswer(IDOK);      // the message
        uiQueueAnswer(IDCANCEL);  // the dialog, still open
        EXPECT_EQ(surveyNameSettingsDialog(3, stations.data()), 0);
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        for (const ADJ_STATION& station : stations) {
            // The grid cells had been turned over, but neither the refused OK nor the Cancel may
            // write to the caller's stations.
            EXPECT_EQ(station.free, 7);
            EXPECT_EQ(station.freeIndex, 7);
        }
    }
}

}  // namespace
