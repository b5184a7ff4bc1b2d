// What start-up checks and writes: the least screen and memory, "Modules.ver",
// and window placements kept between runs.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "map/database/map_app.h"
#include "platform/ui/popup_menu.h"
#include "platform/win/profile.h"
#include "shell/child_frame.h"
#include "shell/machine_checks.h"
#include "shell/modules_file.h"
#include "shell/window_placement.h"
#include "shell_fixture.h"
#include "survey/entry/survey_app.h"

// Each failing row misses a single limit: 4 bits of colour, a width of 799, a height of 599. The
// first row sits on all three limits at once and passes, so the limits are inclusive and every one
// of them must be met.
TEST(MachineChecks, TheLeastScreenAndMemory) {
    struct Screen {
        int width, height, bits;
        bool passes;
    } screens[] = {{800, 600, 8, true}, {1024, 768, 4, false}, {799, 600, 32, false}, {800, 599, 24, false}};
    for (const Screen& s : screens)
        EXPECT_EQ(ScreenMeetsMinimum(s.width, s.height, s.bits), s.passes) << s.width << "x" << s.height;
    // This limit is inclusive too: the exact value passes and one less fails.
    EXPECT_TRUE(MemoryMeetsMinimum(32505856));
    EXPECT_FALSE(MemoryMeetsMinimum(32505855));
}

TEST_F(ShellTest, ModulesVerListsEighteenModulesInTheirOrder) {
    ASSERT_TRUE(WriteModulesFile(m_user.string() + "/"));
    // Binary mode keeps the \r\n pairs that the split below looks for; text mode on Windows would
    // turn each into a single \n, and no line would be found.
    std::ifstream file(m_user / "Modules.ver", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    std::vector<std::string> lines;
    std::string all = text.str();
    // Only text closed by \r\n counts as a line, so the last module needs its line end as well.
    // For "a\r\nb\r\n" the ends are found at 1 and 4, and the second search starts at 3.
    for (std::size_t start = 0, end; (end = all.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(all.substr(start, end - start));
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[0], "Terravane.exe - 6.50 (Build 19)");  // the program file beside the tests
    // rfind with position 0 can match only at the very start, which makes this a prefix test that
    // leaves the version text open.
    EXPECT_EQ(lines[1].rfind("Cad.dll - ", 0), 0u);
    EXPECT_NE(lines[1], "Cad.dll - Unknown");
    EXPECT_EQ(lines[4], "Turn.dll - Unknown");  // not built yet
    EXPECT_EQ(lines[13].rfind("Spread.dll - ", 0), 0u);
    EXPECT_EQ(lines[15], "Survey.dll - " + surveyGetAppVersion());
    EXPECT_NE(lines[15], "Survey.dll - Unknown");
    EXPECT_EQ(lines[17], "Map.dll - " + mapGetAppVersion());
    EXPECT_NE(lines[17], "Map.dll - Unknown");
    // Rewritten, not appended to, at the next start.
    ASSERT_TRUE(WriteModulesFile(m_user.string() + "/"));
    // The size is compared with the first run's whole text; a second list appended to the first
    // would have doubled it.
    EXPECT_EQ(std::filesystem::file_size(m_user / "Modules.ver"), all.size());
}

TEST_F(ShellTest, APlacementIsKeptAndPutBack) {
    Frame().MoveWindow(40, 30, 700, 500);
    SaveWindowPlacement(&Frame(), "MainFrame_TV", GetAllPaths()->sharedSettingsFile.c_str());
    // The right edge is stored, not the width: 40 + 700 = 740. Reading the file directly checks
    // the stored form apart from the restore.
    EXPECT_EQ(GetPrivateProfileInt("MainFrame_TV", "Right", 0, GetAllPaths()->sharedSettingsFile.c_str()),
              740u);
    // The frame is moved away first, so that the restore has a difference to undo.
    Frame().MoveWindow(0, 0, 300, 200);
    RestoreWindowPlacement(&Frame(), "MainFrame_TV", GetAllPaths()->sharedSettingsFile.c_str());
    RECT placed;
    Frame().GetWindowRect(&placed);
    EXPECT_EQ(placed.right - placed.left, 700);
    EXPECT_EQ(placed.bottom - placed.top, 500);
    // A section never stored gives 800 x 600 at the corner.
    RestoreWindowPlacement(&Frame(), "NeverStored", nullptr);
    Frame().GetWindowRect(&placed);
    EXPECT_EQ(placed.right - placed.left, 800);
}

TEST_F(ShellTest, TheWindowListNumbersEveryChildWithItsLastDigitMarked) {
    WriteUserFile("WIN.MEN",
                  "MAINMENU\nBEGIN\n POPUP \"&Windows\"\n BEGIN\n  MENUITEM \"&Cascade\", "
                  "{WINDOWCASCADE;}\n END\nEND\n");
    std::vector<CCADFrame*> frames;
    // Twelve windows take the numbering past 9, so labels with two digits are covered too.
    for (int i = 0; i < 12; ++i) {
        frames.push_back(NewCadFrame());
        frames.back()->SetWindowText(("Drawing " + std::to_string(i + 1)).c_str());
    }
    char path[260] = "WIN.MEN";
    ASSERT_EQ(Frame().LoadMenuFile(path), 0);
    // The last frame is passed in, and its item is the one expected to be ticked below.
    CChildFrame::UpdateWindowMenu(frames.back());
    CMenu* windows = Frame().GetMenu()->GetSubMenu(0);
    ASSERT_NE(windows, nullptr);
    ASSERT_EQ(windows->GetMenuItemCount(), 14);  // Cascade, a separator, twelve windows
    std::string text;
    windows->GetMenuString(2, text, MF_BYPOSITION);
    EXPECT_EQ(text, "&1 Drawing 1");
    windows->GetMenuString(13, text, MF_BYPOSITION);
    // Window 12 is at position 2 + 11 = 13. The ampersand stands before the last digit, so its
    // access key is 2, the same as that of window 2.
    EXPECT_EQ(text, "1&2 Drawing 12");
    // Window n has the command AFX_IDM_FIRST_MDICHILD + n - 1, which is + 11 for the twelfth.
    EXPECT_TRUE(windows->GetMenuState(AFX_IDM_FIRST_MDICHILD + 11, MF_BYCOMMAND) & MF_CHECKED);
    // Rebuilt, not added to.
    CChildFrame::UpdateWindowMenu(frames.back());
    EXPECT_EQ(windows->GetMenuItemCount(), 14);
}
