/*
 * Checks which help file and page open for each mode of the main frame, and what is reported when
 * they cannot be found. The tests write small pages into folders below the temporary program
 * folder, set the mode, trigger help and then read the modal records. A record of kind "Help"
 * carries the help file's path as its caption and the page as its text, while a failure leaves a
 * "MessageBox" record. Records pile up, so they are cleared before each trigger for the count of
 * one to hold.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "platform/ui/user_input.h"
#include "shell/help_command.h"
#include "shell_fixture.h"

namespace {

class HelpCommandTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Help is looked up below the program folder, so pointing it at the test's own folder
        // makes the pages written here the only ones to be found.
        GetAllPaths()->programFolder = m_folder.string();
    }
    // A page of a help file's folder beside the program.
    void WritePage(const std::string& helpFolder, const std::string& page) {
        // The page may hold a subfolder, as "Sewer/Contents.htm" does, so the folders are made
        // from the whole path's parent and not from helpFolder alone.
        const std::filesystem::path path = m_folder / helpFolder / page;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << "<html></html>";
    }
};

TEST_F(HelpCommandTest, OpensTheHelpOfTheCurrentMode) {
    struct Case {
        int mode;
        const char* file;
        const char* page;  // as the help records it
    };
    // Mode 1 has a help file of its own and the other modes share one, told apart by page. An
    // empty page means the help opens without naming one, as for modes 1 and 0.
    const Case cases[] = {
        {1, "CAD.chm", ""},
        {2, "Tevan6.chm", "Sewer/Contents.htm"},
        {3, "Tevan6.chm", "Storm/Contents.htm"},
        {4, "Tevan6.chm", "Survey/Survey_Menu.htm"},
        {5, "Tevan6.chm", "Terrain/Terrain_Menu.htm"},
        {6, "Tevan6.chm", "Vazuv/Road_Menu.htm"},
        {7, "Tevan6.chm", "Water/Water_Menu.htm"},
        {8, "Tevan6.chm", "Map/Map_Menu.htm"},
        {0, "Tevan6.chm", ""},
    };
    // The folder is the help file's name without its extension: "CAD.chm" is served from "CAD".
    WritePage("CAD", "index.htm");
    WritePage("Tevan6", "index.htm");
    for (const Case& c : cases) {
        // An empty page is skipped because the path would then name the folder itself, not a file.
        if (*c.page != 0)
            WritePage("Tevan6", c.page);
    }
    for (const Case& c : cases) {
        Frame().SetMode(c.mode);
        uiClearAnswers();
        HelpCommand();
        ASSERT_EQ(uiModalRecords().size(), 1u) << c.mode;
        const ModalRecord& record = uiModalRecords()[0];
        EXPECT_EQ(record.kind, "Help") << c.mode;
        EXPECT_EQ(std::filesystem::path(record.caption).filename(), c.file) << c.mode;
        EXPECT_EQ(record.text, c.page) << c.mode;
    }
}

TEST_F(HelpCommandTest, F1AndTheHelpItemWithoutADrawingWindowOpenTheModesHelp) {
    WritePage("Tevan6", "index.htm");
    WritePage("Tevan6", "Terrain/Terrain_Menu.htm");
    Frame().SetMode(5);
    uiClearAnswers();
    // WM_HELP is the message that F1 leads to; it is sent straight to the frame, with no drawing
    // window open.
    Frame().SendMessage(WM_HELP, 0, 0);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "Terrain/Terrain_Menu.htm");
    // The class library's help finder and help commands go the same way.
    for (const WPARAM command : {WPARAM{0xE143}, WPARAM{0xE146}}) {
        uiClearAnswers();
        Frame().SendMessage(WM_COMMAND, command, 0);
        ASSERT_EQ(uiModalRecords().size(), 1u) << command;
        EXPECT_EQ(uiModalRecords()[0].text, "Terrain/Terrain_Menu.htm") << command;
    }

    WriteUserFile(
        "HELP.MEN",
        "MAINMENU\nBEGIN\n  POPUP \"&Help\"\n  BEGIN\n    MENUITEM \"&Contents\", {HELP;} {;}\n  END\nEND\n");
    // The file name is passed in a writable array because LoadMenuFile takes a char pointer that
    // is not const.
    char path[260] = "HELP.MEN";
    ASSERT_EQ(Frame().LoadMenuFile(path), 0);
    uiClearAnswers();
    ASSERT_TRUE(uiChooseMenuItem(&Frame(), {"&Help", "&Contents"}));
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "Terrain/Terrain_Menu.htm");
}

TEST_F(HelpCommandTest, AMissingHelpFileIsReportedByName) {
    WritePage("Tevan6", "index.htm");  // the suite's help, but no page for the mode and no CAD help
    // The two cases fail differently: mode 1 has no "CAD" folder at all, while mode 5 has its help
    // folder and index but lacks "Terrain/Terrain_Menu.htm".
    const std::pair<int, const char*> cases[] = {{1, "CAD.chm"}, {5, "Tevan6.chm"}};
    for (const auto& [mode, file] : cases) {
        Frame().SetMode(mode);
        uiClearAnswers();
        HelpCommand();
        ASSERT_EQ(uiModalRecords().size(), 1u) << mode;
        EXPECT_EQ(uiModalRecords()[0].kind, "MessageBox") << mode;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: the text up to the first line break is fixed and the rest is left open. The
        // message names the .chm path, not the folder of pages.
        EXPECT_EQ(uiModalRecords()[0].text.rfind(
                      "Unable to open help file " + (m_folder / file).string() + "\n", 0),
                  0u)
            << mode;
    }
}

}  // namespace
