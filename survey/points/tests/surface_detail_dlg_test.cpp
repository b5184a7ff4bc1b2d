// "Surface Details" through its runner with queued answers: it opens on the
// project's [Terrain] BaseSurf and WorkSurf under the caller's caption and
// labels, OK hands back both surfaces and saves them for the next surface
// command, a search distance below 100 is used as 100, a refused surface keeps
// the dialog open on its combo, and the help page and tool tips follow the
// caption.

#include <string>

#include "asked_tool_tip.h"
#include "core/defaults.h"
#include "database/points/surfaces.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "platform/ui/win_app.h"
#include "survey/entry/point_command.h"
#include "survey/entry/point_command_params.h"
#include "survey/points/surface_detail_dlg.h"
#include "survey/points/surface_dialog_runners.h"
#include "survey_dialog_fixture.h"

namespace {

using SD = CSurfaceDetailDlg;

// Every test starts with 4 and 5 as the project's surfaces and a fresh point command. The tests
// reach the dialog in two ways: through the runner with queued answers, to see what comes back and
// is saved, or built directly, to look at the controls while it is open.
class SurfaceDetailTest : public tSurveyDialogTest {
protected:
    void SetUp() override {
        tSurveyDialogTest::SetUp();
        // An inactive surface makes OK ask whether to activate it, as surface 7 does further down.
        // These three are made active so that a test using them meets no question it has queued no
        // answer for.
        for (const unsigned short surface : {3, 4, 5})
            dbfSetSurfaceStatus(surface, 3, 0);
        // 4 and 5 differ from the runner's fallback of 1 and 2, so a test can tell a key that was
        // read from one that was missed.
        coreSetJobDefaultInt("Terrain", "BaseSurf", 4);
        coreSetJobDefaultInt("Terrain", "WorkSurf", 5);
        surveyInitPointCommand();
        // Written after the command start, as the distance loop does too, so that nothing the
        // start puts in these fields can replace them.
        Title("Surface Change Details", "Current Surface", "Destination Surface");
        uiClearAnswers();
    }
    // The runner takes no caption or labels as arguments; it finds them in the shared parameters.
    // The buffers are fixed, so a longer text is cut to fit and still ends in a null.
    static void Title(const char* title, const char* from, const char* to) {
        SurveyPointParams& params = surveyPointParams();
        std::snprintf(params.dialogTitle, sizeof params.dialogTitle, "%s", title);
        std::snprintf(params.fromLabel, sizeof params.fromLabel, "%s", from);
        std::snprintf(params.toLabel, sizeof params.toLabel, "%s", to);
    }
    // One step for the answer queue, which chooses by the surface's name and not by its number.
    // Several steps go into one answer joined by "; ".
    static std::string Pick(int combo, unsigned short surface) {
        return "select " + std::to_string(combo) + " " + dbfSurfaceName(surface);
    }
    // -1 stands for a missing key, so it cannot be mistaken for a stored surface.
    static int Saved(const char* key) { return coreGetJobDefaultInt("Terrain", key, -1); }
    // The list begins with surface 1 at index 0, so index 3 is surface 4.
    static int ComboSurface(CWnd& dialog, int id) {
        return static_cast<CComboBox*>(dialog.GetDlgItem(id))->GetCurSel() + 1;
    }
    static std::string Text(CWnd& dialog, int id) {
        std::string text;
        dialog.GetDlgItemText(id, text);
        return text;
    }
    // The fields run caption, from label, to label, from surface, to surface, distance. The
    // surfaces repeat the project's 4 and 5, because a dialog built directly gets them from its
    // caller.
    static SD::Values Given(const char* title) { return {title, "From", "To", 4, 5, 100}; }
};

TEST_F(SurfaceDetailTest, OpensOnTheCallersCaptionAndLabelsAndTheProjectsSurfaces) {
    const SurveyPointParams& params = surveyPointParams();
    // The last argument says whether the search distance is asked; it is false here and true for
    // the second dialog below.
    SD shown(&Frame(), {params.dialogTitle, params.fromLabel, params.toLabel, 4, 5, 100}, false);
    ASSERT_TRUE(shown.Create(&Frame()));
    std::string caption;
    shown.GetWindowText(caption);
    EXPECT_EQ(caption, "Surface Change Details");
    EXPECT_EQ(Text(shown, SD::kFromLabel), "Current Surface");
    EXPECT_EQ(Text(shown, SD::kToLabel), "Destination Surface");
    EXPECT_EQ(ComboSurface(shown, SD::kFrom), 4);
    EXPECT_EQ(ComboSurface(shown, SD::kTo), 5);
    // The distance is filled in, with three decimals, even though its box is disabled.
    EXPECT_EQ(Text(shown, SD::kDistance), "100.000");
    // The surface change asks no distance.
    EXPECT_FALSE(shown.GetDlgItem(SD::kDistance)->IsWindowEnabled());
    EXPECT_FALSE(shown.GetDlgItem(SD::kDistanceLabel)->IsWindowEnabled());
    shown.DestroyWindow();

    SD asking(&Frame(), Given("Height Interpolation Details"), true);
    ASSERT_TRUE(asking.Create(&Frame()));
    EXPECT_TRUE(asking.GetDlgItem(SD::kDistance)->IsWindowEnabled());
    EXPECT_TRUE(asking.GetDlgItem(SD::kDistanceLabel)->IsWindowEnabled());
    asking.DestroyWindow();
}

TEST_F(SurfaceDetailTest, TheRunnerStartsFromTheProjectsSurfacesOrOneAndTwo) {
    // Cancel keeps what the runner read and saves nothing.
    surveyPointParams().baseSurface = 9;
    // The 9 set above is neither the stored 4 nor the picked 1. Getting 4 back shows both that the
    // runner read the key again and that Cancel dropped the pick.
    uiQueueAnswer(IDCANCEL, Pick(SD::kFrom, 1));
    EXPECT_EQ(surveySurfaceDetailDialog(false), 0);
    EXPECT_EQ(surveyPointParams().baseSurface, 4);
    EXPECT_EQ(surveyPointParams().workSurface, 5);
    EXPECT_EQ(Saved("BaseSurf"), 4);
    // A project without the keys starts from surfaces 1 and 2.
    coreDeleteJobItem("Terrain", "BaseSurf");
    coreDeleteJobItem("Terrain", "WorkSurf");
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(surveySurfaceDetailDialog(false), 0);
    EXPECT_EQ(surveyPointParams().baseSurface, 1);
    EXPECT_EQ(surveyPointParams().workSurface, 2);
}

TEST_F(SurfaceDetailTest, OkHandsBackBothSurfacesAndSavesThemForTheNextCommand) {
    uiQueueAnswer(IDOK, Pick(SD::kFrom, 2) + "; " + Pick(SD::kTo, 3));
    ASSERT_EQ(surveySurfaceDetailDialog(false), 1);
    EXPECT_EQ(surveyPointParams().baseSurface, 2);
    EXPECT_EQ(surveyPointParams().workSurface, 3);
    EXPECT_EQ(Saved("BaseSurf"), 2);
    EXPECT_EQ(Saved("WorkSurf"), 3);
    // The next one opens where this one ended.
    surveyInitPointCommand();
    // No steps are queued, so OK returns whatever the dialog opened on. Had the first OK saved
    // nothing, this would give 4 and 5 again.
    uiQueueAnswer(IDOK);
    ASSERT_EQ(surveySurfaceDetailDialog(false), 1);
    EXPECT_EQ(surveyPointParams().baseSurface, 2);
    EXPECT_EQ(surveyPointParams().workSurface, 3);
}

TEST_F(SurfaceDetailTest, ASearchDistanceBelowAHundredIsUsedAsAHundred) {
    struct Case {
        const char* typed;
        bool asked;
        double taken;
    };
    const Case cases[] = {
        {"20", true, 100},
        {"0", true, 100},
        {"99.999", true, 100},
        {"100", true, 100},
        {"250.5", true, 250.5},
        {"10000", true, 10000},
        // Not asked, the distance stays as the command start left it.
        {"250.5", false, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.asked ? " asked" : " not asked"));
        // A new command start each round keeps one round's distance out of the next: the last case
        // expects 100 straight after a round that took 10000.
        surveyInitPointCommand();
        Title("Height Interpolation Details", "Model Surface", "Point Surface");
        // With the distance not asked its box is disabled, so nothing is typed; the 250.5 of that
        // case only labels the trace.
        uiQueueAnswer(IDOK, c.asked ? std::string("type 1250 ") + c.typed : std::string());
        ASSERT_EQ(surveySurfaceDetailDialog(c.asked), 1);
        EXPECT_DOUBLE_EQ(surveyPointParams().searchDistance, c.taken);
    }
}

TEST_F(SurfaceDetailTest, ARefusedSurfaceKeepsTheDialogOpenOnItsCombo) {
    // Surface 7 inactive and not activated: the from combo is asked first,
    // then the to combo; each refusal stays in the dialog with nothing saved.
    dbfSetSurfaceStatus(7, 0, 0);
    struct Case {
        int combo;
        int otherCombo;
    };
    // In both rounds the other combo holds an active surface, 5 and then 4, so the one message
    // counted below can only be about surface 7.
    for (const Case c : {Case{SD::kFrom, SD::kTo}, Case{SD::kTo, SD::kFrom}}) {
        SCOPED_TRACE(c.combo);
        uiClearAnswers();
        SD shown(&Frame(), Given("Surface Change Details"), false);
        ASSERT_TRUE(shown.Create(&Frame()));
        shown.ShowWindow(SW_SHOW);
        auto* refused = static_cast<CComboBox*>(shown.GetDlgItem(c.combo));
        // Index 6 is surface 7, as the list starts at surface 1.
        refused->SetCurSel(7 - 1);
        // The focus starts on the other combo, so finding it on the refused one afterwards proves
        // that OnOK moved it there.
        shown.GetDlgItem(c.otherCombo)->SetFocus();
        PeekAndPump();
        uiQueueAnswer(IDNO);  // "Activate"
        // Called directly and not through the runner, so that the window can still be examined
        // after the refusal.
        shown.OnOK();
        PeekAndPump();
        EXPECT_EQ(Messages().size(), 1u);
        ASSERT_NE(CWnd::GetFocus(), nullptr);
        EXPECT_EQ(CWnd::GetFocus()->m_hWnd, refused->m_hWnd);
        EXPECT_TRUE(shown.IsWindowVisible());
        EXPECT_EQ(Saved("BaseSurf"), 4);
        EXPECT_EQ(Saved("WorkSurf"), 5);
        shown.DestroyWindow();
    }
    // Activated, it is taken.
    uiClearAnswers();
    // The answers are used in order: the first works the dialog, and its OK raises the question
    // that the second one answers.
    uiQueueAnswer(IDOK, Pick(SD::kTo, 7));
    uiQueueAnswer(IDYES);
    ASSERT_EQ(surveySurfaceDetailDialog(false), 1);
    EXPECT_EQ(surveyPointParams().workSurface, 7);
    EXPECT_EQ(Saved("WorkSurf"), 7);
}

TEST_F(SurfaceDetailTest, TheHelpPageAndToolTipsFollowTheCaption) {
    struct Case {
        const char* title;
        const char* page;
        const char* fromTip;
        const char* toTip;
    };
    // The last row has a caption the dialog does not know; it gets the same page and tips as
    // "Surface Change Details".
    const Case cases[] = {
        {"Height Interpolation Details", "Height_Interpolation_Details.htm",
         "Surface on which the terrain model to interpolate from has been created",
         "Surface on which the points whose elevations should be set are located"},
        {"Height Difference Details", "Height_Difference_Details_Dialog.htm",
         "Surface on which the points for which height differences are to be calculated are located",
         "Surface on which the points to be used for the difference calculation are located"},
        {"Surface Change Details", "Surface_Change_Details_Dialog.htm",
         "Surface on which the points are currently located",
         "Surface to which the processed points should be transferred"},
        {"Anything Else", "Surface_Change_Details_Dialog.htm",
         "Surface on which the points are currently located",
         "Surface to which the processed points should be transferred"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        SD shown(&Frame(), Given(c.title), true);
        ASSERT_TRUE(shown.Create(&Frame()));
        EXPECT_STREQ(shown.HelpPage(), c.page);
        EXPECT_EQ(AskedToolTip(shown, SD::kFrom), c.fromTip);
        EXPECT_EQ(AskedToolTip(shown, SD::kTo), c.toTip);
        // The distance tip is the same under every caption, unlike the two surface tips.
        EXPECT_EQ(AskedToolTip(shown, SD::kDistance),
                  "Radius in which lines and points will contribute to the calculation");
        shown.DestroyWindow();
    }
}

}  // namespace
