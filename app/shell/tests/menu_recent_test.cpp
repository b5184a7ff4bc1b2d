// The recent-file entries of the File menu: recent projects for mode menus,
// recent drawings for "CAD.MEN", kept apart in their own settings files.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/defaults.h"
#include "core/file_names.h"
#include "core/ini_list.h"
#include "menu_fixture.h"
#include "shell/menu_file.h"
#include "shell/menu_files.h"

namespace {

// The caption is in lower case on purpose of the search: the recent entries are still attached to
// "&file", as they are to "&File". Its one item takes 0x8004, so the entries begin at 0x8005.
const char* const kFileMenu = R"(MAINMENU
BEGIN
  POPUP "&file"
  BEGIN
    MENUITEM "&Open", {PROJECTOPEN;}
  END
END
)";

// Loads a menu file and compares three views of the recent list: the entries in the File menu, the
// stored projects and the stored drawings. Settings are written before Load, which reads them into
// the menu; AddRecentFile and OnRecentFile then change menu and settings together.
class MenuRecentTest : public MenuTest {
public:
    MenuFile& Load(const std::string& name, const std::string& text = kFileMenu) {
        Write(name, text);
        char path[MAX_PATH];
        std::strcpy(path, name.c_str());
        // EXPECT rather than ASSERT, because ASSERT needs a function returning void and this one
        // returns the menu.
        EXPECT_EQ(m_menus.LoadMenuFile(m_frame, path), 0);
        return *m_menus.Loaded();
    }
    static std::string Project(int n) {
        char value[MAX_PATH];
        coreGetDefault("Projects", ("Recent" + std::to_string(n)).c_str(), "", value, sizeof value);
        return value;
    }
    static void SetProject(int n, const std::string& path) {
        coreSetDefault("Projects", ("Recent" + std::to_string(n)).c_str(), path.c_str());
    }
    std::string Drawing(int n) const {
        // Opens CAD.INI by its path instead of going through Settings(), so the check does not
        // lean on the object the other code uses.
        INI_LIST settings(GetAllPaths()->cadIniPath.c_str());
        char value[MAX_PATH] = "";
        settings.GetString("Drawings", ("Recent" + std::to_string(n)).c_str(), "", value, sizeof value);
        return value;
    }
    // The File menu's entries after its own item, separators as "-".
    static std::vector<std::string> Entries(MenuFile& menu) {
        std::vector<std::string> texts;
        CMenu* file = menu.menu.GetSubMenu(0);
        // Starts at 1 to pass over the &Open item. A separator shows up as identifier 0.
        for (int i = 1; i < file->GetMenuItemCount(); ++i) {
            std::string text;
            file->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
            texts.push_back(file->GetMenuItemID(i) == 0 ? "-" : text);
        }
        return texts;
    }

    tMenuFiles m_menus;
};

}  // namespace

TEST_F(MenuRecentTest, AModeMenuShowsTheRecentProjectsAfterItsItems) {
    SetProject(1, "/jobs/Bridge.tvp");
    SetProject(2, "/jobs/Canal.tvp");
    // Place 3 is empty, so place 4 is never reached and the menu shows two entries.
    SetProject(4, "/jobs/never read.tvp");  // reading stops at the first empty one
    MenuFile& menu = Load("IDE.MEN");
    EXPECT_EQ(Entries(menu), (std::vector<std::string>{"-", "&1 /jobs/Bridge.tvp", "&2 /jobs/Canal.tvp"}));
    EXPECT_EQ(menu.firstRecentId, 0x8005u);
    EXPECT_EQ(menu.recentEntries, 2u);
    // Position 0 is &Open, 1 the separator, 2 the first project and 3 the second, with 0x8006.
    EXPECT_EQ(menu.menu.GetSubMenu(0)->GetMenuItemID(3), 0x8006u);
}

TEST_F(MenuRecentTest, TheCadMenuShowsRecentDrawingsAndWritesThemBackWithoutTouchingTheProjects) {
    SetProject(1, "/jobs/Bridge.tvp");
    GetAllPaths()->Settings()->SetString("Drawings", "Recent1", "/drawings/Plan.drg");
    MenuFile& menu = Load("CAD.MEN");
    EXPECT_EQ(Entries(menu), (std::vector<std::string>{"-", "&1 /drawings/Plan.drg"}));

    // Rebuilds the entries and stores the list at once, pushing the older drawing to place 2. The
    // name CAD.MEN makes the list go to the drawings and not to the projects.
    menu.AddRecentFile("/drawings/Section.drg");
    EXPECT_EQ(Entries(menu),
              (std::vector<std::string>{"-", "&1 /drawings/Section.drg", "&2 /drawings/Plan.drg"}));
    EXPECT_EQ(Drawing(1), "/drawings/Section.drg");
    EXPECT_EQ(Drawing(2), "/drawings/Plan.drg");
    EXPECT_EQ(Project(1), "/jobs/Bridge.tvp");  // the recent projects are kept
    EXPECT_EQ(Project(2), "");
}

TEST_F(MenuRecentTest, AddingMovesAPathToTheTopAndTheNinthDropsTheOldest) {
    MenuFile& menu = Load("IDE.MEN");
    EXPECT_EQ(Entries(menu), std::vector<std::string>{});  // no separator for an empty list
    // The separator appears together with the first entry.
    menu.AddRecentFile("/jobs/A.tvp");
    EXPECT_EQ(Entries(menu), (std::vector<std::string>{"-", "&1 /jobs/A.tvp"}));
    for (const char* path : {"/jobs/B.tvp", "/jobs/C.tvp", "/jobs/D.tvp", "/jobs/E.tvp", "/jobs/F.tvp",
                             "/jobs/G.tvp", "/jobs/H.tvp"})
        menu.AddRecentFile(path);
    // The list was H, G, F, E, D, C, B, A. The path is matched without regard to case and moves up
    // in its stored spelling, giving C, H, G, F, E, D, B, A.
    menu.AddRecentFile("/JOBS/c.TVP");  // already there, in another case: moves up
    EXPECT_EQ(Project(1), "/jobs/C.tvp");
    EXPECT_EQ(Project(2), "/jobs/H.tvp");
    EXPECT_EQ(Project(8), "/jobs/A.tvp");
    menu.AddRecentFile("/jobs/I.tvp");
    EXPECT_EQ(Project(1), "/jobs/I.tvp");
    EXPECT_EQ(Project(8), "/jobs/B.tvp");  // A fell off
    EXPECT_EQ(menu.recentCount, 8);
    const std::vector<std::string> entries = Entries(menu);
    // The separator and eight entries.
    ASSERT_EQ(entries.size(), 9u);
    EXPECT_EQ(entries[1], "&1 /jobs/I.tvp");
    EXPECT_EQ(entries[8], "&8 /jobs/B.tvp");

    menu.AddRecentFile("/jobs/I.tvp");  // the top already: nothing changes
    // An untitled project, an empty path and a null pointer are all ignored, leaving the list as
    // it was.
    menu.AddRecentFile("/jobs/Untitled.tvp");
    menu.AddRecentFile("");
    menu.AddRecentFile(nullptr);
    EXPECT_EQ(Entries(menu), entries);
}

TEST_F(MenuRecentTest, ChoosingAnEntryOpensADrawingOrAProject) {
    // Both files must exist, since choosing an entry whose file is missing removes it instead of
    // opening it.
    const std::string drawing = Write("Plan.drg", "");
    const std::string project = Write("Bridge.TVP", "");
    SetProject(1, drawing);
    SetProject(2, project);
    MenuFile& menu = Load("IDE.MEN");
    EXPECT_EQ(menu.OnRecentFile(0x8005), 1);
    EXPECT_EQ(menu.OnRecentFile(0x8006), 1);
    // The file's extension decides the call, and the upper-case .TVP still counts as a project,
    // even though both entries come from the recent projects.
    EXPECT_EQ(m_host.calls, (std::vector<std::string>{"drawing 2 " + drawing, "project " + project}));

    m_host.calls.clear();
    // The eight places span 0x8005 to 0x800C. An identifier in that range is answered with 1 even
    // when its place is empty, while one outside it gives 0 so that others may handle it.
    EXPECT_EQ(menu.OnRecentFile(0x8007), 1);  // a place beyond the list: nothing
    EXPECT_EQ(menu.OnRecentFile(0x8004), 0);  // a menu item
    EXPECT_EQ(menu.OnRecentFile(0x800D), 0);  // past the eight places
    // While the host is busy the entry is refused with 0 and nothing is opened.
    m_host.busy = true;
    EXPECT_EQ(menu.OnRecentFile(0x8005), 0);
    EXPECT_TRUE(m_host.calls.empty());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(MenuRecentTest, AnEntryWhoseFileIsGoneIsReportedRemovedAndTheOthersRenumbered) {
    const std::string kept = Write("Kept.tvp", "");
    SetProject(1, "/jobs/Gone.tvp");
    SetProject(2, kept);
    MenuFile& menu = Load("IDE.MEN");
    // The result is 1 although nothing opens: the identifier belonged to the recent list and was
    // dealt with.
    EXPECT_EQ(menu.OnRecentFile(0x8005), 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"File /jobs/Gone.tvp does not exist"});
    EXPECT_TRUE(m_host.calls.empty());
    char shortened[MAX_PATH];
    std::strcpy(shortened, kept.c_str());
    // The menu shows long paths shortened, so the expected text is shortened in the same way. The
    // settings keep the full path, which is checked below.
    coreAbbreviateFileName(shortened, 30, 1);
    EXPECT_EQ(Entries(menu), (std::vector<std::string>{"-", std::string("&1 ") + shortened}));
    EXPECT_EQ(Project(1), kept);
    EXPECT_EQ(Project(2), "");
}

TEST_F(MenuRecentTest, AMenuWithoutAFileMenuHasNoEntries) {
    SetProject(1, "/jobs/Bridge.tvp");
    // With no File popup there is nowhere to put the entries, so the stored project is not shown
    // and no identifier is set aside.
    MenuFile& menu = Load("MAP.MEN", "MAINMENU\nBEGIN\nPOPUP \"&Edit\"\nBEGIN\nEND\nEND\n");
    EXPECT_EQ(menu.firstRecentId, 0u);
    EXPECT_EQ(menu.recentEntries, 0u);
    EXPECT_EQ(menu.OnRecentFile(0x8004), 0);
    EXPECT_EQ(menu.menu.GetSubMenu(0)->GetMenuItemCount(), 0);
}

// Recent entries after the last menu identifier would take toolbar buttons' identifiers.
TEST_F(MenuRecentTest, EntriesBeyondTheLastMenuIdentifierAreRefused) {
    std::string text = "MAINMENU\nBEGIN\nPOPUP \"&File\"\nBEGIN\n";
    // The 4090 items take 0x8004 to 0x8FFD. That leaves 0x8FFE and 0x8FFF, enough for two of the
    // four projects.
    for (int i = 0; i < 4090; ++i)
        text += "MENUITEM \"Item\", {ITEM;}\n";
    text += "END\nEND\n";
    for (int n = 1; n <= 4; ++n)
        SetProject(n, "/jobs/P" + std::to_string(n) + ".tvp");
    MenuFile& menu = Load("IDE.MEN", text);
    EXPECT_EQ(menu.firstRecentId, 0x8FFEu);
    EXPECT_EQ(menu.recentEntries, 2u);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Menu file 'IDE' leaves no identifiers for the recent files; 2 "
                                       "of them are not shown"});
    // This would be the third place counted from 0x8FFE, but it lies past the last menu identifier
    // and must not be taken for a recent entry.
    EXPECT_EQ(menu.OnRecentFile(0x9000), 0);  // a toolbar button's
}
