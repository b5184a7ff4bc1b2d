// The pipe clash check from its command word, as a user runs it in the main
// frame: two pipe databases checked, and Close with the layer box ticked.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "database/network/pipe_db.h"
#include "database/points/pipe_database_list.h"
#include "project_fixture.h"
#include "shell/command_engine.h"
#include "shell/menu_file.h"
#include "shell/menu_files.h"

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

// The pipe checks as the shipped menus carry them: each menu whose work has
// pipes holds its checks, as words of the command table, and in the design
// environment and an ordinary drawing window the items are live and run them.
TEST_F(ClashesCommand, TheShippedMenusCarryThePipeChecksAndTheirItemsRunThem) {
    const struct {
        const char* menu;
        std::vector<const char*> words;
    } menus[] = {
        {"IDE.MEN", {"GRAPHICALCLASHES", "SEWERGRAPHICALLINKCOVER", "STORMGRAPHICALLINKCOVER"}},
        {"CAD.MEN", {"GRAPHICALCLASHES", "SEWERGRAPHICALLINKCOVER", "STORMGRAPHICALLINKCOVER"}},
        {"SEWER.MEN", {"GRAPHICALCLASHES", "SEWERGRAPHICALLINKCOVER", "SEWERUPDATEFORERFCON"}},
        {"STORM.MEN", {"GRAPHICALCLASHES", "STORMGRAPHICALLINKCOVER"}},
        {"WATER.MEN", {"GRAPHICALCLASHES"}},
        {"ROAD.MEN", {"GRAPHICALCLASHES"}},
    };
    const std::filesystem::path shipped =
        std::filesystem::path(TV_SOURCE_DIR) / "data" / "Vellmora Software" / "Users" / "Guest";
    for (const auto& m : menus) {
        SCOPED_TRACE(m.menu);
        std::filesystem::copy_file(shipped / m.menu, m_user / m.menu,
                                   std::filesystem::copy_options::overwrite_existing);
        char path[MAX_PATH];
        std::snprintf(path, sizeof path, "%s", m.menu);
        ASSERT_EQ(Frame().LoadMenuFile(path), 0);
        const MenuFile& file = *Frame().Menus().Current();
        for (const char* word : m.words) {
            SCOPED_TRACE(word);
            EXPECT_NE(Frame().Engine().FindVerb(word), nullptr);
            UINT id = 0;
            for (std::size_t i = 0; i < file.items.size() && id == 0; ++i)
                if (file.items[i]->command && *file.items[i]->command == word)
                    id = kFirstMenuCommand + static_cast<UINT>(i);
            ASSERT_NE(id, 0u);
            if (std::string(m.menu) != "IDE.MEN" && std::string(m.menu) != "CAD.MEN")
                continue;
            Frame().SetMode(1);
            Frame().UpdateModeMenus();
            EXPECT_EQ(Frame().Menus().Current()->menu.GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED, 0u);
            uiClearAnswers();
            uiQueueAnswer(IDOK, "");
            Frame().SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
            ASSERT_FALSE(uiModalRecords().empty());
            EXPECT_EQ(uiModalRecords().front().caption,
                      std::string(word) == "GRAPHICALCLASHES" ? "Service Clashes" : "Minimum Link Cover");
        }
    }
}
