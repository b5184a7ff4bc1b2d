// Reading menu files into the frame: the menu bar, the command items, the
// accelerators, the tablet buttons and the messages of bad lines.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cad/input/digitiser_commands.h"
#include "menu_fixture.h"
#include "shell/menu_file.h"
#include "shell/menu_files.h"

namespace {

// Writes each test's text to a menu file in the user folder, loads it through tMenuFiles into the
// plain frame, and reads back the items, menu bar and accelerators. Load must succeed before
// Loaded() or the helpers built on it are used, as they dereference the loaded menu. Messages()
// empties the record of boxes, so each call reports those since the last one.
class MenuLoadTest : public MenuTest {
public:
    // Loads a menu file written with that text; LoadMenuFile's result.
    int Load(const std::string& text, const std::string& name = "TEST.MEN") {
        Write(name, text);
        // LoadMenuFile completes the name to a full path in the caller's buffer, so it needs a
        // writable array with room for the folder.
        char path[MAX_PATH];
        std::strcpy(path, name.c_str());
        return m_menus.LoadMenuFile(m_frame, path);
    }
    MenuFile& Loaded() { return *m_menus.Loaded(); }
    std::string Command(UINT id) {
        const TopBarMenuItem* item = Loaded().ItemOf(id);
        return item != nullptr && item->command ? *item->command : "<none>";
    }
    std::string Prompt(UINT id) {
        const TopBarMenuItem* item = Loaded().ItemOf(id);
        return item != nullptr && item->prompt ? *item->prompt : "<none>";
    }
    static std::string Text(CMenu* menu, UINT item, UINT flags) {
        std::string text;
        // A missing submenu gives an empty text, so the comparison fails instead of the test
        // crashing.
        if (menu != nullptr)
            menu->GetMenuString(item, text, flags);
        return text;
    }

    tMenuFiles m_menus;
};

// PROJECTOPEN gets 0x8004, QUIT 0x8005, ZOOM IN 0x8006 and REDRAW 0x8007. Popups and the separator
// take no identifier, so adding one would not shift these numbers, but adding an item would.
const char* const kMainMenu = R"(Terravane test menu: any line that is no section is a comment
MAINMENU
BEGIN
  POPUP "&File"
  BEGIN
    MENUITEM "&Open...\tCtrl+O", {PROJECTOPEN;} {Open a project;}
    MENUITEM SEPARATOR
    MENUITEM "E&xit", {QUIT;}
  END
  POPUP "&View"
  BEGIN
    POPUP "&Zoom"
    BEGIN
      MENUITEM "&In", { ZOOM IN;} {Zoom in;}
    END
  END
  MENUITEM "&Redraw", {REDRAW;}
END
)";

}  // namespace

TEST_F(MenuLoadTest, MainMenuItemsGetIdentifiersFromAfterTheReservedOnes) {
    ASSERT_EQ(Load(kMainMenu), 0);
    EXPECT_TRUE(Messages().empty());
    MenuFile& menu = Loaded();
    EXPECT_EQ(m_menus.Current(), &menu);
    EXPECT_EQ(menu.name, "TEST");
    EXPECT_EQ(m_frame.GetMenu(), &menu.menu);
    // Four reserved commands at 0x8000 to 0x8003 and the four items of the file.
    ASSERT_EQ(menu.items.size(), 8u);
    EXPECT_EQ(Command(0x8000), "#ABORT_REPEAT");
    EXPECT_EQ(Command(0x8003), "spnlinearc");
    EXPECT_EQ(Prompt(0x8003), "<none>");

    CMenu* file = menu.menu.GetSubMenu(0);
    EXPECT_EQ(Text(&menu.menu, 0, MF_BYPOSITION), "&File");
    EXPECT_EQ(file->GetMenuItemID(0), 0x8004u);
    EXPECT_EQ(Text(file, 0x8004, MF_BYCOMMAND), "&Open...\tCtrl+O");
    EXPECT_EQ(file->GetMenuItemID(1), 0u);  // the separator takes no identifier
    EXPECT_EQ(file->GetMenuItemID(2), 0x8005u);
    EXPECT_EQ(Command(0x8004), "PROJECTOPEN");
    EXPECT_EQ(Prompt(0x8004), "Open a project");
    EXPECT_EQ(Command(0x8005), "QUIT");
    EXPECT_EQ(Prompt(0x8005), "<none>");

    CMenu* zoom = menu.menu.GetSubMenu(1)->GetSubMenu(0);
    EXPECT_EQ(Text(menu.menu.GetSubMenu(1), 0, MF_BYPOSITION), "&Zoom");
    EXPECT_EQ(zoom->GetMenuItemID(0), 0x8006u);
    EXPECT_EQ(Command(0x8006), " ZOOM IN");          // blanks kept
    EXPECT_EQ(menu.menu.GetMenuItemID(2), 0x8007u);  // an item on the bar itself
    EXPECT_EQ(Text(&menu.menu, 2, MF_BYPOSITION), "&Redraw");
    // The first identifier past the last item has no entry, and ItemOf answers null for it.
    EXPECT_EQ(Loaded().ItemOf(0x8008), nullptr);
}

TEST_F(MenuLoadTest, AFileOfCommentsGivesAnEmptyBarAndStillReplacesTheMenu) {
    ASSERT_EQ(Load(kMainMenu), 0);
    // Lines outside any section are skipped without a message, so a file without sections still
    // loads with success and takes the place of the earlier menu.
    ASSERT_EQ(Load("just a comment\n\n  another one\n", "EMPTY.MEN"), 0);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Loaded().name, "EMPTY");
    // The reserved commands are there even when the file defines none.
    EXPECT_EQ(Loaded().items.size(), 4u);
    EXPECT_TRUE(Loaded().accelerators.empty());
    EXPECT_EQ(m_frame.GetMenu(), &Loaded().menu);
    EXPECT_EQ(Loaded().menu.GetMenuItemCount(), 0);
}

TEST_F(MenuLoadTest, AFileThatCannotBeOpenedIsReportedAndTheMenusStay) {
    ASSERT_EQ(Load(kMainMenu), 0);
    // Kept to show that a failed load leaves the very same menu object in place, not an equal
    // copy.
    MenuFile* before = m_menus.Loaded();
    char path[MAX_PATH] = "MISSING.MEN";
    EXPECT_EQ(m_menus.LoadMenuFile(m_frame, path), -1);
    EXPECT_EQ(std::string(path), UserFolder() + "/MISSING.MEN");  // completed in place
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Unable to open menu file '" + UserFolder() + "/MISSING.MEN'"});
    EXPECT_EQ(m_menus.Loaded(), before);
    EXPECT_EQ(m_menus.Current(), before);
    EXPECT_EQ(m_frame.GetMenu(), &before->menu);
}

TEST_F(MenuLoadTest, AcceleratorKeysAreDecodedAsTheFormatSays) {
    // The quoted, named and numeric forms of a key. "^S" means S with CONTROL, "a" keeps its
    // character code 97, vk_delete is found in lower case, and a bare 65 is taken as the key code.
    // Modifiers follow the command, separated by commas.
    ASSERT_EQ(Load(R"(ACCELERATORS
BEGIN
  "^S", {FILESAVE;}
  "a", {PAN;}
  "A", {ARC;} SHIFT
  VK_F2, {ZOOMOUT;} CONTROL, ALT
  vk_delete, {ERASE;}
  65, {SELECTALL;} CONTROL
  "\?", {HELP;}
END
)"),
              0);
    EXPECT_TRUE(Messages().empty());
    struct Case {
        int key;
        int control, shift, alt;
        const char* command;
    } cases[] = {{'S', 1, 0, 0, "FILESAVE"}, {97, 0, 0, 0, "PAN"},   {'A', 0, 1, 0, "ARC"},
                 {113, 1, 0, 1, "ZOOMOUT"},  {46, 0, 0, 0, "ERASE"}, {65, 1, 0, 0, "SELECTALL"},
                 {'"', 0, 0, 0, "HELP"}};
    ASSERT_EQ(Loaded().accelerators.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Accelerators keep the order of the file, and each takes the next identifier after the
        // reserved ones. Entry 3, ZOOMOUT, therefore has 0x8007.
        const AccellKeysItem& a = Loaded().accelerators[i];
        const Case& c = cases[i];
        EXPECT_EQ(a.key, c.key) << c.command;
        EXPECT_EQ(a.control, c.control) << c.command;
        EXPECT_EQ(a.shift, c.shift) << c.command;
        EXPECT_EQ(a.alt, c.alt) << c.command;
        EXPECT_EQ(a.commandId, 0x8004 + i) << c.command;
        EXPECT_EQ(Command(a.commandId), c.command);
    }
}

TEST_F(MenuLoadTest, BadLinesAreReportedAndSkippedAndTheRestIsRead) {
    // The messages count the lines of this text from 1, section words included, so MAINMENU is 1
    // and the first bad item is 5. Inserting a line here shifts the numbers expected below.
    ASSERT_EQ(Load(R"(MAINMENU
BEGIN
  POPUP "&Draw"
  BEGIN
    MENUITEM "&Line"
    MENUITEM "&Arc", {ARC no semicolon}
    MENUITEM "&Circle", {CIRCLE;}
  END
END
ACCELERATORS
BEGIN
  VK_NOSUCH, {LINE;}
  "L", LINE
  "K", {LINE;} CONTROL SHIFTY
END
DIGITIZER
BEGIN
  BUTTON 1 LINE
END
ACCELERATORS
BEGIN
BEGIN
END
)"),
              0);
    const std::string file = UserFolder() + "/TEST.MEN";
    // Messages are compared in order. The &Arc item yields two, first for the missing semicolon
    // and then for the item as a whole. The last section opens twice and closes once, which is
    // reported under its own wording.
    const std::vector<std::string> expected{
        "Bad menu item on line 5 of menu file '" + file + "'",
        "Missing semicolon on line 6 in menu file '" + file + "'",
        "Bad menu item on line 6 of menu file '" + file + "'",
        "Unrecognized accelerator constant 'VK_NOSUCH' on line 12",
        "Bad menu item on line 13 of menu file '" + file + "'",
        "Unrecognized accelerator keyboard modifier 'SHIFTY'\nin line 14 of menu file " + file,
        "Bad menu item on line 18 of menu file '" + file + "'",
        "menu file " + file + " has unbalanced BEGIN and ENDS in ACCELLTABLE",
    };
    EXPECT_EQ(Messages(), expected);
    // The good lines were read; the bad items took no identifier.
    CMenu* draw = Loaded().menu.GetSubMenu(0);
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(draw->GetMenuItemCount(), 1);
    EXPECT_EQ(draw->GetMenuItemID(0), 0x8004u);
    EXPECT_EQ(Command(0x8004), "CIRCLE");
    // An unknown modifier does not drop its accelerator: "K" is kept with the CONTROL that was
    // understood. The other two accelerators are dropped and take no identifier, so "K" follows
    // CIRCLE with 0x8005.
    ASSERT_EQ(Loaded().accelerators.size(), 1u);
    EXPECT_EQ(Loaded().accelerators[0].commandId, 0x8005u);
    EXPECT_EQ(Loaded().accelerators[0].control, 1);
}

TEST_F(MenuLoadTest, APopUpLeftOpenIsReportedAndWhatWasClosedStays) {
    // &File is closed by its END, while &Open and the section itself are still open when the file
    // ends.
    ASSERT_EQ(Load("MAINMENU\nBEGIN\nPOPUP \"&File\"\nBEGIN\nMENUITEM \"&New\", {NEW;}\nEND\n"
                   "POPUP \"&Open\"\nBEGIN\n"),
              0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"menu file " + UserFolder() +
                                                   "/TEST.MEN has unbalanced BEGIN and ENDS"});
    // The popup left open never reaches the bar, yet the load still returns 0 and keeps the
    // finished one.
    EXPECT_EQ(Loaded().menu.GetMenuItemCount(), 1);
    EXPECT_EQ(Text(&Loaded().menu, 0, MF_BYPOSITION), "&File");
}

TEST_F(MenuLoadTest, TabletButtonsAreNumberedByTheirLinesAndTakeNoIdentifier) {
    // An entry from before the load, on a button the file does not mention, to show that the
    // section clears the old assignments.
    cadAddDigitiserCommand(7, "OLD");
    ASSERT_EQ(Load(R"(DIGITIZER
BEGIN
  BUTTON 5 {ZOOMIN;}
  BUTTON 2 {ZOOMOUT;}
END
MAINMENU
BEGIN
  MENUITEM "&Line", {LINE;}
END
)"),
              0);
    EXPECT_TRUE(Messages().empty());
    // The place of the line counts, not the number written on it: BUTTON 5 comes first and sets
    // button 0, BUTTON 2 comes second and sets button 1.
    EXPECT_EQ(cadDigitiserCommand(0), "ZOOMIN");
    EXPECT_EQ(cadDigitiserCommand(1), "ZOOMOUT");
    EXPECT_EQ(cadDigitiserCommand(5), "");
    EXPECT_EQ(cadDigitiserCommand(7), "");  // cleared by the section
    // The two tablet lines came before the menu, yet its first item still gets 0x8004.
    EXPECT_EQ(Loaded().menu.GetMenuItemID(0), 0x8004u);
}

TEST_F(MenuLoadTest, ToolbarSectionsAreLeftToTheToolbarReader) {
    // "BUTTON bad" has no command but causes no message here, because the menu reader passes over
    // the whole section.
    ASSERT_EQ(Load(R"(TOOLBAR "Draw"
STYLE TOP FLAT
BEGIN
  BUTTON line {LINE;} {;} {Draw lines;}
  SEPARATOR
  BUTTON bad
END
MAINMENU
BEGIN
  MENUITEM "&Line", {LINE;}
END
)"),
              0);
    EXPECT_TRUE(Messages().empty());
    // Four reserved commands and LINE; the toolbar button adds no item.
    EXPECT_EQ(Loaded().items.size(), 5u);
    EXPECT_EQ(Command(0x8004), "LINE");
}

TEST_F(MenuLoadTest, PopUpsNestedDeeperThanSixAreLeftOutWithAMessage) {
    std::string text = "MAINMENU\nBEGIN\n";
    for (int depth = 1; depth <= 7; ++depth)
        text += "POPUP \"&Level" + std::to_string(depth) + "\"\nBEGIN\nMENUITEM \"&Item\", {ITEM" +
                std::to_string(depth) + ";}\n";
    // The END of the popup left out must be skipped along with its contents. Otherwise the levels
    // would close too early and &After would land in the wrong place.
    for (int depth = 1; depth <= 7; ++depth)
        text += "END\n";
    text += "MENUITEM \"&After\", {AFTER;}\nEND\n";
    ASSERT_EQ(Load(text), 0);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Popup '&Level7' on line 21 of menu file '" + UserFolder() +
                                       "/TEST.MEN' nests deeper than 6 levels and is left out"});
    // Each level holds its item, then the level within it.
    CMenu* menu = Loaded().menu.GetSubMenu(0);
    // Starts at level 1 and steps down through position 1, where the nested popup follows the
    // item. After five steps menu is level 6, the deepest one kept.
    for (int depth = 1; depth < 6; ++depth) {
        ASSERT_NE(menu, nullptr) << depth;
        EXPECT_EQ(Text(menu, 0, MF_BYPOSITION), "&Item") << depth;
        menu = menu->GetSubMenu(1);
    }
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetMenuItemCount(), 1);  // the seventh is not there
    // ITEM1 to ITEM6 hold 0x8004 to 0x8009. ITEM7 went with its popup and took no identifier.
    EXPECT_EQ(Command(0x800A), "AFTER");     // six items, then the one after
}

// More commands than the 4096 identifiers below the toolbars' would collide
// with the toolbar buttons: they are refused, the rest of the file is read.
TEST_F(MenuLoadTest, CommandsBeyondTheLastMenuIdentifierAreRefusedOnce) {
    std::string text = "MAINMENU\nBEGIN\nPOPUP \"&Many\"\nBEGIN\n";
    for (int i = 0; i < 4095; ++i)
        text += "MENUITEM \"Item\", {ITEM" + std::to_string(i) + ";}\n";
    text += "END\nEND\nDIGITIZER\nBEGIN\nBUTTON 1 {AFTER;}\nEND\n";
    ASSERT_EQ(Load(text), 0);
    // 4 reserved + 4092 items reach 0x8FFF; line 5 holds the first item.
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Menu file 'TEST' has more commands than its 4096 identifiers "
                                       "allow; the command on line 4097 and those after it are left "
                                       "out"});
    EXPECT_EQ(Loaded().items.size(), 4096u);
    CMenu* many = Loaded().menu.GetSubMenu(0);
    EXPECT_EQ(many->GetMenuItemCount(), 4092);
    EXPECT_EQ(many->GetMenuItemID(4091), 0x8FFFu);
    // The tablet section after the refused items is still read, as its buttons need no identifier.
    EXPECT_EQ(cadDigitiserCommand(0), "AFTER");
}
