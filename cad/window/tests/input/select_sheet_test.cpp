// The "Select" sheet over a CAD window: its pages loaded from and written to
// the engine's selection filter, the rules between their boxes, and the
// selection run from its buttons with what the pages show.
#include "cad/window/select_sheet.h"

#include <algorithm>
#include <string>

#include "cad/base/dialog_settings.h"
#include "cad/edit/selection.h"
#include "cad/macro/verb_dispatcher.h"
#include "command_click_test.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/ui_defs.h"
#include "platform/ui/user_input.h"

namespace {

using S = tSelectionDef;

// Opens the sheet through its verb and works it with clicks on its controls, then reads either the
// boxes or the engine's filter. The two can differ for a while: a single box reaches the filter
// when the sheet is deactivated, closed or asked to select, whereas the Allow all boxes and the
// reset write at once.
class SelectSheetTest : public CommandClickTest {
public:
    void TearDown() override {
        // The sheets go first, so that a sheet one test leaves open is not what cadLastSelectSheet
        // returns in the next.
        cadFreeSelectSheets();
        CommandClickTest::TearDown();
    }
    // A reference to the engine's own filter. Values set before Open are the ones the pages load.
    tSelectionDef& Filter() { return Window().Engine().SelectionDef(); }
    CSelectSheet& Open() {
        // With no answers the verb shows the sheet, while a string of answers sets the kinds
        // without it. The reference returned is good until the sheet is closed or freed.
        EXPECT_EQ(Window().Engine().Commands().InvokeVerb("SELECTDEF", "", false), 0);
        CSelectSheet* sheet = cadLastSelectSheet();
        EXPECT_NE(sheet, nullptr);
        return *sheet;
    }
    // The page shown, as the user's click on its tab does.
    CPropertyPage& Show(CSelectSheet& sheet, int index) {
        // The page returned stays usable after another tab is shown, which the reset test relies
        // on.
        EXPECT_TRUE(sheet.SetActivePage(index));
        return *sheet.GetActivePage();
    }
    static void Click(CWnd& page, int id) {
        CWnd* control = page.GetDlgItem(id);
        // A fatal assertion leaves this helper only, so the calling test runs on without the
        // click.
        ASSERT_NE(control, nullptr) << id;
        RECT r{};
        control->GetClientRect(&r);
        // On a box's indicator; a button anywhere.
        uiClick(control, POINT{std::min<int>(r.left + 6, (r.left + r.right) / 2), (r.top + r.bottom) / 2});
    }
    static bool Checked(CWnd& page, int id) { return page.IsDlgButtonChecked(id) == BST_CHECKED; }
    static bool Enabled(CWnd& page, int id) { return page.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    static std::string ItemText(CWnd& page, int id) {
        std::string text;
        page.GetDlgItemText(id, text);
        return text;
    }
};

TEST_F(SelectSheetTest, SelectdefShowsTheSheetOverTheWindowWithItsThreePages) {
    CSelectSheet& sheet = Open();
    char caption[32] = {};
    sheet.GetWindowText(caption, sizeof caption);
    EXPECT_STREQ(caption, "Select");
    EXPECT_EQ(sheet.GetParent(), &Window());
    ASSERT_EQ(sheet.GetPageCount(), 3);
    EXPECT_STREQ(sheet.GetPage(0)->GetTemplate().caption, "Objects");
    EXPECT_STREQ(sheet.GetPage(1)->GetTemplate().caption, "Properties");
    EXPECT_STREQ(sheet.GetPage(2)->GetTemplate().caption, "Text");
    EXPECT_TRUE(sheet.IsWindowVisible());
    // Typed answers still set the kinds without the sheet.
    cadFreeSelectSheets();
    // Ten answers, the first of them for lines, turned off here. The sheet was freed beforehand,
    // so the null below shows that this call opened none.
    EXPECT_EQ(Window().Engine().Commands().InvokeVerb("SELECTDEF", "0,1,1 1,1,1 1,1,1 1", false), 0);
    EXPECT_EQ(cadLastSelectSheet(), nullptr);
    EXPECT_EQ(Filter().Get(S::kLines), 0);
}

TEST_F(SelectSheetTest, PagesShowTheFilterAndAllowAllSetsTheKindsAndWritesAtOnce) {
    // Set before the sheet opens, because the boxes take their state from the filter at that time.
    // Lines are left as they were, so 170 is still checked below while 171, arcs, is not.
    Filter().Set(S::kAllKinds, 0);
    Filter().Set(S::kArcs, 0);
    CSelectSheet& sheet = Open();
    CSelectionDef& objects = sheet.Objects();
    EXPECT_FALSE(Checked(objects, CSelectionDef::kAllowAll));
    EXPECT_FALSE(Checked(objects, 171));
    EXPECT_TRUE(Checked(objects, 170));

    Click(objects, CSelectionDef::kAllowAll);  // now checked: every kind on
    for (int id = 170; id <= 179; ++id)
        EXPECT_TRUE(Checked(objects, id)) << id;
    // Read without deactivating the sheet first: this box does not wait for that, as the box of a
    // single kind does.
    EXPECT_EQ(Filter().Get(S::kArcs), 1);
    Click(objects, CSelectionDef::kAllowAll);  // cleared: every kind off
    // The range starts at kAllKinds itself, so clearing the box must turn off the overall flag as
    // well as each kind. The loop depends on the enum keeping these values together.
    for (int v = S::kAllKinds; v <= S::kBlockInserts; ++v)
        EXPECT_EQ(Filter().Get(static_cast<S::Value>(v)), 0) << v;
}

TEST_F(SelectSheetTest, UncheckingAllowAllOnTheTextPageChecksAllEightBoxes) {
    // Given in lower case and shown on the page as PIPE. It also gives the last click below a
    // fragment to clear.
    Filter().SetFragment("pipe");
    CSelectSheet& sheet = Open();
    CPropertyPage& text = Show(sheet, 2);
    EXPECT_EQ(ItemText(text, CSelectTextDef::kFragment), "PIPE");
    // This box runs against the eight others: clearing it checks them and checking it clears them.
    // On the Objects page the kinds follow their Allow all box instead.
    Click(text, CSelectTextDef::kAllowAll);  // checked to start with: now clear
    for (int id = 1035; id <= 1042; ++id)
        EXPECT_TRUE(Checked(text, id)) << id;
    for (int v = S::kTextFont; v <= S::kMatchText; ++v)
        EXPECT_EQ(Filter().Get(static_cast<S::Value>(v)), 1) << v;
    Click(text, CSelectTextDef::kAllowAll);  // checked again: boxes and fragment cleared
    for (int id = 1035; id <= 1042; ++id)
        EXPECT_FALSE(Checked(text, id)) << id;
    EXPECT_EQ(ItemText(text, CSelectTextDef::kFragment), "");
    EXPECT_EQ(Filter().Fragment(), "");
    EXPECT_EQ(Filter().Get(S::kAllText), 1);
}

TEST_F(SelectSheetTest, TheFragmentIsUpperCasedOnLeavingAndHeldToAHundredCharacters) {
    CSelectSheet& sheet = Open();
    CPropertyPage& text = Show(sheet, 2);
    CWnd* edit = text.GetDlgItem(CSelectTextDef::kFragment);
    edit->SetFocus();
    uiTypeText(edit, "manhole 7");
    // The notice an edit sends its parent when it loses the focus, with the control's id in the
    // low word and the code in the high word. Upper-casing hangs on it, so it is sent here
    // directly.
    text.SendMessage(WM_COMMAND, MAKELONG(CSelectTextDef::kFragment, EN_KILLFOCUS),
                     reinterpret_cast<LPARAM>(edit->m_hWnd));
    EXPECT_EQ(ItemText(text, CSelectTextDef::kFragment), "MANHOLE 7");
    // More than the limit whatever the field already holds, so a size of exactly 100 shows the
    // cut. The text reaches the filter through the deactivation that follows.
    uiTypeText(edit, std::string(120, 'x').c_str());
    sheet.SendMessage(WM_ACTIVATE, WA_INACTIVE, 0);
    EXPECT_EQ(Filter().Fragment().size(), 100u);
}

TEST_F(SelectSheetTest, HatchAndNonHatchDisablesTheHatchBoxesKeepingTheirValues) {
    // The current hatch box can be used only while this value is off and hatch only is on. These
    // three values therefore open the page with both dependent boxes enabled.
    Filter().Set(S::kHatchAndNonHatch, 0);
    Filter().Set(S::kHatchOnly, 1);
    Filter().Set(S::kCurrentHatch, 1);
    CSelectSheet& sheet = Open();
    CPropertyPage& page = Show(sheet, 1);
    EXPECT_TRUE(Enabled(page, CSelectProperty::kHatchOnly));
    EXPECT_TRUE(Enabled(page, CSelectProperty::kCurrentHatch));

    Click(page, CSelectProperty::kHatchAndNonHatch);
    EXPECT_FALSE(Enabled(page, CSelectProperty::kHatchOnly));
    EXPECT_FALSE(Enabled(page, CSelectProperty::kCurrentHatch));
    // Disabling a box leaves its check mark, so the choice is still there when the box is enabled
    // again.
    EXPECT_TRUE(Checked(page, CSelectProperty::kCurrentHatch));

    Click(page, CSelectProperty::kHatchAndNonHatch);  // off again
    // Possible only because the click before enabled this box again. Clearing it disables the
    // current hatch box but not itself.
    Click(page, CSelectProperty::kHatchOnly);         // hatch only cleared
    EXPECT_TRUE(Enabled(page, CSelectProperty::kHatchOnly));
    EXPECT_FALSE(Enabled(page, CSelectProperty::kCurrentHatch));
}

TEST_F(SelectSheetTest, AllowAllOnThePropertiesPageTurnsTheSixBoxesTheOtherWay) {
    CSelectSheet& sheet = Open();
    CPropertyPage& page = Show(sheet, 1);
    // This click has to come first: hatch only is disabled while hatch and non-hatch is on, and
    // could not be clicked.
    Click(page, CSelectProperty::kHatchAndNonHatch);  // off
    Click(page, CSelectProperty::kHatchOnly);
    Click(page, CSelectProperty::kAllowAll);  // now clear: the six boxes checked
    for (S::Value v : {S::kColour, S::kLineType, S::kWidth, S::kSymbol, S::kPolylineFill, S::kLayer})
        EXPECT_EQ(Filter().Get(v), 1) << v;
    EXPECT_EQ(Filter().Get(S::kAllProperties), 0);
    // Allow all also undoes the two clicks above: hatch and non-hatch is back on and hatch only is
    // off, which disables its box again.
    EXPECT_EQ(Filter().Get(S::kHatchAndNonHatch), 1);
    EXPECT_EQ(Filter().Get(S::kHatchOnly), 0);
    EXPECT_FALSE(Enabled(page, CSelectProperty::kHatchOnly));
}

TEST_F(SelectSheetTest, ABoxChangedIsInTheFilterBeforeTheNextPick) {
    Window().gsAddLine(0, 0, 10, 0);
    Window().gsAddCircle(50, 50, 55, 50);
    CSelectSheet& sheet = Open();
    Click(sheet.Objects(), 170);            // lines off
    EXPECT_EQ(Filter().Get(S::kLines), 1);  // not yet: the sheet is still active
    sheet.SendMessage(WM_ACTIVATE, WA_INACTIVE, 0);
    EXPECT_EQ(Filter().Get(S::kLines), 0);

    Click(sheet.Objects(), 170);  // lines on again, then Select All straight away
    // No deactivation comes between the two clicks, so the button itself must write the pages
    // before it selects. With lines still off the count would be 1, not 2.
    Click(sheet.Objects(), CSelectionDef::kSelectAll);
    EXPECT_EQ(Filter().Get(S::kLines), 1);
    EXPECT_EQ(Window().Engine().selectionCounters.count, 2);
    Click(sheet.Objects(), CSelectionDef::kClear);
    EXPECT_EQ(Window().Engine().selectionCounters.count, 0);

    // The circle goes by the arcs box, so only the line is left to select. The selection was
    // emptied just before, so the count of 1 owes nothing to the earlier run.
    Click(sheet.Objects(), 171);  // arcs off
    Click(sheet.Objects(), CSelectionDef::kSelectAll);
    EXPECT_EQ(Window().Engine().selectionCounters.count, 1);
}

TEST_F(SelectSheetTest, FilterResetRestoresEveryPageAtOnce) {
    for (int v = 0; v < S::kValueCount; ++v)
        Filter().Set(static_cast<S::Value>(v), v % 2);
    Filter().SetFragment("x");
    CSelectSheet& sheet = Open();
    // Both other pages are shown once and then left for the first, so the reset has to refresh
    // pages that are hidden at the time.
    CPropertyPage& properties = Show(sheet, 1);
    CPropertyPage& text = Show(sheet, 2);
    Show(sheet, 0);
    Click(sheet.Objects(), CSelectionDef::kFilterReset);
    // A newly constructed filter supplies the expected values, so the test follows the defaults if
    // they change.
    tSelectionDef reset;
    for (int v = 0; v < S::kValueCount; ++v)
        EXPECT_EQ(Filter().Get(static_cast<S::Value>(v)), reset.Get(static_cast<S::Value>(v))) << v;
    EXPECT_EQ(Filter().Fragment(), "");
    EXPECT_TRUE(Checked(sheet.Objects(), 170));
    EXPECT_TRUE(Checked(properties, CSelectProperty::kAllowAll));
    EXPECT_FALSE(Checked(properties, CSelectProperty::kColour));
    EXPECT_TRUE(Checked(properties, CSelectProperty::kHatchAndNonHatch));
    EXPECT_TRUE(Checked(text, CSelectTextDef::kAllowAll));
    EXPECT_FALSE(Checked(text, CSelectTextDef::kMatchText));
    EXPECT_EQ(ItemText(text, CSelectTextDef::kFragment), "");
    // A page changed after the reset is what the next deactivation writes.
    Click(properties, CSelectProperty::kColour);
    sheet.SendMessage(WM_ACTIVATE, WA_INACTIVE, 0);
    EXPECT_EQ(Filter().Get(S::kColour), 1);
}

TEST_F(SelectSheetTest, CloseWritesThePagesAndEndsTheSheet) {
    CSelectSheet& sheet = Open();
    Click(sheet.Objects(), 178);  // points off
    // Closing keeps the change rather than dropping it. The sheet is gone afterwards, so the
    // reference to it must not be used again.
    Click(sheet.Objects(), IDCANCEL);
    EXPECT_EQ(Filter().Get(S::kPoints), 0);
    EXPECT_EQ(cadLastSelectSheet(), nullptr);
    // A new one opens on the filter as it was left.
    CSelectSheet& again = Open();
    EXPECT_FALSE(Checked(again.Objects(), 178));
}

TEST_F(SelectSheetTest, HelpWithoutTheHelpFileSaysSo) {
    CSelectSheet& sheet = Open();
    // Drops earlier message records, so that only what the help button brings up is searched.
    uiClearAnswers();
    Click(sheet.Objects(), IDHELP);
    bool told = false;
    // rfind from position 0 tests for a prefix: the text must start with the message and the file
    // name, and may go on with anything after the line break.
    for (const ModalRecord& r : uiModalRecords())
        told = told || r.text.rfind("Unable to open help file " + cadHelpFile + "\n", 0) == 0;
    EXPECT_TRUE(told);
}

}  // namespace

namespace {

TEST_F(SelectSheetTest, ASheetLeftOpenWhenItsWindowGoesIsFreedQuietly) {
    Open();
    // The window is destroyed under its open sheet, so the call below has to free a sheet whose
    // parent no longer exists. TearDown then calls it again with no sheet left.
    m_window.reset();
    cadFreeSelectSheets();
    EXPECT_EQ(cadLastSelectSheet(), nullptr);
}

}  // namespace
