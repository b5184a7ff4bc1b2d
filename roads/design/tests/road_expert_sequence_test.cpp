// The design sequence where it meets the road's state: the template the
// superelevation and edge steps need, an editor's sheet already up when the
// sequence reaches its step, and the closing editor's message coming twice.

#include <string>
#include <vector>

#include "road_expert_fixture.h"
#include "database/points/database_app.h"
#include "shell/road_data_tests.h"
#include "vertical/vertical_alignment.h"
#include "vertical/vertical_commands.h"

namespace {

// The alignment coordinated, so the road has chainages.
void CoordinatedExpertRoad() {
    uiQueueAnswer(IDYES);  // the road's file made anew
    ASSERT_EQ(roadHorizontalCoordinateStep(0), 1);
    uiClearAnswers();
}

}  // namespace

// Without a template named, the superelevation and edge steps offer the
// template paths; cancelled, the run stops there with the step left to do.
TEST_F(RoadExpertTest, WithoutATemplateTheSuperelevationAndEdgeStepsStopWhenThePathsAreCancelled) {
    for (const int step : {5, 6}) {
        SCOPED_TRACE(step);
        StoredRoad();
        CoordinatedExpertRoad();
        ASSERT_FALSE(roadTemplateChosen());
        const std::string list = step == 5 ? "0,0,0,0,0,1,0,0" : "0,0,0,0,0,0,1,0";
        Flags(list.c_str(), "0,0,0,0,0,0,0,0");
        dbfRoadSetWizardFlag(-1);
        m_main.prompts.clear();
        uiQueueAnswer(IDCANCEL);  // the template paths
        EXPECT_EQ(RoadExpert::Run(0, step + 1, 0, step), step);
        ASSERT_EQ(Captions().size(), 1u);
        EXPECT_EQ(Captions()[0], "Road Template Paths");
        EXPECT_TRUE(m_main.ShownBefore("No Template has been specified.", 0));
        EXPECT_EQ(ToDo(), list);
        EXPECT_EQ(dbfRoadGetWizardFlag(), -1) << "the run did not reach its end";
        EXPECT_FALSE(m_main.Shown("Generate edge levels."));
        uiClearAnswers();
    }
}

// The vertical alignment's sheet already up when the sequence comes to it:
// it is not opened again and the sequence goes on with the levels.
TEST_F(RoadExpertTest, TheVerticalSheetAlreadyUpIsPassedOverByTheSequence) {
    StoredRoad();
    CoordinatedExpertRoad();
    dbfRoadSetWizardFlag(-1);
    roadVerticalEditStep(1);
    CVerticalAlignment* alignment = verticalState().current;
    ASSERT_NE(alignment, nullptr);
    ASSERT_NE(alignment->Sheet(), nullptr);
    ASSERT_EQ(dbfGetSpreadType(), 'v');
    Flags("0,0,0,1,1,0,0,0", "0,0,0,1,0,0,0,0");
    m_main.prompts.clear();
    uiClearAnswers();
    uiQueueAnswer(IDYES);  // the sheet's alignment saved for the levels
    EXPECT_EQ(RoadExpert::Run(0, 5, 0, 3), 5);
    EXPECT_EQ(verticalState().current, alignment);
    EXPECT_FALSE(m_main.Shown("Edit the Vertical Alignment - Close Window to continue"));
    EXPECT_TRUE(m_main.Shown("Generate Vertical levels."));
    EXPECT_TRUE(roadVerticalLevelsExist());
    // The sheet's alignment saved counts as its edit done, then the levels.
    EXPECT_EQ(tMessageBoxTexts().back(), "Data changed: Save vertical alignment");
    EXPECT_EQ(ToDo(), "0,0,0,0,0,1,1,1");
    EXPECT_EQ(dbfRoadGetWizardFlag(), 0);
}

// The alignment's message coming again after the sequence went on runs
// nothing a second time.
TEST_F(RoadExpertTest, TheAlignmentsMessageComingAgainRunsNothingMore) {
    StoredRoad();
    Flags("1,1,0,0,0,0,0,0", "1,0,0,0,0,0,0,0");
    EXPECT_EQ(RoadExpert::Run(0, 2, 0, 0), 0);
    CSpreadFrame* sheet = HorizontalSheet();
    ASSERT_NE(sheet, nullptr);
    m_main.watched = sheet->GetSafeHwnd();
    uiQueueAnswer(IDYES);  // the road's file made anew
    SendMessage(sheet->GetSafeHwnd(), WM_CLOSE, 0, 0);
    PumpMessages();
    PumpMessages();
    ASSERT_EQ(m_main.resumes, std::vector<int>{1});
    ASSERT_EQ(ToDo(), "1,0,1,1,1,1,1,1");
    const std::size_t modals = uiModalRecords().size();
    m_main.prompts.clear();

    PostMessage(m_main.GetSafeHwnd(), 6052, 1, 0);
    PumpMessages();
    EXPECT_EQ(m_main.resumes, (std::vector<int>{1, 1}));
    EXPECT_FALSE(m_main.Shown("Coordinate Horizontal Alignment."));
    EXPECT_EQ(uiModalRecords().size(), modals);
    EXPECT_EQ(ToDo(), "1,0,1,1,1,1,1,1");
    EXPECT_EQ(roadExpertState().lastStep, 1);
    EXPECT_EQ(dbfRoadGetWizardFlag(), 0);
    EXPECT_EQ(HorizontalSheet(), nullptr);
}

// The template step asked to regenerate the skew sections' edge levels runs
// the edge command inside the sequence: the expert then holds that inner
// run's last step, so a later resume ends where the inner run would.
TEST_F(RoadExpertTest, TheEdgeCommandRunInsideTheTemplateStepLeavesItsOwnLastStep) {
    StoredRoad();
    CoordinatedExpertRoad();
    dbfRoadSetSkewFlags(1, 0);
    Flags("0,0,0,0,0,0,0,1", "0,0,0,0,0,0,0,0");
    dbfRoadSetWizardFlag(-1);
    m_main.prompts.clear();
    uiQueueAnswer(IDYES);     // regenerate the edge levels
    uiQueueAnswer(IDCANCEL);  // the Road Expert the edge command opens, its levels missing
    // The road has no template to apply: the step fails after the inner run.
    EXPECT_EQ(RoadExpert::Run(0, 8, 0, 7), 7);
    const std::vector<std::string> captions = Captions();
    ASSERT_GE(captions.size(), 2u);
    EXPECT_EQ(captions[0], "Generate Edge Levels");
    EXPECT_EQ(captions[1], "Road Expert");
    EXPECT_TRUE(m_main.ShownBefore("The following must be done before you generate Edge levels.", 1));
    EXPECT_EQ(roadExpertState().lastStep, 6);
    EXPECT_EQ(dbfRoadGetWizardFlag(), -1);
}
