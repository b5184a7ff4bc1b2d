// What the library's dialogs share, on three of them made modeless: each
// control's tool tip from the dialog's table, the tips off with the
// library's setting, and F1 opening the dialog's help page.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "asked_tool_tip.h"
#include "platform/ui/ui_defs.h"
#include "survey/entry/constants_dlg.h"
#include "survey/entry/name_settings_dlg.h"
#include "survey/entry/point_select_dlg.h"
#include "survey_dialog_fixture.h"

namespace {

using PS = CPointSelectDlg;
using CO = CConstantsDlg;

// Checks behaviour common to the survey dialogs by creating three of them over the same frame and
// asking each control for its tip. The tip setting in surveyState() is shared by the whole
// library, so it is changed after these dialogs are closed and before the next is built; the base
// fixture's TearDown sets it back to 1. The help test runs one dialog modally with a scripted key
// press.
class SurveyDialogs : public tSurveyDialogTest {};

TEST_F(SurveyDialogs, EachControlAnswersWithItsOwnTip) {
    PS points(&Frame(), 100);
    ASSERT_TRUE(points.Create(&Frame()));
    CO constants(&Frame(), 19, 0, 0, 0, false);
    ASSERT_TRUE(constants.Create(&Frame()));
    const std::vector<ADJ_STATION> two{{"A", -1, 0}, {"B", -1, 0}};
    CNameSettingsDlg stations(&Frame(), two);
    ASSERT_TRUE(stations.Create(&Frame()));
    // The table refers to the dialogs themselves, so it is usable just while their windows exist.
    // An empty tip marks a control that has none, such as IDCANCEL.
    const struct {
        CWnd& dialog;
        int id;
        const char* tip;
    } cases[] = {
        {points, PS::kName, "Name of a point to be processed"},
        {points, PS::kAdd, "Add the current name to the list"},
        {points, PS::kDelete, "Remove the highlighted item from the list"},
        {points, PS::kList, "List of points to be processed"},
        {points, IDCANCEL, ""},
        {constants, CO::kLo, "Read-only display of current project prime meridian"},
        {constants, CO::kY, ""},
        {constants, CO::kX, "Constants to add to coordinates"},
        {constants, CO::kHeight, "Constants to add to coordinates"},
        {constants, CO::kHeightLabel, "Constants to add to coordinates"},
        {stations, CNameSettingsDlg::kGrid, "Indicate the free or fixed status for each of the points"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AskedToolTip(c.dialog, c.id), c.tip) << c.id;
    // Tips are on as the library's setting is: EnableToolTips tells what it was.
    EXPECT_TRUE(points.EnableToolTips(FALSE));
    points.DestroyWindow();
    constants.DestroyWindow();
    stations.DestroyWindow();

    // Set before the dialog is constructed and created, so that it starts with its tips off.
    surveyState().toolTips = 0;
    PS quiet(&Frame(), 100);
    ASSERT_TRUE(quiet.Create(&Frame()));
    EXPECT_FALSE(quiet.EnableToolTips(FALSE));
    quiet.DestroyWindow();
}

TEST_F(SurveyDialogs, F1OpensTheDialogsHelpPage) {
    const std::filesystem::path pages = m_program / "Tevan6" / "Survey" / "Dialogs";
    std::filesystem::create_directories(pages);
    // The page has to exist on disk; without a help file the request ends in a message box instead
    // of a "Help" record.
    std::ofstream(pages / "Point_Selection_Dialog.htm") << "<html></html>";
    uiQueueAnswer(IDCANCEL, "key 1004 F1");
    PS dialog(&Frame(), 100);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The help request is recorded first, while the dialog is still open, and the dialog's own
    // record follows.
    ASSERT_EQ(uiModalRecords().size(), 2u);
    EXPECT_EQ(uiModalRecords()[0].kind, "Help");
    EXPECT_EQ(uiModalRecords()[0].text, "Survey/Dialogs/Point_Selection_Dialog.htm");
}

}  // namespace
