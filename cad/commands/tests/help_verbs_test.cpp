// The help verbs run on an engine: pages of a help folder opened (recorded,
// not shown, when headless), the help file renamed, and the error of a page
// that is not there.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cad/base/app_info.h"
#include "cad/base/dialog_settings.h"
#include "cad/help/help_verbs.h"
#include "macro_fixture.h"
#include "scripted_prompts.h"
#include "test_paths.h"

namespace {

namespace fs = std::filesystem;

// Help files are stood for by folders: a page of Manual.chm is looked up in the folder Manual
// beside it, and the .chm itself is not written by these tests. The help file name is a global, so
// it is saved and put back around each test.
class HelpVerbs : public MacroTest {
public:
    void SetUp() override {
        MacroTest::SetUp();
        // Saved before the next line overwrites it; TearDown restores this value for whatever test
        // runs next.
        m_savedHelpFile = cadHelpFile;
        cadHelpFile = (m_folder / "Manual.chm").string();
        Page("Manual/Keys.htm");
        Page("Manual/index.htm");
        Prompts().SetUserPrompts(&user);
    }
    void TearDown() override {
        // The prompts object is a member of the test, so the engine must let go of its address
        // before the test object is destroyed.
        Prompts().SetUserPrompts(nullptr);
        // Undoes UseTestPaths, which some of the tests call; the others pass through here too.
        cadForgetAllPaths();
        cadHelpFile = m_savedHelpFile;
        MacroTest::TearDown();
    }
    void Page(const std::string& path) {
        const fs::path file = m_folder / path;
        // An ofstream does not create folders, so the parents have to exist before the page is
        // written.
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "<html></html>";
    }
    // With the arguments left empty, verbs that need a value ask for it through the scripted
    // prompts.
    int Run(const char* verb, const char* arguments = "") {
        return Commands().InvokeVerb(verb, arguments, false);
    }
    // The pages opened so far, as help file and page.
    static std::vector<std::pair<std::string, std::string>> Opened() {
        // Records pile up over a test, so the counts are running totals, and message boxes are
        // filtered out by their kind.
        std::vector<std::pair<std::string, std::string>> pages;
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "Help")
                pages.emplace_back(record.caption, record.text);
        return pages;
    }

    QueuedTextPrompts user;
    std::string m_savedHelpFile;
};

TEST_F(HelpVerbs, KeyboardAndSearchOpenPagesOfTheHelpFile) {
    EXPECT_EQ(Run("HELPKEYBD"), 0);
    // The search opens the help file with an empty page name, which is why the second expected
    // pair has no page.
    EXPECT_EQ(Run("HELPSEARCH"), 0);
    const std::vector<std::pair<std::string, std::string>> expected{{cadHelpFile, "Keys.htm"},
                                                                    {cadHelpFile, ""}};
    EXPECT_EQ(Opened(), expected);
    EXPECT_TRUE(Shown("MessageBox").empty());
    // Registered as command verbs, not only as functions.
    EXPECT_EQ(Engine().ExecuteCommandLine("HELPKEYBD"), 0);
    EXPECT_EQ(Opened().size(), 3u);
}

TEST_F(HelpVerbs, AMissingPageOrHelpFolderIsAnError) {
    // The folder stays, as index.htm is still in it, so the error is about the page; the second
    // name has no folder at all and gives the other message.
    fs::remove(m_folder / "Manual" / "Keys.htm");
    EXPECT_EQ(Run("HELPKEYBD"), -1);
    cadHelpFile = (m_folder / "Missing.chm").string();
    EXPECT_EQ(Run("HELPSEARCH"), -1);
    EXPECT_TRUE(Opened().empty());
    EXPECT_EQ(Shown("MessageBox"),
              (std::vector<std::string>{
                  "Unable to open help file " + (m_folder / "Manual.chm").string() + "\nThe page " +
                      (m_folder / "Manual" / "Keys.htm").string() + " is missing from the help folder " +
                      (m_folder / "Manual").string() + ".",
                  "Unable to open help file " + (m_folder / "Missing.chm").string() + "\nThe help folder " +
                      (m_folder / "Missing").string() + " is missing."}));
}

TEST_F(HelpVerbs, HelpOnHelpSaysItIsNotAvailable) {
    EXPECT_EQ(Run("HELPHELP"), -1);
    EXPECT_TRUE(Opened().empty());
    const std::vector<std::string> shown = Shown("MessageBox");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("not available on this system"), std::string::npos) << shown[0];
}

TEST_F(HelpVerbs, SetHelpFileNameOffersTheCurrentNameAndCompletesTheAnswer) {
    // A copy is needed, because the verb changes the global before the offered name is compared.
    const std::string before = cadHelpFile;
    user.answers = {(m_folder / "Roads.hlp").string()};
    EXPECT_EQ(Run("SETHELPFILENAME"), 0);
    EXPECT_EQ(user.asked, std::vector<std::string>{"Enter new help file name"});
    EXPECT_EQ(user.offered, std::vector<std::string>{before});
    // The typed extension is replaced, not added to: Roads.hlp becomes Roads.CHM.
    EXPECT_EQ(cadHelpFile, (m_folder / "Roads.CHM").string());

    // The help verbs then open the new file's pages.
    Page("Roads/Keys.htm");
    EXPECT_EQ(Run("HELPKEYBD"), 0);
    ASSERT_EQ(Opened().size(), 1u);
    EXPECT_EQ(Opened()[0].first, cadHelpFile);

    // A name of two characters or fewer gives the product's help file.
    EXPECT_EQ(Run("SETHELPFILENAME", "ab"), 0);
    // Two characters is the longest name that still falls back. The file name alone is compared,
    // so the folder it is placed in is left open.
    EXPECT_EQ(fs::path(cadHelpFile).filename().string(), GetAppInfo()->GetProduct() + ".CHM");
}

TEST_F(HelpVerbs, CancellingTheNameKeepsTheHelpFile) {
    const std::string before = cadHelpFile;
    // No answer is queued, so the question counts as cancelled and the verb returns -1.
    EXPECT_EQ(Run("SETHELPFILENAME"), -1);
    EXPECT_EQ(cadHelpFile, before);
}

TEST_F(HelpVerbs, ShowCadHelpOpensATopicOfCadHelpInTheProgramFolder) {
    // The second argument sets the program folder, and CAD help is looked for there, whatever
    // cadHelpFile names.
    UseTestPaths(m_folder, m_folder.string());
    EXPECT_EQ(cadProgramHelpFile(), (m_folder / "CAD.chm").string());
    Page("CAD/Dialogs/Digitizer_Setup_Dialog.htm");

    EXPECT_EQ(Run("SHOWCADHELP", "Dialogs/Digitizer_Setup_Dialog.htm"), 0);
    // The call before this one had its topic as an argument and asked nothing, so one question is
    // recorded in all.
    user.answers = {"Dialogs/Missing.htm"};
    EXPECT_EQ(Run("SHOWCADHELP"), -1);
    EXPECT_EQ(user.asked, std::vector<std::string>{"Help context"});
    const std::vector<std::pair<std::string, std::string>> expected{
        {(m_folder / "CAD.chm").string(), "Dialogs/Digitizer_Setup_Dialog.htm"}};
    EXPECT_EQ(Opened(), expected);
    EXPECT_EQ(
        Shown("MessageBox"),
        std::vector<std::string>{"Unable to open help file " + (m_folder / "CAD.chm").string() +
                                 "\nThe page " + (m_folder / "CAD" / "Dialogs" / "Missing.htm").string() +
                                 " is missing from the help folder " + (m_folder / "CAD").string() + "."});
    // A cancelled question opens nothing and says nothing more.
    EXPECT_EQ(Run("SHOWCADHELP"), -1);
    // The one message is still that of the missing page; cancelling has not added a second.
    EXPECT_EQ(Shown("MessageBox").size(), 1u);
}

TEST_F(HelpVerbs, WithoutAProgramFolderCadHelpLiesBesideTheRunningProgram) {
    UseTestPaths(m_folder, "");
    // On Linux this link leads to the running test binary, so the expected folder does not depend
    // on the working directory.
    const fs::path program = fs::read_symlink("/proc/self/exe");
    EXPECT_EQ(cadProgramHelpFile(), (program.parent_path() / "CAD.chm").string());
}

}  // namespace
