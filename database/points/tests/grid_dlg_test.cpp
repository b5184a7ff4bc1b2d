#include "database/points/grid_dlg.h"

#include "database/points/point_dialogs.h"
#include "database_fixture.h"

namespace {

using GridDialog = DatabaseTest;

TEST_F(GridDialog, GivesBackItsSpacingsAndThePenChosenWithThePenButton) {
    double x = 10, y = 20;
    int pen = 4;
    uiQueueAnswer(0, "type 9035 2.5; click 9037");
    uiQueueAnswer(IDOK, "type 1009 12");  // the pen dialog
    uiQueueAnswer(IDOK);
    EXPECT_EQ(dbfSetup_Grid(nullptr, x, y, pen), 1);
    EXPECT_EQ(x, 2.5);
    EXPECT_EQ(y, 20);
    EXPECT_EQ(pen, 12);
}

TEST_F(GridDialog, SpacingsAreKeptWithinTheirRangeAndCancelChangesNothing) {
    double x = 10, y = 20;
    int pen = 4;
    uiQueueAnswer(IDOK, "type 9035 0.01; type 9036 5000");
    EXPECT_EQ(dbfSetup_Grid(&Frame(), x, y, pen), 1);
    EXPECT_EQ(x, 0.1);
    EXPECT_EQ(y, 1000);
    EXPECT_EQ(pen, 4);

    uiQueueAnswer(IDCANCEL, "type 9035 7");
    EXPECT_EQ(dbfSetup_Grid(&Frame(), x, y, pen), 0);
    EXPECT_EQ(x, 0.1);
}

}  // namespace
