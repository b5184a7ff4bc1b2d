/*
 * Runs the text entry dialog for real, with scripted typing and button presses, and checks what it
 * leaves in the text, the text record, the drawing's text default and the settings file. A probe
 * subclass copies the controls' contents when OK or Cancel is handled, because they cannot be read
 * once the dialog has closed. The fixture supplies a text record with a height of 3 mm and a
 * current engine, without which the dialog closes at once. Answers are queued before the dialog
 * opens and are used up in order, also by message boxes that appear on the way. Lengths in the
 * record are in tenths of a millimetre, while the dialog shows the unit chosen in the view
 * defaults.
 */
#include "cad/macro/text_entry_dlg.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "cad/base/app_info.h"
#include "cad/base/dialog_settings.h"
#include "cad/macro/text_defaults_dialog.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/record_header.h"
#include "core/ini_list.h"
#include "macro_fixture.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_answers.h"
#include "test_paths.h"

namespace {

using D = CTextEntryDlg;
// Byte offset of a 16-bit unit code in the view defaults: 0 shows millimetres and 2 shows points.
constexpr std::int32_t kViewTextUnit = 52;

// What the dialog showed as OK or Cancel closed it.
struct tSeen {
    std::string text;
    std::string height;
    std::string unit;
    std::string returnKey;
    bool acceptReturn = false;
    bool wantsReturn = false;
    // -1 until the dialog has been looked at, so it cannot be mistaken for a cursor at the start.
    int selStart = -1;
    int selEnd = -1;
    RECT window{};
    std::vector<RECT> controls;  // of kLookedAt, in the client area
};
// The resize test refers to these by position, 0 for OK up to 4 for Text Defaults, so a change of
// order here has to be made there too.
constexpr int kLookedAt[] = {IDOK, IDCANCEL, D::kAcceptReturn, D::kText, D::kTextDefaults};

// Looks at the dialog before passing OK or Cancel on to the real handler, while its window and
// controls still exist.
class ProbeDlg : public CTextEntryDlg {
public:
    using CTextEntryDlg::CTextEntryDlg;
    tSeen seen;
    // Extra work for one test, run after the look and before the real OK, so it finds the dialog
    // still open.
    std::function<void(ProbeDlg&)> atOk;

    void Look() {
        GetDlgItemText(kText, seen.text);
        GetDlgItemText(kHeight, seen.height);
        GetDlgItemText(kUnitName, seen.unit);
        GetDlgItemText(kReturnKey, seen.returnKey);
        seen.acceptReturn = IsDlgButtonChecked(kAcceptReturn) == BST_CHECKED;
        seen.wantsReturn = (GetDlgItem(kText)->GetStyle() & ES_WANTRETURN) != 0;
        static_cast<CEdit*>(GetDlgItem(kText))->GetSel(seen.selStart, seen.selEnd);
        GetWindowRect(&seen.window);
        // One dialog can be looked at twice: an OK that is refused leaves it open, and a Cancel
        // follows. Only the last look is kept.
        seen.controls.clear();
        for (int id : kLookedAt) {
            RECT r{};
            GetDlgItem(id)->GetWindowRect(&r);
            // Turns screen positions into positions inside the dialog, so that moving the whole
            // window does not count as a shift of its controls.
            ScreenToClient(&r);
            seen.controls.push_back(r);
        }
    }
    void OnOK() override {
        Look();
        if (atOk)
            atOk(*this);
        CTextEntryDlg::OnOK();
    }
    void OnCancel() override {
        Look();
        CTextEntryDlg::OnCancel();
    }
};

class TextEntryDlgTest : public MacroTest {
public:
    void SetUp() override {
        MacroTest::SetUp();
        // Points the settings at a folder of this test, so what the dialog saves stays out of the
        // user's own settings.
        UseTestPaths(m_folder / "paths", "");
        ini = cadFindAllPaths()->Settings();
        cadSetCurrentEngine(&Engine());
        record = FromPrototype(kRecText);
        // The text record carries its own copy of the font settings. It is filled from the
        // drawing's text default and then given a height known to the tests.
        std::memcpy(Font(), Engine().GetDrawingState().GetTextDefault(), kTextDefaultLength);
        std::memset(Font(), 0, RecordHeaderLayout::kSize);  // a text's copy of the head is not a default's
        cadPut(Font(), TextDefaultLayout::kHeight, 30.0f);  // 3 mm
    }
    void TearDown() override {
        cadSetTextDefaultsDialog(nullptr);
        cadForgetAllPaths();
        MacroTest::TearDown();
    }
    // The font part begins inside the text record, and TextDefaultLayout offsets count from there
    // and not from the start of the record.
    std::uint8_t* Font() { return record.data() + TextLayout::kDefaults; }
    float Height() { return cadGet<float>(Font(), TextDefaultLayout::kHeight); }
    float DefaultHeight() {
        return cadGet<float>(Engine().GetDrawingState().GetTextDefault(), TextDefaultLayout::kHeight);
    }
    // Runs the dialog on the record and text with one queued answer.
    INT_PTR Run(const std::string& script, int result = IDCANCEL, int setDefault = 0) {
        uiQueueAnswer(result, script);
        dialog = std::make_unique<ProbeDlg>(setDefault, record.data(), text);
        return dialog->DoModal();
    }
    std::string IniText(const char* key) {
        // With an empty default, a key that was not saved reads as an empty text and differs from
        // a saved "0".
        char value[100] = {};
        ini->GetString("TEXTEDIT", key, "", value, sizeof value);
        return value;
    }

    INI_LIST* ini = nullptr;
    std::vector<std::uint8_t> record;
    std::string text = "first\\nsecond";
    std::unique_ptr<ProbeDlg> dialog;
};

TEST_F(TextEntryDlgTest, OkTakesTheTypedLinesAndHeightIntoTheTextAndItsRecord) {
    // Control 104 is the text, 102 the height and 1 the OK button. Blanks at the end of a line and
    // empty lines at the end of the text are dropped, and the remaining break is stored as a
    // backslash and N. The typed 5 mm becomes 50.
    EXPECT_EQ(Run("type 104 one  \r\ntwo\r\n\r\n; type 102 5; press 1"), IDOK);
    EXPECT_EQ(text, "one\\Ntwo");
    EXPECT_FLOAT_EQ(Height(), 50.0f);
    EXPECT_FLOAT_EQ(DefaultHeight(), 30.0f);  // not asked to set the default
    EXPECT_EQ(dialog->GetState(), 0);
}

TEST_F(TextEntryDlgTest, TheDialogShowsTheTextWithEditBreaksAndTheHeightInTheViewsUnit) {
    struct tCase {
        int unit;
        const char* height;
        const char* name;
    };
    for (const tCase& c : {tCase{0, "3", "mm"}, tCase{2, "8.50394", "points"}}) {
        cadPut(Engine().GetDrawingState().GetViewDefaults(), kViewTextUnit,
               static_cast<std::int16_t>(c.unit));
        // Nothing is typed, yet OK writes the text back: the break that came in as a backslash and
        // small n leaves with a capital N.
        EXPECT_EQ(Run("", IDOK), IDOK);
        EXPECT_EQ(dialog->seen.text, "first\r\nsecond");
        // 3 mm is 3 / 25.4 * 72 = 8.50394 points. The field holds rounded digits, so the height
        // read back is compared with a small tolerance.
        EXPECT_EQ(dialog->seen.height, c.height);
        EXPECT_EQ(dialog->seen.unit, c.name);
        EXPECT_EQ(text, "first\\Nsecond");
        EXPECT_NEAR(Height(), 30.0f, 1e-4);  // shown and read back through the unit
    }
}

TEST_F(TextEntryDlgTest, OkWithTheFlagSetAlsoMakesTheFontTheDrawingsTextDefault) {
    EXPECT_EQ(Run("type 102 2.5; press 1", IDCANCEL, 1), IDOK);
    EXPECT_FLOAT_EQ(Height(), 25.0f);
    const std::uint8_t* textDefault = Engine().GetDrawingState().GetTextDefault();
    EXPECT_FLOAT_EQ(DefaultHeight(), 25.0f);
    // Leaves out the record head, which the two copies do not share, and compares all the
    // remaining font settings as well as the height.
    EXPECT_EQ(std::memcmp(textDefault + RecordHeaderLayout::kSize, Font() + RecordHeaderLayout::kSize,
                          kTextDefaultLength - RecordHeaderLayout::kSize),
              0);
    // Its own head stays: the text's copy of those bytes is zeros here.
    EXPECT_EQ(cadRecordType(textDefault), kRecTextDefault);
    EXPECT_EQ(cadRecordLength(textDefault), kTextDefaultLength);
}

TEST_F(TextEntryDlgTest, CancelAfterChangesLeavesTheTextAndRecordAsTheyWere) {
    // The whole record is copied, so a changed byte in any field is noticed and not just a changed
    // height.
    const std::vector<std::uint8_t> before = record;
    EXPECT_EQ(Run("type 104 changed; type 102 9; check 113; press 2"), IDCANCEL);
    EXPECT_EQ(text, "first\\nsecond");
    EXPECT_EQ(record, before);
    EXPECT_EQ(dialog->GetState(), -1);
}

TEST_F(TextEntryDlgTest, AcceptReturnDecidesWhatEnterDoesAndIsSavedByOk) {
    // Enter closes the dialog with OK unless Return is accepted.
    EXPECT_EQ(Run("key 104 Enter"), IDOK);
    EXPECT_FALSE(dialog->seen.wantsReturn);
    EXPECT_EQ(dialog->seen.returnKey, "Press Ctrl-Enter");
    EXPECT_EQ(IniText("TAKERETURN"), "0");

    // Ticked: Enter starts a line and only OK closes; the box goes to CAD.INI.
    text = "ab";
    // Enter is typed before c, at the start of "ab", so the break comes first in the result.
    EXPECT_EQ(Run("check 113; key 104 Enter; key 104 c; press 1"), IDOK);
    EXPECT_TRUE(dialog->seen.acceptReturn);
    EXPECT_TRUE(dialog->seen.wantsReturn);
    EXPECT_EQ(dialog->seen.returnKey, "Press Enter");
    EXPECT_EQ(IniText("TAKERETURN"), "1");
    EXPECT_EQ(text, "\\Ncab");  // the text shown again with the cursor at its start

    // The next run starts with Return accepted: Enter no longer closes it.
    text = "x";
    // Enter leaves the dialog open this time. The queued Cancel closes it and the new line is
    // discarded.
    EXPECT_EQ(Run("key 104 Enter"), IDCANCEL);
    EXPECT_TRUE(dialog->seen.wantsReturn);
    EXPECT_EQ(text, "x");
}

TEST_F(TextEntryDlgTest, CtrlEnterStartsALineWhenReturnIsNotAccepted) {
    text = "";
    EXPECT_EQ(Run("key 104 a; key 104 Ctrl+Enter; key 104 b; press 1"), IDOK);
    EXPECT_EQ(text, "a\\Nb");
}

TEST_F(TextEntryDlgTest, TheAcceptReturnTipFollowsTheBox) {
    std::vector<std::string> tips;
    // Sends the request a tooltip sends when it needs its text. With TTF_IDISHWND the sender is
    // given by window handle instead of control number, so the handle has to be turned back into
    // the control. The text is copied at once, while the dialog that supplied it is still open.
    auto askTip = [&tips](ProbeDlg& d) {
        TOOLTIPTEXT tip;
        tip.hdr =
            NMHDR{d.m_hWnd, reinterpret_cast<UINT_PTR>(d.GetDlgItem(D::kAcceptReturn)->m_hWnd), TTN_NEEDTEXT};
        tip.uFlags = TTF_IDISHWND;
        d.SendMessage(WM_NOTIFY, D::kAcceptReturn, reinterpret_cast<LPARAM>(&tip));
        tips.push_back(tip.lpszText != nullptr ? tip.lpszText : "");
    };
    uiQueueAnswer(0, "press 1");
    ProbeDlg first(0, record.data(), text);
    first.atOk = askTip;
    first.DoModal();
    // The first dialog's OK saved the box as unticked, so the second one starts that way and the
    // script ticks it.
    uiQueueAnswer(0, "check 113; press 1");
    ProbeDlg second(0, record.data(), text);
    second.atOk = askTip;
    second.DoModal();
    EXPECT_EQ(tips,
              (std::vector<std::string>{"Press Ctrl-Enter to start a new line. Enter will close the dialog",
                                        "Press Enter to start a new line"}));
}

TEST_F(TextEntryDlgTest, AHeightOfZeroIsRefusedAndOkKeepsTheDialogOpen) {
    // Typed over the selected height and Enter pressed in the field: the
    // field is not left before OK reads it.
    uiQueueAnswer(0, "key 102 Ctrl+A; paste 102 0; key 102 Enter");
    uiQueueAnswer(IDOK);  // the range message
    uiQueueAnswer(IDCANCEL);
    dialog = std::make_unique<ProbeDlg>(0, record.data(), text);
    EXPECT_EQ(dialog->DoModal(), IDCANCEL);
    const std::vector<std::string> boxes = Shown("MessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Value out of range\nSetting to minimum allowable");
    EXPECT_EQ(dialog->seen.height, "0.001");  // put into range for the user to see
    // The corrected 0.001 stays in the field and does not reach the record.
    EXPECT_FLOAT_EQ(Height(), 30.0f);
}

TEST_F(TextEntryDlgTest, PastingPastTheLimitIsTruncatedWithTheLimitMessage) {
    text = "";
    // 4100 characters are pasted, so the last 100 are lost after the message has been answered.
    uiQueueAnswer(0, "paste 104 " + std::string(4100, 'x'));
    uiQueueAnswer(IDOK);  // the limit message
    uiQueueAnswer(IDOK);
    dialog = std::make_unique<ProbeDlg>(0, record.data(), text);
    EXPECT_EQ(dialog->DoModal(), IDOK);
    EXPECT_EQ(Shown("MessageBox"),
              (std::vector<std::string>{"Text insertion limit (=4000) exceeded, Text Truncated"}));
    EXPECT_EQ(uiModalRecords()[0].caption, GetAppInfo()->GetProduct());
    EXPECT_EQ(text, std::string(4000, 'x'));
}

TEST_F(TextEntryDlgTest, TextLongerThanTheLimitIsCutWhenRead) {
    // 3998 letters and the two characters of the break make exactly 4000, so "zz" is cut off. The
    // break is then the end of the text and is dropped as well.
    EXPECT_EQ(Run("type 104 " + std::string(3998, 'y') + "\r\nzz", IDOK), IDOK);
    EXPECT_EQ(text, std::string(3998, 'y'));  // the break fills the limit, its line does not fit
}

TEST_F(TextEntryDlgTest, TheTextIsSelectedWhenItsFieldTakesTheFocus) {
    EXPECT_EQ(Run("focus 104; press 1"), IDOK);
    EXPECT_EQ(dialog->seen.selStart, 0);
    // 5 letters, 2 for the break and 6 letters make 13. The selection counts the break as two
    // characters.
    EXPECT_EQ(dialog->seen.selEnd, 13);  // "first" CR LF "second"
}

TEST_F(TextEntryDlgTest, TheSavedSizeIsRestoredAndTheControlsFollowTheResizeTable) {
    // A first run with nothing saved gives the starting size and positions against which the grown
    // dialog is measured.
    EXPECT_EQ(Run("", IDOK), IDOK);
    // Copied, because the next Run replaces the dialog object that holds it.
    const tSeen start = dialog->seen;
    const int width = start.window.right - start.window.left;
    const int height = start.window.bottom - start.window.top;
    char saved[64];
    std::snprintf(saved, sizeof saved, "%d,%d,%d,%d", static_cast<int>(start.window.left),
                  static_cast<int>(start.window.top), static_cast<int>(start.window.right),
                  static_cast<int>(start.window.bottom));
    // The window is saved as left, top, right and bottom in screen positions, not as a width and
    // height.
    EXPECT_EQ(IniText("DLGBOXSIZE"), saved);

    char grown[64];
    // The same layout as the saved value, with the window moved to 100,50 and made 200 wider and
    // 120 higher.
    std::snprintf(grown, sizeof grown, "100,50,%d,%d", 100 + width + 200, 50 + height + 120);
    ini->SetString("TEXTEDIT", "DLGBOXSIZE", grown);
    EXPECT_EQ(Run("", IDOK), IDOK);
    const tSeen wide = dialog->seen;
    EXPECT_EQ(wide.window.right - wide.window.left, width + 200);
    EXPECT_EQ(wide.window.bottom - wide.window.top, height + 120);
    auto shift = [&](int index) {
        return std::make_pair(wide.controls[index].left - start.controls[index].left,
                              wide.controls[index].top - start.controls[index].top);
    };
    auto growth = [&](int index) {
        const RECT& a = start.controls[index];
        const RECT& b = wide.controls[index];
        return std::make_pair((b.right - b.left) - (a.right - a.left),
                              (b.bottom - b.top) - (a.bottom - a.top));
    };
    EXPECT_EQ(shift(0), std::make_pair(0, 120));    // OK: down only, at the left edge
    EXPECT_EQ(shift(1), std::make_pair(200, 120));  // Cancel: with the bottom right corner
    // A centred control moves by half the added width, 200 / 2 = 100, but by all of the added
    // height.
    EXPECT_EQ(shift(2), std::make_pair(100, 120));  // Accept Return: stays centred
    EXPECT_EQ(shift(3), std::make_pair(0, 0));      // the text grows both ways
    EXPECT_EQ(growth(3), std::make_pair(200, 120));
    EXPECT_EQ(shift(4), std::make_pair(200, 0));  // Text Defaults: across only
    EXPECT_EQ(growth(4), std::make_pair(0, 0));
}

TEST_F(TextEntryDlgTest, ASavedSizeBelowTheStartingSizeIsRaisedToIt) {
    EXPECT_EQ(Run("", IDOK), IDOK);
    const tSeen start = dialog->seen;
    // The first is only 10 by 10, the second has its right edge left of its left edge and its
    // bottom above its top, and the third holds no numbers. All of them must give the starting
    // size.
    for (const char* saved : {"0,0,10,10", "500,400,100,100", "garbage"}) {
        ini->SetString("TEXTEDIT", "DLGBOXSIZE", saved);
        EXPECT_EQ(Run("", IDOK), IDOK);
        const RECT& window = dialog->seen.window;
        EXPECT_EQ(window.right - window.left, start.window.right - start.window.left) << saved;
        EXPECT_EQ(window.bottom - window.top, start.window.bottom - start.window.top) << saved;
        // Equal control positions show that the layout was not shrunk first and then left behind
        // when the window was raised to its starting size.
        EXPECT_EQ(dialog->seen.controls[1].left, start.controls[1].left)
            << saved;  // Cancel where it was made
        EXPECT_EQ(dialog->seen.controls[1].top, start.controls[1].top) << saved;
    }
}

ProbeDlg* gRunning = nullptr;
bool gDisabledWhileRunning = false;

int FakeTextDefaults(std::uint8_t* record) {
    gDisabledWhileRunning = gRunning != nullptr && !gRunning->IsWindowEnabled();
    cadPut(record, TextDefaultLayout::kHeight, 70.0f);
    return 0;
}
int CancelledTextDefaults(std::uint8_t* record) {
    // Writes a height although it reports a cancel. The 80 must not appear later, so the caller
    // may take over the font only after a result of 0.
    cadPut(record, TextDefaultLayout::kHeight, 80.0f);
    return 0xFFFF;
}

TEST_F(TextEntryDlgTest, TextDefaultsChangeTheWorkingFontOnlyWhenThatDialogSaysOk) {
    struct tCase {
        tTextDefaultsDialog run;
        const char* shown;
        float stored;
    };
    // With OK the field shows the 7 mm that was set. With a cancel, or with no function
    // registered, the 4 mm typed before the button was pressed remains.
    for (const tCase& c : {tCase{FakeTextDefaults, "7", 70.0f}, tCase{CancelledTextDefaults, "4", 40.0f},
                           tCase{nullptr, "4", 40.0f}}) {
        cadSetTextDefaultsDialog(c.run);
        // Each pass ends with OK and changes the record, so the height is put back before the next
        // one.
        cadPut(Font(), TextDefaultLayout::kHeight, 30.0f);
        uiQueueAnswer(IDOK, "type 102 4; press 103");
        dialog = std::make_unique<ProbeDlg>(0, record.data(), text);
        bool enabledAtOk = false;
        // The dialog must accept input again once the text defaults have closed, also after a
        // cancel.
        dialog->atOk = [&enabledAtOk](ProbeDlg& d) { enabledAtOk = d.IsWindowEnabled() != FALSE; };
        gRunning = dialog.get();
        gDisabledWhileRunning = false;
        EXPECT_EQ(dialog->DoModal(), IDOK);
        EXPECT_EQ(dialog->seen.height, c.shown);
        EXPECT_FLOAT_EQ(Height(), c.stored);
        EXPECT_TRUE(enabledAtOk);
        EXPECT_EQ(gDisabledWhileRunning, c.run == FakeTextDefaults);
    }
    gRunning = nullptr;
}

TEST_F(TextEntryDlgTest, WithoutACadWindowTheDialogClosesAtOnceChangingNothing) {
    cadSetCurrentEngine(nullptr);
    const std::vector<std::uint8_t> before = record;
    // The typing is queued to show that it does not reach the text when the dialog refuses to
    // open.
    uiQueueAnswer(IDOK, "type 104 lost");
    ProbeDlg bare(0, record.data(), text);
    EXPECT_EQ(bare.DoModal(), IDCANCEL);
    EXPECT_EQ(text, "first\\nsecond");
    EXPECT_EQ(record, before);
    // The entry function reports this as it does a cancel, so its caller leaves the text alone.
    EXPECT_EQ(cadTextEntryDialog(0, record.data(), text), 1);
}

TEST_F(TextEntryDlgTest, HelpOpensTheDialogsPageOrSaysItCannot) {
    // The help file name is global, so it is kept here and put back at the end.
    const std::string savedHelp = cadHelpFile;
    cadHelpFile = (m_folder / "CAD.chm").string();
    // Asks for help while the dialog is open, as the help key would.
    auto askHelp = [](ProbeDlg& d) { d.SendMessage(WM_HELP); };
    dialog = std::make_unique<ProbeDlg>(0, record.data(), text);
    dialog->atOk = askHelp;
    uiQueueAnswer(IDOK);
    dialog->DoModal();
    // The pages are looked for in a folder beside the help file, named like it without the
    // extension: CAD for CAD.chm. That folder does not exist yet.
    EXPECT_EQ(Shown("MessageBox"),
              (std::vector<std::string>{"Unable to open help file " + cadHelpFile + "\nThe help folder " +
                                        (m_folder / "CAD").string() + " is missing."}));

    std::filesystem::create_directories(m_folder / "CAD" / "Dialogs");
    std::ofstream(m_folder / "CAD" / "Dialogs" / "Text_Entry_Dialog.htm") << "<html></html>";
    // Forgets the message from the first half, so that the check for no message boxes covers just
    // the second.
    uiClearAnswers();
    dialog = std::make_unique<ProbeDlg>(0, record.data(), text);
    dialog->atOk = askHelp;
    uiQueueAnswer(IDOK);
    dialog->DoModal();
    // The page is named relative to the help folder.
    EXPECT_EQ(Shown("Help"), (std::vector<std::string>{"Dialogs/Text_Entry_Dialog.htm"}));
    EXPECT_TRUE(Shown("MessageBox").empty());
    cadHelpFile = savedHelp;
}

// Both halves use the same text: "hello" must still be there after "bye" was typed and cancelled.
TEST_F(TextEntryDlgTest, TheEntryFunctionGivesZeroAfterOkAndOneAfterCancel) {
    uiQueueAnswer(IDOK, "type 104 hello");
    EXPECT_EQ(cadTextEntryDialog(0, record.data(), text), 0);
    EXPECT_EQ(text, "hello");
    uiQueueAnswer(IDCANCEL, "type 104 bye");
    EXPECT_EQ(cadTextEntryDialog(0, record.data(), text), 1);
    EXPECT_EQ(text, "hello");
}

}  // namespace
