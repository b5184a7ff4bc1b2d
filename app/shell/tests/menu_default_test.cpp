// The built-in menu for the frame without a CAD window, and the choice
// between it and the loaded menu file.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/defaults.h"
#include "menu_fixture.h"
#include "shell/menu_file.h"
#include "shell/menu_files.h"

namespace {

// Runs the menu choice against the plain frame of MenuTest, where no CAD window is created or made
// current. Each test gets its own m_menus, so nothing is loaded or built when it starts.
class MenuDefaultTest : public MenuTest {
public:
    tMenuFiles m_menus;
};

}  // namespace

TEST_F(MenuDefaultTest, TheDefaultMenuOffersProjectsQuitHelpAndAboutWithTheRecentProjects) {
    // Stored before the menu is built, so that the entry is there when the recent list is read.
    coreSetDefault("Projects", "Recent1", "/jobs/Bridge.tvp");
    ASSERT_EQ(m_menus.LoadDefaultMenu(m_frame), 0);
    MenuFile* menu = m_menus.Default();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(m_menus.Current(), menu);
    EXPECT_EQ(m_frame.GetMenu(), &menu->menu);
    struct Row {
        int popup, position;
        const char* text;
        const char* command;
        const char* prompt;
    } rows[] = {{0, 0, "&Open...", "Projectopen", "Load a project from disk"},
                {0, 1, "&New...", "Projectnew", "Start a new project"},
                {0, 2, "&Exit", "quit", "Quit Terravane"},
                {1, 0, "&Contents", "help", "Help Index"},
                {1, 1, "&About...", "about", "About Cartmere"}};
    // The built-in menu numbers its items from 0x8000 and has no reserved commands in front,
    // unlike a loaded file, whose first item is 0x8004. The five rows take 0x8000 to 0x8004 in
    // table order.
    UINT id = 0x8000;
    for (const Row& row : rows) {
        CMenu* popup = menu->menu.GetSubMenu(row.popup);
        ASSERT_NE(popup, nullptr);
        std::string text;
        popup->GetMenuString(static_cast<UINT>(row.position), text, MF_BYPOSITION);
        EXPECT_EQ(text, row.text);
        EXPECT_EQ(popup->GetMenuItemID(row.position), id);
        ASSERT_NE(menu->ItemOf(id), nullptr);
        EXPECT_EQ(*menu->ItemOf(id)->command, row.command);
        EXPECT_EQ(*menu->ItemOf(id)->prompt, row.prompt);
        ++id;
    }
    // The first identifier after the five rows goes to the first recent project.
    EXPECT_EQ(menu->firstRecentId, 0x8005u);
    std::string entry;
    menu->menu.GetMenuString(0x8005, entry, MF_BYCOMMAND);
    EXPECT_EQ(entry, "&1 /jobs/Bridge.tvp");
}

TEST_F(MenuDefaultTest, WithoutACadWindowTheDefaultMenuIsShownEvenWhenTheLoadedOneIsAsked) {
    Write("IDE.MEN", "MAINMENU\nBEGIN\nMENUITEM \"&Line\", {LINE;}\nEND\n");
    char path[MAX_PATH] = "IDE.MEN";
    ASSERT_EQ(m_menus.LoadMenuFile(m_frame, path), 0);
    // Loading makes the file current at once, even without a CAD window. The rule that prefers the
    // built-in menu is applied by SelectMenu.
    EXPECT_EQ(m_menus.Current(), m_menus.Loaded());
    m_menus.SelectMenu(m_frame, true);  // no CAD window is current
    ASSERT_NE(m_menus.Default(), nullptr);
    EXPECT_EQ(m_menus.Current(), m_menus.Default());
    EXPECT_EQ(m_frame.GetMenu(), &m_menus.Default()->menu);
    MenuFile* built = m_menus.Default();
    m_menus.SelectMenu(m_frame, false);
    EXPECT_EQ(m_menus.Default(), built);  // built once

    // Frees both menus and clears the current one with them, so pointers such as built must not be
    // used after this.
    m_menus.FreeAll();
    EXPECT_EQ(m_menus.Current(), nullptr);
    EXPECT_EQ(m_menus.Loaded(), nullptr);
    EXPECT_EQ(m_menus.Default(), nullptr);
}
