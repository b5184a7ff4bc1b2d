#include <gtest/gtest.h>

#include <string>

#include "platform/ui/popup_menu.h"
#include "platform/ui/toolbar.h"
#include "shell/menu_file.h"
#include "shell/menu_files.h"
#include "shell/pm_toolbar.h"
#include "shell/pm_toolbar_list.h"
#include "shell_fixture.h"

namespace {

// One item of each kind the enabling tells apart; the items are numbered from
// the four reserved ones on, in file order.
constexpr const char* kModeMenu = R"(MAINMENU
BEGIN
  POPUP "&File"
  BEGIN
    MENUITEM "&New", {PROJECTNEW;} {;}
    MENUITEM "&Edit", {PROJECTEDIT;} {;}
    MENUITEM "&Archive", {PROJECTARCHIVE;} {;}
  END
  POPUP "&Sewer"
  BEGIN
    MENUITEM "&Analyse", {SEWERANALYSISNETWORK;} {;}
    MENUITEM "&Pumps", {SEWEREDITPUMPS;} {;}
    MENUITEM "Link type &3", {SEWEREDITLINKTYPE3;} {;}
    MENUITEM "&Line", {LINE;} {;}
    MENUITEM "&Nothing", {NOSUCHWORD;} {;}
    MENUITEM "&Sewer mode", {sewermode;} {;}
    MENUITEM "Sewer mode &again", {SewerMode;} {;}
  END
END
TOOLBAR Modes
BEGIN
  BUTTON Line {SewerMode;} {SewerMode;} {Sewer mode;}
  BUTTON Arc {SEWERMODE;} {SEWERMODE;} {Not the button word;}
END
)";

enum : UINT {
    kProjectNew = kFirstMenuCommand + 4,
    kProjectEdit,
    kProjectArchive,
    kAnalyse,
    kPumps,
    kLinkType3,
    kLine,
    kNothing,
    kSewerMode,
    kSewerModeAgain,
};

class ModeMenusTest : public ShellTest {
public:
    CMenu& Menu() { return Frame().Menus().Current()->menu; }
    bool Enabled(UINT id) { return (Menu().GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) == 0; }
    bool Checked(UINT id) { return (Menu().GetMenuState(id, MF_BYCOMMAND) & MF_CHECKED) != 0; }
    void LoadModeMenu() {
        WriteUserFile("MODE.MEN", kModeMenu);
        char path[268] = "MODE.MEN";
        ASSERT_EQ(Frame().LoadMenuFile(path), 0);
    }
};

}  // namespace

TEST_F(ModeMenusTest, ASewerCommandIsGreyedUntilTheSewerDataAreOpenButItsTablesStayAvailable) {
    LoadModeMenu();
    Frame().SetMode(2);
    Menu().EnableMenuItem(kNothing, MF_DISABLED | MF_GRAYED);
    Frame().UpdateModeMenus();
    EXPECT_FALSE(Enabled(kAnalyse));
    EXPECT_TRUE(Enabled(kPumps));
    EXPECT_TRUE(Enabled(kLinkType3));
    EXPECT_TRUE(Enabled(kSewerMode));
    // Outside the design environment a word of no table is left as it was.
    EXPECT_FALSE(Enabled(kNothing));

    Frame().SetComponentOpen(tComponent::kSewer, true);
    Frame().UpdateModeMenus();
    EXPECT_TRUE(Enabled(kAnalyse));
    // The terrain data do not open the sewer commands.
    Frame().SetComponentOpen(tComponent::kSewer, false);
    Frame().SetComponentOpen(tComponent::kTerrain, true);
    Frame().UpdateModeMenus();
    EXPECT_FALSE(Enabled(kAnalyse));
}

TEST_F(ModeMenusTest, AProjectIsArchivedOnlyWhenNoneIsOpenAndNoProjectWorkRuns) {
    LoadModeMenu();
    struct Case {
        const char* project;
        bool busy;
        bool newEnabled, editEnabled, archiveEnabled;
    } cases[] = {
        {"", false, true, false, true},
        {"/p/site.prj", false, true, true, false},
        {"/p/site.prj", true, false, false, true},
        {"", true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.project) + (c.busy ? " busy" : ""));
        Frame().SetProjectPath(c.project);
        Frame().SetBusy(c.busy);
        Frame().UpdateModeMenus();
        EXPECT_EQ(Enabled(kProjectNew), c.newEnabled);
        EXPECT_EQ(Enabled(kProjectEdit), c.editEnabled);
        EXPECT_EQ(Enabled(kProjectArchive), c.archiveEnabled);
    }
}

TEST_F(ModeMenusTest, TheDesignEnvironmentGreysWordsThatAreNeitherCommandsNorCadFunctions) {
    ASSERT_NE(NewCadFrame(), nullptr);
    LoadModeMenu();
    Frame().SetMode(kModeOrvanta);
    Frame().UpdateModeMenus();
    EXPECT_TRUE(Enabled(kAnalyse));
    EXPECT_TRUE(Enabled(kLine));
    EXPECT_FALSE(Enabled(kNothing));
}

TEST_F(ModeMenusTest, TheEnablingLeavesCheckMarksAloneExceptOnTheAlwaysAvailableWords) {
    LoadModeMenu();
    Frame().SetMode(2);
    Menu().CheckMenuItem(kAnalyse, MF_CHECKED);
    Menu().CheckMenuItem(kSewerMode, MF_CHECKED);
    Frame().UpdateModeMenus();
    EXPECT_TRUE(Checked(kAnalyse));
    EXPECT_FALSE(Checked(kSewerMode));
}

TEST_F(ModeMenusTest, OneWordsStateReachesEveryItemOfThatWordWhateverItsCase) {
    LoadModeMenu();
    Frame().SetMenuItemState("SEWERMODE", false, true);
    for (UINT id : {kSewerMode, kSewerModeAgain}) {
        EXPECT_FALSE(Enabled(id));
        EXPECT_TRUE(Checked(id));
    }
    EXPECT_TRUE(Enabled(kPumps));
    EXPECT_FALSE(Checked(kPumps));
}

TEST_F(ModeMenusTest, TheModeItemAndTheModeButtonAreCheckedTogether) {
    WriteUserFile("MODE.MEN", kModeMenu);
    // Without a CAD window the toolbars bring the default menu back: they come first.
    char toolbars[268] = "MODE.MEN";
    ASSERT_EQ(Frame().LoadToolbarFile(toolbars), 0);
    LoadModeMenu();
    CPmToolBar* bar = Frame().Toolbars().GetAt(Frame().Toolbars().FindByName("Modes"));
    auto buttonChecked = [bar](int index) {
        return bar->GetToolBarCtrl().IsButtonChecked(static_cast<int>(bar->GetItemID(index))) != FALSE;
    };
    Frame().SetMode(2);
    Frame().CheckModeItem(true, true);
    EXPECT_TRUE(Checked(kSewerMode));
    EXPECT_TRUE(Checked(kSewerModeAgain));
    // The button word is matched as written.
    EXPECT_TRUE(buttonChecked(0));
    EXPECT_FALSE(buttonChecked(1));
    Frame().CheckModeItem(true, false);
    EXPECT_FALSE(Checked(kSewerMode));
    EXPECT_FALSE(buttonChecked(0));
    Frame().SetMode(0);
    Frame().CheckModeItem(true, true);
    EXPECT_FALSE(Checked(kSewerMode));
}
