/*
 * Drives the string copy dialog and the string-to-DTM dialog through queued answers and checks
 * what they leave behind. Each test queues its answers before the modal call, because that call
 * does not return until the answers have closed the dialog. Results are then read from two shared
 * places: the settings behind S() and the job defaults under "TerrainStrings". The runner
 * functions are tested for how they load and store those defaults, while two recording subclasses
 * capture captions, tips and axis texts while the window still exists.
 */
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "asked_tool_tip.h"
#include "conv_str_dtm_dlg.h"
#include "database/points/surfaces.h"
#include "settings_runner_fixture.h"
#include "string_dialog_runners.h"
#include "string_copy_dlg.h"
#include "terrain_state.h"

namespace {

using CopyD = CStringCopyDlg;
using ConvD = CConvStrDtmDlg;

// The buffer is larger than the 255 characters a caption can hold, so any cut a test sees comes
// from the dialog and not from this read.
std::string CopyConvCaptionOf(CWnd& window) {
    char text[300] = {};
    window.GetWindowText(text, sizeof text);
    return text;
}

// The control must exist in the window, since the result of GetDlgItem is used unchecked; text
// beyond 63 characters is cut.
std::string CopyConvItemText(CWnd& window, int id) {
    char text[64] = {};
    window.GetDlgItem(id)->GetWindowText(text, sizeof text);
    return text;
}

// What the copy dialog shows at its first OK, and how many OKs it took.
class WatchedCopyDlg : public CStringCopyDlg {
public:
    using CStringCopyDlg::CStringCopyDlg;
    void OnOK() override {
        // The texts are read before the base handler runs, because that handler may close the
        // window. The counter goes up on every OK, refused ones included, but only the first OK
        // records.
        if (m_oks++ == 0) {
            m_caption = CopyConvCaptionOf(*this);
            // Joined by a comma, so two blank axes read "," and two named ones read "H,V".
            m_axes = CopyConvItemText(*this, kAxis1) + "," + CopyConvItemText(*this, kAxis2);
            for (int id : {kName, kShift1, kShift2})
                m_tips[id] = AskedToolTip(*this, id);
        }
        CStringCopyDlg::OnOK();
    }
    std::string m_caption, m_axes;
    std::map<int, std::string> m_tips;
    int m_oks = 0;
};

class WatchedConvDlg : public CConvStrDtmDlg {
public:
    using CConvStrDtmDlg::CConvStrDtmDlg;
    void OnOK() override {
        if (m_oks++ == 0) {
            m_caption = CopyConvCaptionOf(*this);
            for (int id : {kSurface, kBreakLines, kFeatureLines, kExcludeTop, kRecurse})
                m_tips[id] = AskedToolTip(*this, id);
        }
        CConvStrDtmDlg::OnOK();
    }
    std::string m_caption;
    // Looking up an id that was never recorded yields an empty string, so a dialog that never
    // reached OK fails the comparison instead of crashing the test.
    std::map<int, std::string> m_tips;
    int m_oks = 0;
};

class CopyAndConvDialogs : public SettingsRunnerTest {
protected:
    void SetUp() override {
        SettingsRunnerTest::SetUp();
        // Taken by value after the base set-up; TearDown puts it back before the base tears down,
        // so changes made through S() do not reach the next test.
        m_saved = S();
    }
    void TearDown() override {
        S() = m_saved;
        SettingsRunnerTest::TearDown();
    }
    // A key that was never stored reads back as the empty string, which is how a test sees that
    // nothing was written.
    static std::string Key(const char* key) {
        char value[128] = {};
        coreGetJobDefault("TerrainStrings", key, "", value, sizeof value);
        return value;
    }
    static StringSettings& S() { return F().strings; }
    // Matches the whole text of a record, at any position among those kept so far.
    static bool Told(const std::string& text) {
        for (const ModalRecord& record : uiModalRecords())
            if (record.text == text)
                return true;
        return false;
    }
    StringSettings m_saved;
};

TEST_F(CopyAndConvDialogs, TheCopyRunnerStoresTheShiftsAndAlwaysEndsCopyStringInOne) {
    const struct {
        const char* stored;
        std::string script;
        int answer;
        int result;
        const char* childName;
        // Shifts are stored with three decimals, so a typed -12.25 becomes -12.250. The last field
        // ends as 1 whether it began as 0, as 7 or with no key at all.
        const char* key;  // afterwards
        double shift1, shift2;
    } cases[] = {
        {"1.500,-2.500,0", "type 10394 COPY", IDOK, 1, "COPY", "1.500,-2.500,1", 1.5, -2.5},
        {"1.500,-2.500,7", "type 10394 COPY; type 10395 -12.25; type 10396 3", IDOK, 1, "COPY",
         "-12.250,3.000,1", -12.25, 3},
        {"", "type 10394 COPY", IDOK, 1, "COPY", "0.000,0.000,1", 0, 0},
        {"1.500,-2.500,0", "type 10394 COPY; type 10395 9", IDCANCEL, 0, "", "1.500,-2.500,0", 1.5, -2.5},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(std::string(check.stored) + " / " + check.script);
        coreSetJobDefault("TerrainStrings", "CopyString", check.stored);
        // Cleared for each case so that a name or flag left by the case before cannot satisfy the
        // checks.
        S().childName[0] = '\0';
        S().recurseChildren = 0;
        uiQueueAnswer(check.answer, check.script);
        EXPECT_EQ(terrainStringCopyDialog(), check.result);
        EXPECT_STREQ(S().childName, check.childName);
        EXPECT_EQ(Key("CopyString"), check.key);
        // After a cancel the shifts are those loaded from the key: the typed 9 is dropped and 1.5
        // remains.
        EXPECT_DOUBLE_EQ(S().copyConstants[0], check.shift1);
        EXPECT_DOUBLE_EQ(S().copyConstants[1], check.shift2);
        if (check.result == 1) {
            EXPECT_EQ(S().recurseChildren, 1);
        }
    }
}

TEST_F(CopyAndConvDialogs, ATakenOrEmptyCopyNameKeepsTheCopyDialogOpen) {
    const std::string path = NewFamily("ROAD");
    AddString(path, "ROAD", {{0, 0}, {10, 0}});
    std::strcpy(S().name, "ROAD");
    std::strcpy(S().childName, "OLD");
    WatchedCopyDlg dialog(&Frame(), S());
    uiQueueAnswer(IDOK, "type 10394 ROAD");
    uiQueueAnswer(IDOK);  // already defined
    uiQueueAnswer(IDOK, "type 10394 ");
    // Neither refused name closes the dialog, so a cancel has to end DoModal.
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Two refused OKs, for the taken name and for the empty one; the OK that answers the message
    // box is not counted.
    EXPECT_EQ(dialog.m_oks, 2);
    EXPECT_TRUE(Told("ROAD is already defined as a string."));
    EXPECT_STREQ(S().childName, "");
    EXPECT_EQ(Key("CopyString"), "");

    WatchedCopyDlg again(&Frame(), S());
    uiQueueAnswer(IDOK, "type 10394 ROAD");
    uiQueueAnswer(IDOK);
    // ROAD2 is accepted although it begins with the taken name.
    uiQueueAnswer(IDOK, "type 10394 ROAD2");
    EXPECT_EQ(again.DoModal(), IDOK);
    EXPECT_EQ(again.m_oks, 2);
    EXPECT_STREQ(S().childName, "ROAD2");
}

TEST_F(CopyAndConvDialogs, TheCopyDialogNamesTheStringCopiedAndTheAxesAPointCommandRead) {
    std::strcpy(S().name, "KERB");
    // With both axes zero the dialog shows blank axis names.
    F().point.horizontalAxis = 0;
    F().point.verticalAxis = 0;
    WatchedCopyDlg before(&Frame(), S());
    uiQueueAnswer(IDOK, "type 10394 KERB_COPY");
    EXPECT_EQ(before.DoModal(), IDOK);
    EXPECT_EQ(before.m_caption, "Copy String: KERB");
    EXPECT_EQ(before.m_axes, ",");
    EXPECT_EQ(before.m_tips[CopyD::kName], "Name of the destination string that will be created");
    EXPECT_EQ(before.m_tips[CopyD::kShift1], "Shift the destination string in a horizontal direction");
    EXPECT_EQ(before.m_tips[CopyD::kShift2], "Shift the destination string in a vertical direction");

    terrainInitPointCommand();
    // A new object is needed, since the first one has already counted an OK and would record
    // nothing more.
    WatchedCopyDlg after(&Frame(), S());
    uiQueueAnswer(IDOK, "type 10394 KERB_COPY");
    EXPECT_EQ(after.DoModal(), IDOK);
    EXPECT_EQ(after.m_axes, "H,V");
}

TEST_F(CopyAndConvDialogs, TheConversionRunnerShowsItsOwnKeyAndStoresOnlyOnOk) {
    const struct {
        const char* stored;
        std::string script;
        int answer;
        int result;
        // The fields are surface, line type, exclude top level and recurse. The two cases without
        // a stored key show the starting values 1,0,0,1: checking 10274 and 10364 gives 1,1,1,1,
        // and selecting surface 2 gives 2,0,0,1.
        const char* key;  // afterwards
    } cases[] = {
        {"3,1,1,0", "", IDOK, 1, "3,1,1,0"},
        {"3,1,1,0", "check 10273; uncheck 10364; check 10389", IDOK, 1, "3,0,0,1"},
        {"", "check 10274; check 10364", IDOK, 1, "1,1,1,1"},
        {"", std::string("select 9013 ") + dbfSurfaceName(2), IDOK, 1, "2,0,0,1"},
        {"3,1,1,0", "check 10273; uncheck 10364", IDCANCEL, 0, "3,1,1,0"},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(std::string(check.stored) + " / " + check.script);
        coreSetJobDefault("TerrainStrings", "ConvToDTM", check.stored);
        // Flags left by a previous run are not what the dialog shows.
        S().destinationSurface = 9;
        // Together with surface 9, these differ in every field from the stored 3,1,1,0, so a
        // dialog that showed them would store the wrong key.
        S().lineType = 0;
        S().excludeTopLevel = 0;
        S().recurseChildren = 1;
        uiQueueAnswer(check.answer, check.script);
        EXPECT_EQ(terrainConvStrDtmDialog("ROAD"), check.result);
        char stored[64];
        std::snprintf(stored, sizeof stored, "%d,%d,%d,%d", int{S().destinationSurface}, S().lineType,
                      S().excludeTopLevel, S().recurseChildren);
        EXPECT_EQ(Key("ConvToDTM"), check.key);
        // After a cancel only the key is checked, not the settings.
        if (check.result == 1) {
            EXPECT_EQ(std::string(stored), check.key);
        }
    }
}

TEST_F(CopyAndConvDialogs, TheConversionCaptionTakesANameOnlyWhenGiven) {
    const struct {
        std::string name;
        // The prefix with its colon and space is 23 characters, which leaves room for 232 of the
        // 300 letters. An empty name drops the colon too.
        std::string caption;
    } cases[] = {
        {"", "Convert string to DTM"},
        {"ROAD", "Convert string to DTM: ROAD"},
        // The caption's buffer holds 255 characters.
        {std::string(300, 'N'), "Convert string to DTM: " + std::string(255 - 23, 'N')},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.caption);
        WatchedConvDlg dialog(check.name.c_str(), &Frame(), S());
        uiQueueAnswer(IDOK);
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_caption, check.caption);
        EXPECT_EQ(dialog.m_tips[ConvD::kSurface], "Surface onto which the points are to be stored");
        EXPECT_EQ(dialog.m_tips[ConvD::kBreakLines], "Points will be joined by break lines");
        EXPECT_EQ(dialog.m_tips[ConvD::kFeatureLines], "Points will be joined by feature lines");
        EXPECT_EQ(dialog.m_tips[ConvD::kExcludeTop],
                  "Exclude first string of a multi-level family of strings to avoid duplicate points");
        EXPECT_EQ(dialog.m_tips[ConvD::kRecurse], "Have the children of the chosen string also converted");
    }
}

TEST_F(CopyAndConvDialogs, AnInactiveSurfaceNotActivatedKeepsTheConversionDialogOpen) {
    // Makes surface 7 inactive, so that OK asks whether to activate it.
    dbfSetSurfaceStatus(7, 0, 0);
    coreSetJobDefault("TerrainStrings", "ConvToDTM", "7,1,0,1");
    WatchedConvDlg dialog("ROAD", &Frame(), S());
    S().destinationSurface = 7;
    // A script, so that the platform keeps the dialog open when OK refuses.
    uiQueueAnswer(IDOK, "check 10274");
    uiQueueAnswer(IDNO);  // not activated
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_oks, 1);
    EXPECT_EQ(Key("ConvToDTM"), "7,1,0,1");

    // Relies on the refusal above having left surface 7 chosen and inactive; otherwise the
    // question that IDYES answers would not come up.
    WatchedConvDlg activated("ROAD", &Frame(), S());
    uiQueueAnswer(IDOK, "check 10274");
    uiQueueAnswer(IDYES);
    EXPECT_EQ(activated.DoModal(), IDOK);
    EXPECT_EQ(Key("ConvToDTM"), "7,1,0,1");
    // The key reads the same as before the run, so this is the check that shows the Yes took
    // effect.
    EXPECT_NE(dbfActiveSurface(7), 0);
}

TEST_F(CopyAndConvDialogs, F1OpensEachDialogsPage) {
    const std::filesystem::path pages = m_program / "Tevan6" / "Terrain" / "Dialogs";
    std::filesystem::create_directories(pages);
    for (const char* page : {"Copy_String_Dialog.htm", "String_to_DTM_Dialog.htm"})
        std::ofstream(pages / page) << "<html></html>";
    CStringCopyDlg copy(&Frame(), S());
    // Created without a modal loop, so the test can call the help handler itself; the later calls
    // need the window, hence the assert.
    ASSERT_TRUE(copy.Create());
    copy.OnHelpInfo(nullptr);
    EXPECT_EQ(uiModalRecords().back().text, "Terrain/Dialogs/Copy_String_Dialog.htm");
    // The first window is gone before the second dialog is created, and each page is checked
    // straight after its own call because back() gives only the latest record.
    copy.DestroyWindow();
    CConvStrDtmDlg conv("", &Frame(), S());
    ASSERT_TRUE(conv.Create());
    conv.OnHelpInfo(nullptr);
    EXPECT_EQ(uiModalRecords().back().text, "Terrain/Dialogs/String_to_DTM_Dialog.htm");
    conv.DestroyWindow();
}

}  // namespace
