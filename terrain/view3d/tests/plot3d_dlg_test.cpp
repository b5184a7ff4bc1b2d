// "3D Plot Settings" through its runner: the stored settings shown, angles
// typed as D.MMSS, what OK stores and writes, the surface list only for the
// Lines model, and the questions that keep the dialog open.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <numbers>

#include "asked_tool_tip.h"
#include "database/points/database_utilities.h"
#include "database/points/surfaces.h"
#include "plot3d_fixture.h"
#include "view3d_dialog_runners.h"
#include "plot3d_dlg.h"

namespace {

using D = C3DPlotDlg;

// What the dialog showed when OK was pressed.
class WatchedPlot3DDlg : public C3DPlotDlg {
public:
    using C3DPlotDlg::C3DPlotDlg;
    // Takes the snapshot before the base class handles OK, because that call may ask questions,
    // clear the contour box or close the dialog. A later press overwrites the texts, tips and
    // surface flag of an earlier one.
    void OnOK() override {
        for (int id :
             {D::kHorizontalAngle, D::kVerticalAngle, D::kExaggeration, D::kSkip, D::kSheetSize, D::kLayer}) {
            std::string text;
            GetDlgItem(id)->GetWindowText(text);
            m_texts[id] = text;
        }
        m_surfaceEnabled = GetDlgItem(D::kSurface)->IsWindowEnabled() != FALSE;
        for (int id : {D::kLines, D::kHorizontalPen, D::kBasePen, D::kNorthPen, D::kContours})
            m_tips[id] = AskedToolTip(*this, id);
        ++m_oks;
        C3DPlotDlg::OnOK();
    }
    std::map<int, std::string> m_texts, m_tips;
    bool m_surfaceEnabled = false;
    // Counts refused presses as well, so 2 means the first OK left the dialog open.
    int m_oks = 0;
};

class Plot3DDialog : public Plot3DTest {
protected:
    // The base set-up has to run first, as it makes the frame and initialises the terrain API. The
    // arguments after the angles are exaggeration 3, skip 1, hidden lines on, contours off and
    // surface 1.
    void SetUp() override {
        Plot3DTest::SetUp();
        Settings(kPlot3DTopo, 225, 45, 3, 1, 1, 0, 1, "7,8,9,10,11,12");
    }
};

TEST_F(Plot3DDialog, OkStoresTheTypedSettingsAndWritesTheThreeKeys) {
    // The layer must exist before the dialog opens, so that the script can select it by name.
    m_cad->gsAddLayer("PLOT");
    terrain3DPlotSheetSize() = 0;
    uiClearAnswers();
    // Angles go in as degrees, minutes and seconds: 123.3000 is 123 degrees 30 minutes, or 123.5,
    // and 30.1500 is 30.25.
    uiQueueAnswer(IDOK,
                  "click 10202; type 10204 123.3000; type 10205 30.1500; type 10206 4.5; type 10207 3; "
                  "select 10208 2; uncheck 10211; select 10210 PLOT");
    ASSERT_EQ(terrain3DPlotDialog(), 1);
    const Plot3DFamily& s = terrainFamilies().plot3D;
    EXPECT_EQ(s.plotType, kPlot3DHorizontal);
    EXPECT_NEAR(s.horizontalAngle, 123.5 * std::numbers::pi / 180, 1e-12);  // 123 degrees 30 minutes
    EXPECT_NEAR(s.verticalAngle, 30.25 * std::numbers::pi / 180, 1e-12);
    EXPECT_EQ(s.exaggeration, 4.5);
    EXPECT_EQ(s.skipLines, 3);
    EXPECT_EQ(s.hiddenLines, 0);
    EXPECT_EQ(terrain3DPlotSheetSize(), 2);
    EXPECT_EQ(Stored("3DPlot", "View"), "3,123.500,30.250,4.500,3,1,0,0");
    EXPECT_EQ(Stored("3DPlot", "Pens"), "7,8,9,10,11,12");
    EXPECT_EQ(Stored("3DPlot", "Layer"), "PLOT");
}

TEST_F(Plot3DDialog, TheStoredSettingsAreShownAndTheSurfaceServesOnlyTheLinesModel) {
    // The sheet size is not among the stored View fields, so it is set directly in the program's
    // own variable.
    terrain3DPlotSheetSize() = 4;
    // The empty script leaves the Topo model from SetUp, where the surface list is disabled; the
    // click changes to the Lines model and enables it.
    for (const char* script : {"", "click 10199"}) {
        SCOPED_TRACE(script);
        WatchedPlot3DDlg dialog(&m_plotFrame);
        uiClearAnswers();
        // This answer is used up by the runner's own dialog. The watched dialog is opened directly
        // with DoModal, so its OK is queued only after the runner has returned.
        uiQueueAnswer(IDCANCEL);
        terrain3DPlotDialog();
        uiQueueAnswer(IDOK, script);
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_texts[D::kHorizontalAngle], "225.0000");
        EXPECT_EQ(dialog.m_texts[D::kVerticalAngle], "45.0000");
        EXPECT_EQ(dialog.m_texts[D::kExaggeration], "3.000");
        EXPECT_EQ(dialog.m_texts[D::kSkip], "1");
        EXPECT_EQ(dialog.m_texts[D::kSheetSize], "4");
        EXPECT_EQ(dialog.m_texts[D::kLayer], "0") << "the first layer of the CAD window";
        EXPECT_EQ(dialog.m_surfaceEnabled, std::string(script) == "click 10199");
        EXPECT_EQ(dialog.m_tips[D::kLines], "Generate model based on lines of a surface");
        EXPECT_EQ(dialog.m_tips[D::kHorizontalPen], "Pen colour for horizontal grid lines");
        EXPECT_EQ(dialog.m_tips[D::kBasePen], "Pen colour for vertical grid lines");
        EXPECT_EQ(dialog.m_tips[D::kNorthPen], "Pen colour for the north arrow");
        EXPECT_EQ(dialog.m_tips[D::kContours], "Show generated contours");
    }
}

TEST_F(Plot3DDialog, ASurfaceTheUserWillNotActivateKeepsTheDialogOpen) {
    dbfSetSurfaceStatus(7, 0, 0);
    uiClearAnswers();
    // Three answers are used in turn: OK on the dialog, No to the activation question, then Cancel
    // for the dialog that is still open, which makes the runner return 0.
    uiQueueAnswer(IDOK, std::string("click 10199; select 10209 ") + dbfSurfaceName(7));
    uiQueueAnswer(IDNO);  // not activated
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(terrain3DPlotDialog(), 0);
    EXPECT_EQ(MessageBoxesCaptioned("Activate").size(), 1u);
    // This is the string SetUp stored. The script had already changed the model, so a write would
    // have altered the first field.
    EXPECT_EQ(Stored("3DPlot", "View"), "1,225.000,45.000,3.000,1,1,1,0") << "not written";
}

TEST_F(Plot3DDialog, AMissingContourFileIsAskedAboutAndTheContoursGoOff) {
    // The model decides which file is looked for: a grid model asks about the grid's contours, the
    // Lines model about those of the chosen surface, here 1 from SetUp. Yes closes the dialog at
    // once, while No returns to it and takes a second OK.
    const struct {
        const char* model;
        int answer;
        const char* question;
        int oks;  // presses of OK until the dialog closed
    } cases[] = {
        {"click 10200", IDYES, "DTM Grid contour file does not exist. ", 1},
        {"click 10200", IDNO, "DTM Grid contour file does not exist. ", 2},
        {"click 10199", IDYES, "Contour file for surface 1 does not exist. ", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        WatchedPlot3DDlg dialog(&m_plotFrame);
        uiClearAnswers();
        uiQueueAnswer(IDCANCEL);
        terrain3DPlotDialog();
        uiQueueAnswer(IDOK, std::string(c.model) + "; check 10212");
        uiQueueAnswer(c.answer);
        if (c.answer == IDNO)
            uiQueueAnswer(IDOK);  // OK again, the box now clear
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_oks, c.oks);
        // One question is expected even after two presses, since No cleared the box and the second
        // OK has nothing left to ask.
        const std::vector<ModalRecord> asked = MessageBoxesCaptioned("Confirm");
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].text,
                  std::string(c.question) + "Do you want to continue without plotting contours?");
        // Contours end up off after Yes too, although the box was checked when OK was pressed.
        EXPECT_EQ(terrainFamilies().plot3D.contours, 0);
        EXPECT_EQ(Stored("3DPlot", "View").back(), '0');
    }
}

TEST_F(Plot3DDialog, AnExistingContourFileKeepsTheContours) {
    char path[MAX_PATH] = {};
    dbfFileName(path, "0.cnt", 2, 0);
    // The text is no real contour record, so the dialog's check rests on the file being there and
    // not on its contents. The temporary stream closes the file at the end of this statement,
    // before the dialog looks for it.
    std::ofstream(path) << "contours";
    uiClearAnswers();
    // SetUp's Topo model makes 0.cnt the file that counts. No answer is queued for a question, as
    // none should come.
    uiQueueAnswer(IDOK, "check 10212");
    ASSERT_EQ(terrain3DPlotDialog(), 1);
    EXPECT_TRUE(MessageBoxesCaptioned("Confirm").empty());
    EXPECT_EQ(terrainFamilies().plot3D.contours, 1);
}

}  // namespace
