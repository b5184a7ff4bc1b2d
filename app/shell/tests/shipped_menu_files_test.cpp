// The menu files the program ships load without a single message, and give
// the frame what a CAD user looks for.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <map>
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
    // The letter '&' marks in a menu text ("&&" is a plain '&'), lower case; 0 when none.
    static char Mnemonic(const std::string& text) {
        for (std::size_t i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != '&')
                continue;
            if (text[i + 1] != '&')
                return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
            ++i;
        }
        return 0;
    }
    // Where two items of one pop-up (or two titles of the bar) share a letter:
    // "CAD.MEN > &File: P&lot... and &Load into Window..." for each such pair.
    static void SharedLetters(CMenu& menu, const std::string& where, std::vector<std::string>& shared) {
        std::map<char, std::string> taken;
        for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
            std::string text;
            menu.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
            if (const char letter = Mnemonic(text); letter != 0) {
                const auto [first, fresh] = taken.emplace(letter, text);
                if (!fresh)
                    shared.push_back(where + ": " + first->second + " and " + text);
            }
            if (CMenu* popup = menu.GetSubMenu(i))
                SharedLetters(*popup, where + " > " + text, shared);
        }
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

// A letter shared by two items of a pop-up reaches only the first of them.
TEST_P(ShippedMenuFilesTest, EachPopupsItemsHaveLettersOfTheirOwn) {
    char path[MAX_PATH];
    std::strcpy(path, Shipped(GetParam()).c_str());
    ASSERT_EQ(m_menus.LoadMenuFile(m_frame, path), 0);
    std::vector<std::string> shared;
    SharedLetters(m_menus.Loaded()->menu, GetParam(), shared);
    EXPECT_EQ(shared, std::vector<std::string>{});
}

// An item's text is a caption alone: a line run into another (an edit gone
// wrong) leaves a keyword, quote or macro brace in it.
TEST_P(ShippedMenuFilesTest, ItemTextsHoldNoPieceOfAnotherLine) {
    char path[MAX_PATH];
    std::strcpy(path, Shipped(GetParam()).c_str());
    ASSERT_EQ(m_menus.LoadMenuFile(m_frame, path), 0);
    std::vector<std::string> garbled;
    std::function<void(CMenu&)> walk = [&](CMenu& menu) {
        for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
            std::string text;
            menu.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
            if (text.find("MENUITEM") != std::string::npos || text.find_first_of("\"{}") != std::string::npos)
                garbled.push_back(text);
            if (CMenu* popup = menu.GetSubMenu(i))
                walk(*popup);
        }
    };
    walk(m_menus.Loaded()->menu);
    EXPECT_EQ(garbled, std::vector<std::string>{});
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
