// The browser's tool bar through the frame's idle updates: a button whose
// command has a handler shows enabled, one without disabled; the browser's
// own switch holds its sixteen buttons off while the CAD window takes input,
// and a theme over a view keeps the record-writing ones off whatever the
// handlers say.

#include <gtest/gtest.h>

#include "browser_fixture.h"

namespace {

using D = CThemeGridDlg;

constexpr UINT kAll[] = {D::kSelectByPolygon, D::kSelectByCircle, D::kSelectBySQL,     D::kSelectByPicking,
                         D::kInvertSelection, D::kShowOnlySelected, D::kZoomSelected,   D::kClearSelection,
                         D::kSelectSortField, D::kEditRecord,       D::kSelectFields,   D::kPrintSelected,
                         D::kSummarise,       D::kReplaceFields,    D::kAutoReplace,    D::kCoordUpdate,
                         D::kAddRecords,      D::kDeleteRecords,    D::kCopyToNewTheme};
constexpr UINT kWriting[] = {D::kEditRecord,  D::kReplaceFields, D::kAutoReplace,
                             D::kCoordUpdate, D::kDeleteRecords, D::kAddRecords};
constexpr UINT kUntouched[] = {D::kPrintSelected, D::kSummarise, D::kSelectSortField};

bool In(const UINT* first, const UINT* last, UINT id) {
    return std::find(first, last, id) != last;
}

class ThemeGridToolBarStates : public BrowserTest {
protected:
    static bool HasHandler(CThemeGridDlg& browser, UINT id) {
        AFX_CMDHANDLERINFO info;
        return browser.OnCmdMsg(id, CN_COMMAND, nullptr, &info) != FALSE && info.target == &browser;
    }
    static bool Shown(CThemeGridDlg& browser, UINT id) {
        return browser.ToolBar().GetToolBarCtrl().IsButtonEnabled(static_cast<int>(id)) != FALSE;
    }
    static void Idle(CThemeGridDlg& browser) { browser.SendMessage(WM_KICKIDLE, MSGF_DIALOGBOX, 0); }
};

TEST_F(ThemeGridToolBarStates, ButtonsFollowTheHandlersAndTheBrowsersSwitch) {
    CThemeGridDlg& browser = Browse("Parcels");
    ASSERT_TRUE(browser.ToolBarMade());
    Idle(browser);
    for (UINT id : kAll)
        EXPECT_EQ(Shown(browser, id), HasHandler(browser, id)) << id;
    // The listing and the deletion have handlers: shown enabled on a table's theme.
    EXPECT_TRUE(Shown(browser, D::kPrintSelected));
    EXPECT_TRUE(Shown(browser, D::kDeleteRecords));
    browser.EnableToolBar(FALSE);
    Idle(browser);
    for (UINT id : kAll)
        EXPECT_EQ(Shown(browser, id), In(std::begin(kUntouched), std::end(kUntouched), id) && HasHandler(browser, id))
            << id;
    browser.EnableToolBar(TRUE);
    Idle(browser);
    for (UINT id : kAll)
        EXPECT_EQ(Shown(browser, id), HasHandler(browser, id)) << id;
}

TEST_F(ThemeGridToolBarStates, AThemeOverAViewKeepsTheWritingButtonsOff) {
    CThemeGridDlg& browser = Browse(kView);
    ASSERT_TRUE(browser.ToolBarMade());
    Idle(browser);
    for (UINT id : kAll)
        EXPECT_EQ(Shown(browser, id), !In(std::begin(kWriting), std::end(kWriting), id) && HasHandler(browser, id))
            << id;
    EXPECT_TRUE(HasHandler(browser, D::kDeleteRecords));
    EXPECT_FALSE(Shown(browser, D::kDeleteRecords));
    EXPECT_TRUE(Shown(browser, D::kPrintSelected));
}

TEST_F(ThemeGridToolBarStates, AButtonsStringIsItsTipAndItsPrompt) {
    CThemeGridDlg& browser = Browse("Parcels");
    ASSERT_TRUE(browser.StatusBarMade());
    browser.OnSetMessageString(D::kSelectByCircle);
    EXPECT_EQ(browser.StatusBar().GetPaneText(0), "Select by Circle");
    CToolTipCtrl* tips = browser.ToolBar().ToolTips();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->GetToolText(&browser.ToolBar(), D::kSummarise), "Summarise numeric fields in selection");
}

TEST_F(ThemeGridToolBarStates, ACommandWithoutAHandlerIsNeitherRunNorAnswered) {
    CThemeGridDlg& browser = Browse("Parcels");
    // Numbers between the tool bar's commands, which no layer adds.
    for (UINT id : {13014u, 13016u, 13019u}) {
        EXPECT_FALSE(HasHandler(browser, id)) << id;
        EXPECT_FALSE(browser.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr)) << id;
    }
}

}  // namespace
