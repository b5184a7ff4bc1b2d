/*
 * Drives the print manager dialog with scripted answers, mostly through COutputWnd::Setup, and
 * checks what an OK or Cancel leaves in the program settings, the project settings and the window
 * itself. Answers are queued before the dialog runs, in the order in which the dialogs and message
 * boxes will take them. What was shown is then read from uiModalRecords, where a box raised from
 * within a dialog stands before that dialog, whose record comes when it closes.
 */
#include "output/print_manager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "output_fixture.h"

namespace {

using PrintManager = OutputTest;

// The fallback is empty, so "" from here means that nothing, or an empty text, is stored for the
// project.
std::string ProjectValue(const char* key) {
    char value[128];
    coreGetJobDefault("Output", key, "", value, sizeof value);
    return value;
}

// Same reading for the program settings; the buffer is larger because FilePath is read through it.
std::string ProgramValue(const char* key) {
    char value[300];
    coreGetDefault("Output", key, "", value, sizeof value);
    return value;
}

TEST_F(PrintManager, OkStoresProgramAndProjectSettings) {
    const std::string list = Path("out.txt");
    COutputWnd& wnd = MakeWindow();
    // The control ids pair with the settings checked below: 2002 Screen, 2003 Printer, 2004 File,
    // 2016 Append, 2010 FilePath, 2015 NewPage, 2008 Heading and 2014 PageNo. 2005 is stored the
    // other way round: ticked gives Warn 0.
    uiQueueAnswer(IDOK, "uncheck 2002; check 2004; check 2016; type 2010 " + list +
                            "; check 2005; check 2003; type 2008 Bridge 7; type 2014 12; check 2015");
    uiQueueAnswer(IDCANCEL);  // the print set-up that follows
    // Cancelling the print set-up does not undo the OK: Setup still returns 1 and Printer stays
    // stored as 1.
    ASSERT_EQ(wnd.Setup(FALSE), 1);
    EXPECT_EQ(ProgramValue("Screen"), "0");
    EXPECT_EQ(ProgramValue("Printer"), "1");
    EXPECT_EQ(ProgramValue("File"), "1");
    EXPECT_EQ(ProgramValue("Append"), "1");
    EXPECT_EQ(ProgramValue("NewPage"), "1");
    EXPECT_EQ(ProgramValue("Warn"), "0");
    EXPECT_EQ(ProgramValue("FilePath"), list);
    EXPECT_EQ(ProgramValue("Heading"), "") << "the heading is a project setting";
    EXPECT_EQ(ProjectValue("Heading"), "Bridge 7");
    EXPECT_EQ(ProjectValue("PageNo"), "12");
    EXPECT_EQ(ProjectValue("Screen"), "") << "destinations are program settings";
    // A new window of the same name starts with them.
    COutputWnd again("Output", 0);
    // No Setup has run on this window, so the 12 can only come from the stored project setting.
    EXPECT_EQ(again.GetPageNumber(), 12);
}

TEST_F(PrintManager, PageNumberOutOfRangeIsCorrected) {
    COutputWnd& wnd = MakeWindow();
    uiQueueAnswer(IDOK, "type 2014 1500");
    uiQueueAnswer(IDOK);  // "Value out of range" when the field is left
    ASSERT_EQ(wnd.Setup(FALSE), 1);
    // 1500 is brought down to 999, the largest page number, and the OK then goes through with it.
    EXPECT_EQ(wnd.GetPageNumber(), 999);
    const auto& records = uiModalRecords();
    ASSERT_GE(records.size(), 2u);
    EXPECT_EQ(records[0].text, "Value out of range\nSetting to maximum allowable");
}

TEST_F(PrintManager, OverwriteQuestionAnsweredNoKeepsTheDialogOpen) {
    COutputWnd& wnd = MakeWindow();
    // The question depends on the file being there already, so one is written before the dialog
    // names it.
    std::ofstream(Path("a.txt")) << "an earlier listing\n";
    uiQueueAnswer(IDOK, "check 2004; uncheck 2016; type 2010 " + Path("a.txt"));
    uiQueueAnswer(IDNO);
    uiQueueAnswer(IDOK, "check 2016");  // still open: append instead, OK again
    ASSERT_EQ(wnd.Setup(FALSE), 1);
    const auto& records = uiModalRecords();
    // Two records for three answers: the No leaves the same dialog open, and the second OK closes
    // it. With append ticked that OK raises no further question.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].caption, "Overwrite File");
    EXPECT_EQ(
        records[0].text,
        "You selected not to append to the selected file.\nAre you sure that you want to overwrite it?");
    // The low four bits of a message box type hold its set of buttons; icon and default button
    // flags lie above them and are masked off.
    EXPECT_EQ(records[0].type & 0xF, static_cast<UINT>(MB_YESNO));
    EXPECT_EQ(records[1].kind, "Dialog");
    EXPECT_EQ(records[1].result, IDOK);
    EXPECT_TRUE(wnd.IsFileOpen());
    EXPECT_EQ(ProgramValue("Append"), "1");
}

TEST_F(PrintManager, ANewFileIsNotAskedAboutOverwriting) {
    const std::string list = Path("new.txt");
    COutputWnd& wnd = MakeWindow();
    uiQueueAnswer(IDOK, "check 2004; uncheck 2016; type 2010 " + list);
    uiQueueAnswer(IDCANCEL);  // the print set-up that follows
    ASSERT_EQ(wnd.Setup(FALSE), 1);
    // The whole record list is searched, so the test does not depend on how many other dialogs
    // were shown or in what order.
    for (const auto& record : uiModalRecords())
        EXPECT_NE(record.caption, "Overwrite File");
    EXPECT_TRUE(wnd.IsFileOpen());
    EXPECT_EQ(ProgramValue("FilePath"), list);
}

// No to the overwrite question leaves the new values in the window; a Cancel
// then keeps them there, unsaved, and opens no destination.
TEST_F(PrintManager, CancelAfterRefusedOverwriteKeepsTheNewValuesUnsaved) {
    const std::string list = Path("kept.txt");
    std::ofstream(list) << "an earlier listing\n";
    COutputWnd& wnd = MakeWindow();
    uiQueueAnswer(IDOK, "uncheck 2002; check 2004; uncheck 2016; type 2010 " + list + "; type 2008 Changed");
    uiQueueAnswer(IDNO);
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(wnd.Setup(FALSE), 0);
    EXPECT_FALSE(wnd.IsFileOpen());
    std::string kept;
    std::getline(std::ifstream(list), kept);
    // The old first line is still there, so neither the refused OK nor the Cancel opened the file
    // for overwriting.
    EXPECT_EQ(kept, "an earlier listing");
    EXPECT_EQ(ProgramValue("Screen"), "");
    EXPECT_EQ(ProgramValue("File"), "");
    EXPECT_EQ(ProjectValue("Heading"), "");
    // The next showing starts from the new values: confirming it as it stands
    // asks about overwriting again and then stores them.
    uiClearAnswers();
    // An empty script changes no control, so whatever is stored below was already in the dialog
    // when it opened.
    uiQueueAnswer(IDOK, "");
    uiQueueAnswer(IDYES);
    ASSERT_EQ(wnd.Setup(FALSE), 1);
    ASSERT_EQ(uiModalRecords().size(), 2u);
    EXPECT_EQ(uiModalRecords()[0].caption, "Overwrite File");
    EXPECT_EQ(ProgramValue("Screen"), "0");
    EXPECT_EQ(ProgramValue("File"), "1");
    EXPECT_EQ(ProgramValue("FilePath"), list);
    EXPECT_EQ(ProjectValue("Heading"), "Changed");
    EXPECT_TRUE(wnd.IsFileOpen());
}

TEST_F(PrintManager, WithoutAProjectThePageSettingsStayInTheWindowOnly) {
    COutputWnd& wnd = MakeWindow();
    // The project ends after the window is made, so the window has read its settings but the OK
    // finds no project to store page settings in.
    coreEndProject();
    uiQueueAnswer(IDOK, "check 2003; type 2014 7; type 2008 No project");
    uiQueueAnswer(IDCANCEL);  // the print set-up that follows
    ASSERT_EQ(wnd.Setup(FALSE), 1);
    EXPECT_EQ(wnd.GetPageNumber(), 7);
    EXPECT_EQ(ProgramValue("Printer"), "1") << "program settings are stored all the same";
    // A project has to be open again for the two reads below; their empty results show that the
    // values were not kept back and stored later.
    coreStartProject();
    EXPECT_EQ(ProjectValue("PageNo"), "");
    EXPECT_EQ(ProjectValue("Heading"), "");
}

TEST_F(PrintManager, ChoosingAFileTicksAppend) {
    const std::string chosen = Path("chosen");
    std::ofstream(chosen + ".txt") << "an earlier report\n";  // no question about creating it
    COutputWnd& wnd = MakeWindow();
    // The answer 0 runs its script but leaves the dialog open. Pressing 2012 brings up the file
    // dialog, which takes the next answer, and the empty script after that closes the print
    // manager with OK.
    uiQueueAnswer(0, "check 2004; press 2012");
    uiQueueAnswer(IDOK, chosen);  // the save-file dialog
    uiQueueAnswer(IDOK, "");
    ASSERT_EQ(wnd.Setup(FALSE), 1);
    const ModalRecord& fileDialog = uiModalRecords()[0];
    EXPECT_EQ(fileDialog.kind, "FileDialog");
    EXPECT_EQ(fileDialog.caption, "Select output file");
    EXPECT_EQ(ProgramValue("Append"), "1");
    // The name was chosen without an extension; .txt is added before the path is stored.
    EXPECT_EQ(ProgramValue("FilePath"), chosen + ".txt");
    EXPECT_EQ(uiModalRecords().size(), 2u) << "no overwrite question when appending";
}

TEST_F(PrintManager, ANewFileIsMadeOnlyWhenTheUserAgrees) {
    const struct {
        int create;  // the answer to "Do you want to create it?"
        std::string chosen;
        std::string filePath;
    } cases[] = {
        {IDYES, Path("made.txt"), Path("made.txt")},
        {IDNO, Path("refused.txt"), ""},  // and then the file dialog is cancelled
    };
    for (const auto& c : cases) {
        // The first case stores made.txt as the path. Without this reset the refused case would
        // start with it and could not end with an empty one.
        coreSetDefault("Output", "FilePath", "");
        COutputWnd& wnd = MakeWindow();
        uiQueueAnswer(0, "check 2004; check 2016; press 2012");
        uiQueueAnswer(IDOK, c.chosen);
        uiQueueAnswer(c.create);
        // A No brings the file dialog up again, so it needs an answer of its own before the print
        // manager's OK.
        if (c.create == IDNO)
            uiQueueAnswer(IDCANCEL);
        uiQueueAnswer(IDOK, "");
        ASSERT_EQ(wnd.Setup(FALSE), 1);
        EXPECT_EQ(ProgramValue("FilePath"), c.filePath);
        // Record 0 is the file dialog and record 1 the question about creating the file. The
        // records are cleared after each case so that these positions hold for the next.
        EXPECT_EQ(uiModalRecords()[1].kind, "MessageBox");
        uiClearAnswers();
    }
}

// Notes which controls are enabled when OK is pressed.
class ProbedManager : public CPrintManager {
public:
    using CPrintManager::CPrintManager;
    std::vector<BOOL> enabled;
    void OnOK() override {
        // The first five ids follow the printer box 2003, the last four the file box 2004. The
        // expected values in the test below are in this same order.
        for (int id : {2007, 2008, 2013, 2014, 2015, 2009, 2010, 2012, 2016}) {
            enabled.push_back(GetDlgItem(id)->IsWindowEnabled());
        }
        CPrintManager::OnOK();
    }
};

TEST_F(PrintManager, GroupsFollowTheirDestinationBoxes) {
    COutputWnd& wnd = MakeWindow();
    // Each script sets both destination boxes, because an OK leaves its values in the window that
    // the next case starts from.
    const struct {
        const char* script;
        std::vector<BOOL> enabled;
    } cases[] = {
        {"uncheck 2003; uncheck 2004", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"check 2003; uncheck 2004", {1, 1, 1, 1, 1, 0, 0, 0, 0}},
        {"uncheck 2003; check 2004; check 2016", {0, 0, 0, 0, 0, 1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        // The dialog is run directly, not through Setup, so that the derived OnOK is the one
        // called.
        ProbedManager manager(&wnd);
        uiQueueAnswer(IDOK, c.script);
        manager.DoModal();
        EXPECT_EQ(manager.enabled, c.enabled) << c.script;
    }
}

TEST_F(PrintManager, DontShowAgainSilencesQuietSetup) {
    COutputWnd& wnd = MakeWindow();
    // The cancelled dialog still counts as shown, which is why the count starts at 1.
    EXPECT_EQ(wnd.Setup(TRUE), 0) << "headless with no answer: cancelled";
    EXPECT_EQ(Dialogs(), 1);
    uiQueueAnswer(IDOK, "check 2005");
    ASSERT_EQ(wnd.Setup(TRUE), 1);
    EXPECT_EQ(ProgramValue("Warn"), "0");
    EXPECT_EQ(wnd.Setup(TRUE), 1);
    // The count stays at 2: with the warning off, a quiet Setup returns 1 without a dialog.
    EXPECT_EQ(Dialogs(), 2);
    COutputWnd later("Output", 0);  // read from the settings
    later.Setup(TRUE);
    EXPECT_EQ(Dialogs(), 2);
    // Not quiet: shown all the same.
    wnd.Setup(FALSE);
    // No answer is queued for this one, so it is cancelled, but it is counted.
    EXPECT_EQ(Dialogs(), 3);
}

TEST_F(PrintManager, HelpWithoutAHelpFileSaysSo) {
    COutputWnd& wnd = MakeWindow();
    CPrintManager manager(&wnd);
    // The handler is called directly; the dialog itself is never shown, so the error box is the
    // only record.
    manager.OnHelpInfo(nullptr);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    // The file beside the library is named.
    const std::string& text = uiModalRecords()[0].text;
    const std::string firstLine = text.substr(0, text.find('\n'));
    // A match at position 0 makes this a test of how the line starts; the slash shows that an
    // absolute path is named.
    EXPECT_EQ(firstLine.rfind("Unable to open help file /", 0), 0u) << text;
    EXPECT_TRUE(firstLine.ends_with("/Tevan6.chm")) << text;
    EXPECT_EQ(uiModalRecords()[0].caption, "Error");
    uiClearAnswers();
}

}  // namespace
