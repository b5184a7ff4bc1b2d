// The pipe clash check from its command word, as a user runs it in the main
// frame: two pipe databases checked, and Close with the layer box ticked.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "database/network/pipe_db.h"
#include "database/points/pipe_database_list.h"
#include "project_fixture.h"
#include "shell/command_engine.h"

namespace {

using ClashesCommand = ProjectTest;

// Pipes of one level side by side, across (along y) or up (along x) the site.
void MakeLevelPipes(const std::string& path, bool across, double level, int count) {
    CPipeDbTable table(path.c_str(), "", 0);
    ASSERT_EQ(table.Open(0), 1);
    for (int n = 0; n < count; ++n) {
        PipeDbRecord pipe;
        std::snprintf(pipe.name, sizeof pipe.name, "%c%d", across ? 'A' : 'U', n + 1);
        const double at = 10.0 * n;
        pipe.y1 = across ? 0 : at, pipe.x1 = across ? at : 0;
        pipe.y2 = across ? 100 : at, pipe.x2 = across ? at : 100;
        pipe.invert1 = pipe.invert2 = level;
        pipe.outsideSize1 = 200;
        ASSERT_EQ(table.Append(pipe), 1);
    }
    table.Close();
}

int Circles(CCadWindow& cad, int layer) {
    int count = 0;
    const long handle = cad.gsGetListHandle(4, static_cast<short>(layer), 0, 0, 0, 0, 0, 0, 0);
    for (int kind; (kind = cad.gsGetNextPrim(handle)) > 0;)
        count += kind == 4 ? 1 : 0;
    cad.gsFreeListHandle(handle);
    return count;
}

}  // namespace

TEST_F(ClashesCommand, TheWordRunsTheCheckAndCloseMarksEveryClash) {
    OpenSiteShowing("1,0,1,0,0,1,0,0,0,0,1,0,0,0,0,0,0,0");
    MakeLevelPipes(Job("gas.dbf"), true, 10.0, 3);
    MakeLevelPipes(Job("fibre.dbf"), false, 10.3, 2);
    coreSetJobDefault("PipeDatabase", "Line1", dbfPipeDatabaseValue("Gas Mains", Job("gas.dbf")).c_str());
    coreSetJobDefault("PipeDatabase", "Line2", dbfPipeDatabaseValue("Fibre", Job("fibre.dbf")).c_str());
    uiClearAnswers();
    uiQueueAnswer(IDOK, "select 1212 Gas Mains; select 1213 Fibre; type 1214 0.15; press 1211; check 1776; "
                        "type 1595 Clash Marks");
    Frame().Engine().ExecuteLine("GRAPHICALCLASHES", nullptr);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().front().caption, "Service Clashes");
    // Three gas pipes under two fibre pipes, 0.1 m apart: six clashes of four circles each.
    const int layer = Cad().gsGetLayerIndexFromName("CLASH_MARKS");
    ASSERT_GT(layer, 0);
    EXPECT_EQ(Circles(Cad(), layer), 24);
    char value[64] = "";
    coreGetJobDefault("PipeClashes", "Combo2", "", value, sizeof value);
    EXPECT_STREQ(value, "Fibre");
    coreGetJobDefault("PipeClashes", "Clearance", "", value, sizeof value);
    EXPECT_STREQ(value, "0.150");
}
