// "Rotation Details" and the duplication's "Surface Details" through their
// runners with queued answers.

#include <cmath>
#include <numbers>
#include <string>

#include "asked_tool_tip.h"
#include "core/defaults.h"
#include "database/points/surfaces.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "survey/entry/point_command.h"
#include "survey/entry/point_command_params.h"
#include "survey/points/dual_surface_dlg.h"
#include "survey/points/surface_dialog_runners.h"
#include "survey/points/swing_detail_dlg.h"
#include "survey/points/swing_detail_runner.h"
#include "survey_dialog_fixture.h"

namespace {

using SW = CSwingDetailDlg;
using DU = CDualSurfaceDlg;

// The sign is applied to the whole sum, so minutes and seconds turn the same way as the degrees:
// 12, 5, 30 with -1 is -(12 + 5/60 + 30/3600) = -12.0917 degrees, or about -0.2110 radians.
double Radians(int degrees, int minutes, int seconds, int sign = 1) {
    return sign * (degrees + minutes / 60.0 + seconds / 3600.0) * std::numbers::pi / 180;
}

// The tests count on the command start leaving point name P1 and angle 0, and expect those values
// wherever a case types nothing over them.
class SwingDetailTest : public tSurveyDialogTest {
protected:
    void SetUp() override {
        tSurveyDialogTest::SetUp();
        surveyInitPointCommand();
        uiClearAnswers();
    }
    static std::string Text(CWnd& dialog, int id) {
        std::string text;
        dialog.GetDlgItemText(id, text);
        return text;
    }
};

TEST_F(SwingDetailTest, OpensOnTheNameAndAngleForAnExport) {
    SW shown(&Frame(), "P1", Radians(37, 15, 30));
    ASSERT_TRUE(shown.Create(&Frame()));
    EXPECT_EQ(Text(shown, SW::kPointName), "P1");
    // The dialog is given radians and shows degrees with minutes and seconds as the decimals: 37
    // degrees 15' 30" reads 37.1530, where decimal degrees would read 37.2583.
    EXPECT_EQ(Text(shown, SW::kAngle), "37.1530");
    EXPECT_EQ(shown.IsDlgButtonChecked(SW::kExport), BST_CHECKED);
    EXPECT_EQ(shown.IsDlgButtonChecked(SW::kInPlace), BST_UNCHECKED);
    EXPECT_EQ(shown.IsDlgButtonChecked(SW::kDeleteRotated), BST_UNCHECKED);
    EXPECT_TRUE(shown.GetDlgItem(SW::kDeleteRotated)->IsWindowEnabled());
    // In place there is nothing exported to delete after.
    static_cast<CButton*>(shown.GetDlgItem(SW::kInPlace))->SetCheck(BST_CHECKED);
    // SetCheck changes one button and does not clear its neighbour as a user's click would, so
    // both are set by hand.
    static_cast<CButton*>(shown.GetDlgItem(SW::kExport))->SetCheck(BST_UNCHECKED);
    // SetCheck sends no click notification either. This message stands in for it, and lets the
    // dialog disable the delete box.
    shown.SendMessage(WM_COMMAND, MAKELONG(SW::kInPlace, BN_CLICKED), 0);
    EXPECT_FALSE(shown.GetDlgItem(SW::kDeleteRotated)->IsWindowEnabled());
    EXPECT_STREQ(shown.HelpPage(), "Rotation_Details_Dialog.htm");
    EXPECT_EQ(AskedToolTip(shown, SW::kAngle),
              "Angle of rotation from the horizontal in an anti-clockwise direction");
    EXPECT_EQ(AskedToolTip(shown, SW::kPointName),
              "Name of the point that remains stationary while all other points are rotated");
    shown.DestroyWindow();
}

TEST_F(SwingDetailTest, OkTakesTheNameTheAngleInRadiansAndTheMode) {
    // The typed angles use the same form as the display, so 90.3015 is 90 degrees 30' 15" and
    // 0.0001 is a single second.
    struct Case {
        std::string steps;
        const char* name;
        double angle;
        int inPlace;
        // Compared with optionFlag. The last row expects 1 here and in inPlace together, so the
        // flag has to be read along with the mode.
        int deleteRotated;
    };
    const Case cases[] = {
        {"type 1113 CP7; type 1251 90.3015; check 1253", "CP7", Radians(90, 30, 15), 1, 0},
        {"type 1251 -12.0530; check 1252", "P1", Radians(12, 5, 30, -1), 0, 1},
        {"type 1251 -360", "P1", -2 * std::numbers::pi, 0, 0},
        // Delete checked, then in place: the box is off and its tick not taken for an export.
        {"type 1251 0.0001; check 1252; check 1253", "P1", Radians(0, 0, 1), 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        // Brings the name back to P1, which the second row expects after the first has typed CP7.
        surveyInitPointCommand();
        uiQueueAnswer(IDOK, c.steps);
        ASSERT_EQ(surveySwingDetailDialog(), 1);
        const SurveyPointParams& params = surveyPointParams();
        EXPECT_STREQ(params.pointName, c.name);
        EXPECT_NEAR(params.angle, c.angle, 1e-12);
        EXPECT_EQ(params.inPlace, c.inPlace);
        EXPECT_EQ(params.optionFlag, c.deleteRotated);
    }
}

TEST_F(SwingDetailTest, AnAngleBeyondAWholeTurnIsRefusedOnceAndCancelKeepsTheValues) {
    // "press 1" is a first OK (IDOK is 1): it is refused and the box goes back to 360. The closing
    // IDOK then accepts that value, giving two pi. A whole turn itself is allowed, as the -360
    // case above shows.
    uiQueueAnswer(IDOK, "type 1251 400; press 1");
    ASSERT_EQ(surveySwingDetailDialog(), 1);
    EXPECT_EQ(Messages().size(), 1u);  // the value put back to 360
    EXPECT_NEAR(surveyPointParams().angle, 2 * std::numbers::pi, 1e-12);
    surveyInitPointCommand();
    // Both fields are changed before Cancel, so the old name and angle below show that neither
    // edit was taken.
    uiQueueAnswer(IDCANCEL, "type 1113 Q; type 1251 45");
    EXPECT_EQ(surveySwingDetailDialog(), 0);
    EXPECT_STREQ(surveyPointParams().pointName, "P1");
    EXPECT_EQ(surveyPointParams().angle, 0);
}

// The project's surfaces are 3 and 4 here, both active, so opening on them and pressing OK raises
// no question.
class DualSurfaceTest : public tSurveyDialogTest {
protected:
    void SetUp() override {
        tSurveyDialogTest::SetUp();
        for (const unsigned short surface : {3, 4})
            dbfSetSurfaceStatus(surface, 3, 0);
        coreSetJobDefaultInt("Terrain", "BaseSurf", 3);
        coreSetJobDefaultInt("Terrain", "WorkSurf", 4);
        surveyInitPointCommand();
        uiClearAnswers();
    }
    static std::string Pick(int combo, unsigned short surface) {
        return "select " + std::to_string(combo) + " " + dbfSurfaceName(surface);
    }
};

TEST_F(DualSurfaceTest, OpensOnTheProjectsSurfacesAndSavesTheChoice) {
    // Process surface first, then destination; the runner keeps them as baseSurface and
    // workSurface.
    DU shown(&Frame(), 3, 4);
    ASSERT_TRUE(shown.Create(&Frame()));
    EXPECT_EQ(static_cast<CComboBox*>(shown.GetDlgItem(DU::kProcess))->GetCurSel() + 1, 3);
    EXPECT_EQ(static_cast<CComboBox*>(shown.GetDlgItem(DU::kDestination))->GetCurSel() + 1, 4);
    EXPECT_STREQ(shown.HelpPage(), "Dual_Surface_Details_Dialog.htm");
    EXPECT_EQ(AskedToolTip(shown, DU::kProcess), "Surface on which the points to be processed are located");
    EXPECT_EQ(AskedToolTip(shown, DU::kDestination),
              "Surface to which the processed points should be written");
    shown.DestroyWindow();

    // Only the process surface is changed before Cancel; both the parameters and the saved key
    // must still hold 3.
    uiQueueAnswer(IDCANCEL, Pick(DU::kProcess, 1));
    EXPECT_EQ(surveyDualSurfaceDialog(), 0);
    EXPECT_EQ(surveyPointParams().baseSurface, 3);
    EXPECT_EQ(coreGetJobDefaultInt("Terrain", "BaseSurf", -1), 3);

    // Surface 4, the destination until now, becomes the process surface, so a mix-up of the two
    // combos or keys would show.
    uiQueueAnswer(IDOK, Pick(DU::kProcess, 4) + "; " + Pick(DU::kDestination, 1));
    ASSERT_EQ(surveyDualSurfaceDialog(), 1);
    EXPECT_EQ(surveyPointParams().baseSurface, 4);
    EXPECT_EQ(surveyPointParams().workSurface, 1);
    EXPECT_EQ(coreGetJobDefaultInt("Terrain", "BaseSurf", -1), 4);
    EXPECT_EQ(coreGetJobDefaultInt("Terrain", "WorkSurf", -1), 1);
}

TEST_F(DualSurfaceTest, AnInactiveProcessSurfaceIsAskedFirstAndRefusedKeepsItOpen) {
    dbfSetSurfaceStatus(7, 0, 0);
    dbfSetSurfaceStatus(8, 0, 0);
    // Both inactive: No to the process surface stays; the destination is not asked.
    uiQueueAnswer(IDOK, Pick(DU::kProcess, 7) + "; " + Pick(DU::kDestination, 8) + "; press 1; " +
                            Pick(DU::kProcess, 1) + "; " + Pick(DU::kDestination, 2));
    // Answers the question about surface 7 raised by "press 1". The dialog stays open, the
    // remaining steps pick surfaces 1 and 2, and the closing IDOK goes through without another
    // question.
    uiQueueAnswer(IDNO);
    ASSERT_EQ(surveyDualSurfaceDialog(), 1);
    // A question about the destination, surface 8, would have made this 2.
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages().at(0).find(dbfSurfaceName(7)), std::string::npos);
    EXPECT_EQ(surveyPointParams().baseSurface, 1);
    EXPECT_EQ(surveyPointParams().workSurface, 2);
}

}  // namespace
