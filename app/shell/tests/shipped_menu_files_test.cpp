// The menu files the program ships load without a single message, and give
// the frame what a CAD user looks for.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "cad/input/digitiser_commands.h"
#include "menu_fixture.h"
#include "shell/menu_file.h"
#include "shell/menu_files.h"

namespace {

class ShippedMenuFilesTest : public MenuTest, public ::testing::WithParamInterface<const char*> {
public:
    std::string Shipped(const char* name) const {
        return std::string(TV_SOURCE_DIR) + "/data/Vellmora Software/Users/Guest/" + name;
    }
    static std::vector<std::string> Titles(CMenu& bar) {
        std::vector<std::string> titles;
        for (int i = 0; i < bar.GetMenuItemCount(); ++i) {
            std::string title;
            bar.GetMenuString(static_cast<UINT>(i), title, MF_BYPOSITION);
            titles.push_back(title);
        }
        return titles;
    }
    tMenuFiles m_menus;
};

}  // namespace

TEST_P(ShippedMenuFilesTest, LoadsWithoutAMessageWithItsMenusAndAccelerators) {
    char path[MAX_PATH];
    std::strcpy(path, Shipped(GetParam()).c_str());
    ASSERT_EQ(m_menus.LoadMenuFile(m_frame, path), 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    MenuFile& menu = *m_menus.Loaded();
    const std::vector<std::string> titles = Titles(menu.menu);
    for (const char* wanted : {"&File", "&Edit", "&View", "&Windows", "&Help"})
        EXPECT_NE(std::find(titles.begin(), titles.end(), wanted), titles.end()) << wanted;
    EXPECT_NE(menu.firstRecentId, 0u);
    EXPECT_FALSE(menu.accelerators.empty());
    for (const AccellKeysItem& accelerator : menu.accelerators)
        EXPECT_NE(menu.ItemOf(accelerator.commandId), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedMenuFilesTest,
                         ::testing::Values("IDE.MEN", "CAD.MEN", "SEWER.MEN", "STORM.MEN", "SURVEY.MEN",
                                           "TERRAIN.MEN", "ROAD.MEN", "WATER.MEN", "MAP.MEN"));

class ShippedCadMenuTest : public ShippedMenuFilesTest {};

TEST_F(ShippedCadMenuTest, TheCadMenuBindsTabletButtons) {
    cadClearDigitiserCommands();
    char path[MAX_PATH];
    std::strcpy(path, Shipped("CAD.MEN").c_str());
    ASSERT_EQ(m_menus.LoadMenuFile(m_frame, path), 0);
    EXPECT_NE(cadDigitiserCommand(0), "");
}
