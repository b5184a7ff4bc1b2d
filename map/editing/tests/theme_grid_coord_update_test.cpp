// The browser's geometry update from queued clicks in the real CAD window:
// the rows each object gets, the reference point kept or picked, the
// closing point dropped, the prompts, the browser aside for the run.

#include <gtest/gtest.h>

#include "coord_update_fixture.h"

namespace {

TEST_F(CoordUpdateTest, ARegionGetsItsNewRowsAndAreaAndTheNextRecordIsAskedFor) {
    CThemeGridDlg& browser = Browse("Parcels");
    const tRun run = Run(browser, "", "OWNER",
                         {At(-50, 10), At(-100, -20), At(0, -20), At(0, 50), At(-100, 50), kDone, kDone});
    EXPECT_EQ(Asked(run), (std::vector<std::string>{
                              "Enter new reference point for OWNER = owner 1 (id 1)",
                              "Enter new boundary for OWNER = owner 1 (id 1)",
                              "Enter new reference point for OWNER = owner 2 (id 2)",
                          }));
    EXPECT_EQ(Points("Parcels", 1), "(-50 10) (-100 -20) (0 -20) (0 50) (-100 50)");
    EXPECT_EQ(Points("Parcels", 2), "(55 25) (20 0) (90 5) (80 55) (25 45)");
    EXPECT_EQ(Sqlite("SELECT GG_ID, AREA, PERIM FROM Parcels_Atr ORDER BY GG_ID;"),
              "1|7000.0|340.0\n2|NULL|NULL\n");
    EXPECT_TRUE(browser.IsWindowVisible());
    EXPECT_EQ(run.aside, std::vector<bool>(run.aside.size(), true));
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

}  // namespace
