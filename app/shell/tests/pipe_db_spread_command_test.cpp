// The pipe database sheet from its command word, as a user opens it in the
// main frame, saved as a PNG with its bar (also into $TV_SCREENSHOT_DIR when
// set).

#include <gtest/gtest.h>

#include <string>

#include "core/defaults.h"
#include "database/network/pipe_db.h"
#include "database/points/pipe_database_list.h"
#include "pipes/pipe_db_spread.h"
#include "project_fixture.h"
#include "shell/command_engine.h"

namespace {

using PipeDbSheetCommand = ProjectTest;

// Writes pipes that join end to end: pipe 3 starts at y 52347.75 and ends at 52360.25, where pipe
// 4 starts. Every third pipe is Steel of size 160 and every fourth has count 2, so pipe 12 is
// both. A failed assertion here leaves this helper only; the calling test goes on.
void MakePipeTable(const std::string& path, int pipes) {
    CPipeDbTable table(path.c_str(), "", 0);
    ASSERT_EQ(table.Open(0), 1);
    for (int n = 1; n <= pipes; ++n) {
        PipeDbRecord pipe;
        std::snprintf(pipe.name, sizeof pipe.name, "GM%03d", n);
        std::snprintf(pipe.type, sizeof pipe.type, "%s", n % 3 == 0 ? "Steel" : "PVC");
        pipe.y1 = 52310.25 + 12.5 * n, pipe.x1 = -2876140.5 + 3.25 * n, pipe.invert1 = 1402.8 - 0.05 * n;
        pipe.y2 = pipe.y1 + 12.5, pipe.x2 = pipe.x1 + 3.25, pipe.invert2 = pipe.invert1 - 0.05;
        pipe.outsideSize1 = n % 3 == 0 ? 160 : 110;
        pipe.count = n % 4 == 0 ? 2 : 1;
        ASSERT_EQ(table.Append(pipe), 1);
    }
}

TEST_F(PipeDbSheetCommand, TheWordOpensOneSheetWithItsBarOnTheFirstDatabase) {
    OpenSiteShowing("1,0,1,0,0,1,0,0,0,0,1,0,0,0,0,0,0,0");
    // The two tables differ in length, 24 pipes against 3, so the row count shows which one the
    // sheet opened.
    const std::string gas = Job("gas.dbf");
    MakePipeTable(gas, 24);
    MakePipeTable(Job("water.dbf"), 3);
    // The job lists its databases under numbered keys, and Line1 is the one the sheet is expected
    // to open with. Both entries must be in place before the command runs.
    coreSetJobDefault("PipeDatabase", "Line1", dbfPipeDatabaseValue("Gas Mains", gas).c_str());
    coreSetJobDefault("PipeDatabase", "Line2", dbfPipeDatabaseValue("Water", Job("water.dbf")).c_str());
    uiClearAnswers();
    Frame().Engine().ExecuteLine("EDITPIPEDBASE", nullptr);
    CPipeDbSpread* sheet = pipeDbSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(uiModalRecords().empty());
    // A second command must find the open sheet and not create another, hence the comparison of
    // pointers.
    Frame().Engine().ExecuteLine("EDITPIPEDBASE", nullptr);
    EXPECT_EQ(pipeDbSheet(), sheet);
    // Rows count from 1 with a pipe in each, so pipe 24 stands in row 24.
    EXPECT_EQ(sheet->TextRC(24, 1), "GM024");
    EXPECT_EQ(sheet->LastUsedRow(), 24);
    sheet->ShowWindow(SW_SHOWMAXIMIZED);
    PeekAndPump();
    SaveScreenshot("pipe_database_sheet.png");
    uiClearAnswers();
    // Closed by message, as a user closes it. The sheet's pointer must then be null, so that the
    // command can open a new one, and no question may appear because nothing was edited.
    sheet->SendMessage(WM_CLOSE, 0, 0);
    PeekAndPump();
    EXPECT_EQ(pipeDbSheet(), nullptr);
    EXPECT_TRUE(uiModalRecords().empty());
}

}  // namespace
