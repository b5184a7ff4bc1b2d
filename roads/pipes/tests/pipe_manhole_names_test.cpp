// The manhole grid keeps a manhole's whole 23-character name as the key it
// reads and writes, so its data stays with it across a reload.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/grid_window.h"
#include "database/points/database_utilities.h"
#include "pipe_gen_command_fixture.h"
#include "pipes/pipe_manhole_dlg.h"

namespace {

using PipeManholeNames = tPipeGenCommandTest;

// The default is an empty text, so a name with nothing stored gives "", which the check on the
// shortened name relies on.
std::string StoredManholeOf(const char* name) {
    char value[160] = {};
    dbfGetRoadDefault("ManHole", name, "", value, sizeof value);
    return value;
}

}  // namespace

TEST_F(PipeManholeNames, ALongNameKeepsItsDataThroughAnEditAndAReload) {
    const std::string name = "ManholeAtTheFarJunction";
    ASSERT_EQ(name.size(), 23u);
    dbfSetRoadDefault("ManHole", name.c_str(), "1,0.6,0.3,2,3,4,5");
    Control();
    const std::vector<PIPE_NODE> manholes{{name, 20.0, 97.5, 97.0, 1}};
    {
        // The dialog lives only in this block, so the values read afterwards come from storage and
        // not from its grid.
        auto dialog = std::make_unique<CPipeManholeDlg>(&Frame(), manholes);
        ASSERT_TRUE(dialog->Create(&Frame()));
        CGridWindow& grid = *dialog->Grid();
        EXPECT_EQ(grid.GetTextRC(1, 1), name);
        EXPECT_NEAR(grid.GetNumberRC(1, 3), 0.6, 1e-9);
        // Column 3 shows the second stored value, so column 8 holds the seventh: the 5 becomes
        // -2.5.
        grid.SetNumberRC(1, 8, -2.5);
        // The cell is set from code, so the grid is marked as changed by hand before OK.
        grid.SetModifiedFlag(true);
        dialog->SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
        dialog->DestroyWindow();
    }
    EXPECT_EQ(StoredManholeOf(name.c_str()), "102.000,0.600,0.300,2.000,3.000,4.000,-2.500");
    // Nothing may be stored under the first 16 characters, "ManholeAtTheFarJ", as a shortened key
    // would be.
    EXPECT_EQ(StoredManholeOf(name.substr(0, 16).c_str()), "");
    dbfResetDesFile();
    const std::array<double, 7> again = PipeManholeFields(name);
    const double expected[] = {102.0, 0.6, 0.3, 2.0, 3.0, 4.0, -2.5};
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(again[i], expected[i], 1e-9) << i;
}
