/*
 * Runs the triangulation settings dialog on scripted answers and checks what its controls show,
 * what OK writes to the job's [Terrain] keys and what Cancel leaves alone. Answers are queued
 * before the dialog opens, because the modal loop takes them while it runs. A subclass notes the
 * controls' state when OK is pressed, since the window may be gone once DoModal returns. One test
 * goes through terrainTriangulateDialog, which reads the keys itself; the others hand the dialog a
 * settings object that OK writes back to.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "asked_tool_tip.h"
#include "core/defaults.h"
#include "platform/ui/controls.h"
#include "database/points/surfaces.h"
#include "terrain/triangulate_dlg.h"
#include "terrain_state.h"
#include "triangulate_family.h"
#include "triangulate_fixture.h"

namespace {

using D = CTriangulateDlg;

// The dialog with what its controls show, their tips and the help it opens,
// taken each time OK is pressed.
class WatchedTriangulateDlg : public CTriangulateDlg {
public:
    using CTriangulateDlg::CTriangulateDlg;
    // The controls are read before the base class handles OK, which may close the dialog. m_oks
    // goes up after it returns, so it also counts a press that leaves the dialog open.
    void OnOK() override {
        m_lengthEnabled = GetDlgItem(kMaxLength)->IsWindowEnabled() != FALSE;
        m_labelEnabled = GetDlgItem(kLengthLabel)->IsWindowEnabled() != FALSE;
        m_lengthText = GetText(kMaxLength);
        // Switching the tips off tells whether they were on; the next call puts that state back
        // before the tips are asked for.
        m_tipsShown = EnableToolTips(FALSE) != FALSE;
        EnableToolTips(m_tipsShown ? TRUE : FALSE);
        for (int id : {kSurface, kMaxLength, kNoLengthCheck, kSinglePass, kTwoPasses, kLengthLabel, int{IDOK}})
            m_tips[id] = AskedToolTip(*this, id);
        OnHelpInfo(nullptr);
        // The help call leaves a modal record, and the newest one is read at once, before the base
        // class can raise a box of its own.
        m_help = uiModalRecords().back();
        CTriangulateDlg::OnOK();
        ++m_oks;
    }
    std::string GetText(int id) const {
        char text[64] = {};
        GetDlgItem(id)->GetWindowText(text, sizeof text);
        return text;
    }
    bool m_lengthEnabled = false, m_labelEnabled = false, m_tipsShown = false;
    std::string m_lengthText;
    std::map<int, std::string> m_tips;
    ModalRecord m_help;
    int m_oks = 0;
};

class TriangulateDialogTest : public TriangulateTest {
protected:
    static void WriteKeys(int surface, const char* search, int retain, int pass) {
        coreSetJobDefaultInt("Terrain", "BaseSurf", surface);
        // Search goes in as text, so that an untouched 12.5 can be told from a value written by
        // OK, which comes out with three decimals.
        coreSetJobDefault("Terrain", "Search", search);
        coreSetJobDefaultInt("Terrain", "TriRetain", retain);
        coreSetJobDefaultInt("Terrain", "TriPass", pass);
    }
    static std::string Key(const char* key) {
        char value[64] = {};
        coreGetJobDefault("Terrain", key, "", value, sizeof value);
        return value;
    }
    // The settings as the dialog reads them, then the watched dialog on them.
    int Run(WatchedTriangulateDlg& dialog, int result, const std::string& script) {
        uiQueueAnswer(result, script);
        return static_cast<int>(dialog.DoModal());
    }
    TriangulateSettings m_settings;
};

// First row: without keys the length starts at 30; checking 1139 gives retain 1, 10227 gives
// singlePass 0, and OK writes the length as 30.000. Second row: the same controls are changed, but
// Cancel returns 0 and both the keys and the held settings stay as they were read, 12.5 included.
TEST_F(TriangulateDialogTest, TheRunnerReadsTheKeysAndOnlyOkWritesThem) {
    const struct {
        const char* search;  // null: no keys yet
        int answer;
        std::string script;
        int result;
        double heldLength;
        int heldRetain, heldPass;
        std::vector<std::string> keys;  // BaseSurf, Search, TriRetain, TriPass afterwards
    } cases[] = {
        {nullptr, IDOK, "check 1139; check 10227", 1, 30, 1, 0, {"1", "30.000", "1", "0"}},
        {"12.5", IDCANCEL, "uncheck 1139; check 10226; type 1138 77", 0, 12.5, 1, 0, {"1", "12.5", "1", "0"}},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.script);
        if (check.search != nullptr)
            WriteKeys(1, check.search, 1, 0);
        uiQueueAnswer(check.answer, check.script);
        EXPECT_EQ(terrainTriangulateDialog(), check.result);
        const TriangulateSettings& held = terrainTriangulateFamily().settings;
        EXPECT_EQ(held.surface, 1);
        EXPECT_EQ(held.maxLength, check.heldLength);
        EXPECT_EQ(held.retain, check.heldRetain);
        EXPECT_EQ(held.singlePass, check.heldPass);
        EXPECT_EQ((std::vector<std::string>{Key("BaseSurf"), Key("Search"), Key("TriRetain"), Key("TriPass")}),
                  check.keys);
    }
}

// A row is a starting retain and a change made while the dialog is open. From retain 0, checking
// 1139 disables the field and its label, changes the tip, and OK stores retain 1; unchecking from
// 1 does the reverse.
TEST_F(TriangulateDialogTest, TheLengthIsEnabledOnlyWhileLengthsAreChecked) {
    const struct {
        int retain;
        std::string script;
        bool enabled;
    } cases[] = {
        {0, "", true},
        {1, "", false},
        {0, "check 1139", false},
        {1, "uncheck 1139", true},
    };
    for (const auto& check : cases) {
        m_settings.retain = check.retain;
        WatchedTriangulateDlg dialog(&Frame(), m_settings);
        EXPECT_EQ(Run(dialog, IDOK, check.script), IDOK);
        EXPECT_EQ(dialog.m_lengthEnabled, check.enabled) << check.script;
        EXPECT_EQ(dialog.m_labelEnabled, check.enabled) << check.script;
        EXPECT_EQ(dialog.m_tips[D::kMaxLength], check.enabled
                                                    ? "Maximum distance between points that will be joined with lines"
                                                    : "Disabled because of 'No length check'");
        EXPECT_EQ(m_settings.retain, check.enabled ? 0 : 1);
    }
}

TEST_F(TriangulateDialogTest, EachControlHasItsTipAndF1OpensTheDialogsPage) {
    const std::filesystem::path pages = m_program / "Tevan6" / "Terrain" / "Dialogs";
    std::filesystem::create_directories(pages);
    std::ofstream(pages / "Triangulation_Settings_Dialogs.htm") << "<html></html>";
    WatchedTriangulateDlg dialog(&Frame(), m_settings);
    Run(dialog, IDOK, "");
    EXPECT_TRUE(dialog.m_tipsShown);
    const std::map<int, std::string> tips{
        {D::kSurface, "Surface on which the points to be processed are located"},
        {D::kMaxLength, "Maximum distance between points that will be joined with lines"},
        {D::kNoLengthCheck, "Accept lines of any length"},
        {D::kSinglePass, "Faster method, but less intensive"},
        {D::kTwoPasses, "Slower method, but more intensive"},
        {D::kLengthLabel, ""},
        {IDOK, ""},
    };
    EXPECT_EQ(dialog.m_tips, tips);
    EXPECT_EQ(dialog.m_help.kind, "Help");
    EXPECT_EQ(dialog.m_help.caption, (m_program / "Tevan6.chm").string());
    EXPECT_EQ(dialog.m_help.text, "Terrain/Dialogs/Triangulation_Settings_Dialogs.htm");

    // [Global] ToolTips = 0: none shown.
    terrainState().toolTips = 0;
    // The dialog is made after the setting changes. The setting lives outside the dialog, so the
    // test ends by putting it back to 1.
    WatchedTriangulateDlg quiet(&Frame(), m_settings);
    Run(quiet, IDOK, "");
    EXPECT_FALSE(quiet.m_tipsShown);
    terrainState().toolTips = 1;
}

// DoModal is called directly because two answers are needed, one for the dialog and one for the
// box raised over 250000. The text is noted before the base class handles OK, so 100000.000 means
// the field had been corrected by then.
TEST_F(TriangulateDialogTest, ALengthAboveTheMostIsBroughtBackBeforeOkStoresIt) {
    WatchedTriangulateDlg dialog(&Frame(), m_settings);
    uiQueueAnswer(IDOK, "type 1138 250000");
    uiQueueAnswer(IDOK);  // the field's out-of-range box
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_lengthText, "100000.000");
    EXPECT_EQ(m_settings.maxLength, 100000);
    EXPECT_EQ(Key("Search"), "100000.000");
}

TEST_F(TriangulateDialogTest, TheSettingsShownAreTheOnesHeld) {
    m_settings = {.surface = 1, .maxLength = 12.25, .retain = 0, .singlePass = 0};
    WatchedTriangulateDlg dialog(&Frame(), m_settings);
    Run(dialog, IDOK, "");
    EXPECT_EQ(dialog.m_lengthText, "12.250");
    EXPECT_EQ(m_settings.singlePass, 0);
    EXPECT_EQ(Key("TriPass"), "0");
    EXPECT_EQ(Key("Search"), "12.250");
}

// OK on the inactive surface 7 raises a question. Answered No, the dialog has to survive: m_oks is
// 1, and it is the last answer, Cancel, that closes it, with surface 1 still in the key and the
// settings.
TEST_F(TriangulateDialogTest, AnInvalidSurfaceKeepsTheDialogOpenOnTheSurfaceList) {
    dbfSetSurfaceStatus(7, 0, 0);
    WriteKeys(1, "30", 0, 1);
    WatchedTriangulateDlg dialog(&Frame(), m_settings);
    uiQueueAnswer(IDOK, std::string("select 1006 ") + dbfSurfaceName(7));
    uiQueueAnswer(IDNO);  // not activated
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_oks, 1);
    EXPECT_EQ(Key("BaseSurf"), "1");
    EXPECT_EQ(m_settings.surface, 1);

    // Shown, the focus goes to the surface list.
    CTriangulateDlg shown(&Frame(), m_settings);
    ASSERT_TRUE(shown.Create());
    static_cast<CComboBox*>(shown.GetDlgItem(D::kSurface))->SetCurSel(6);
    // The focus starts on the OK button, so finding it on the list afterwards shows that OnOK
    // moved it.
    shown.GetDlgItem(IDOK)->SetFocus();
    PeekAndPump();
    uiQueueAnswer(IDNO);
    shown.OnOK();
    PeekAndPump();
    EXPECT_TRUE(shown.IsWindow());
    ASSERT_NE(CWnd::GetFocus(), nullptr);
    EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), D::kSurface);
    shown.DestroyWindow();
}

}  // namespace
