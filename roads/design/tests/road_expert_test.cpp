// The design sequence on a real road: the single steps refusing a missing
// prerequisite by opening the sequence up to them, the sequence marking
// steps done or stopping at an editor, resuming once the editor's window
// has gone, and ending at a failing step.

#include <string>
#include <vector>

#include "road_expert_fixture.h"
#include "roads/alignment_services.h"
#include "shell/road_data_tests.h"
#include "vertical/vertical_alignment.h"

namespace {

// The step the Road Expert dialog was opened to end before, as its OK wrote
// it: the last step ticked to do, plus one.
int EndChosen(const std::string& toDo) {
    const std::size_t last = toDo.rfind('1');
    return last == std::string::npos ? 0 : static_cast<int>(last / 2) + 1;
}

}  // namespace

TEST_F(RoadExpertTest, GeneratingLevelsOnARoadWithoutChainagesOpensTheSequenceUpToTheLevels) {
    StoredRoad();
    uiQueueAnswer(IDOK);  // Road Expert as it opens
    roadVerticalGenerateLevels();
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords()[0].caption, "Road Expert");
    EXPECT_TRUE(m_main.ShownBefore("The following must be done before you Generate Vertical Levels.", 0));
    // Opened to end after the levels: every step before not done is ticked,
    // the levels too, nothing after them.
    EXPECT_EQ(ToDo(), "1,1,1,1,1,0,0,0");
    // The sequence then starts with the alignment, whose sheet it waits for.
    ASSERT_NE(HorizontalSheet(), nullptr);
    EXPECT_EQ(dbfRoadGetWizardFlag(), 0);
    EXPECT_TRUE(m_main.Shown("Edit the Horizontal Alignment - Close Window to continue"));
    EXPECT_EQ(roadExpertState().lastStep, 4);
}

TEST_F(RoadExpertTest, WithTheExpertNotInterruptingTheLevelsAreGeneratedDirectly) {
    StoredRoad();
    coreSetDefaultInt("Vazuv", "WizardPrompt", 0);
    uiQueueAnswer(IDCANCEL);  // whatever the generation asks first
    roadVerticalGenerateLevels();
    for (const std::string& caption : Captions())
        EXPECT_NE(caption, "Road Expert");
    EXPECT_TRUE(m_main.Shown("Generate Vertical levels."));
    EXPECT_FALSE(m_main.Shown("The following must be done before you Generate Vertical Levels."));
    EXPECT_EQ(HorizontalSheet(), nullptr);
}

// Each menu step with a prerequisite missing (no chainages, nothing done)
// opens the Road Expert to end with it, telling what must come first.
TEST_F(RoadExpertTest, EachSingleStepMissingAPrerequisiteOpensTheSequenceUpToIt) {
    struct Case {
        const char* name;
        void (*command)();
        int end;
        const char* message;  // null: none
    };
    const Case cases[] = {
        {"coordinate", roadHorizontalCoordinate, 2, nullptr},
        {"extract", [] { roadCrossSectionExtract(); }, 3,
         "The following must be done before you Extract ground cross sections."},
        {"edit vertical", roadVerticalEditAlignment, 4,
         "The following must be done before you Enter/Edit the Vertical levels."},
        {"vertical levels", roadVerticalGenerateLevels, 5,
         "The following must be done before you Generate Vertical Levels."},
        {"edit super", roadEdgeEditSuper, 6, "The following must be done before you Enter/Edit the Edge levels."},
        {"edge levels", roadEdgeGenerateLevels, 7, "The following must be done before you generate Edge levels."},
        {"apply template", roadAreaVolApplyTemplate, 8, "The following must be done before you Apply the template."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoredRoad();
        Flags(nullptr, nullptr);
        m_main.prompts.clear();
        uiQueueAnswer(IDOK);
        c.command();
        ASSERT_FALSE(uiModalRecords().empty());
        EXPECT_EQ(uiModalRecords()[0].caption, "Road Expert");
        EXPECT_EQ(EndChosen(ToDo()), c.end) << ToDo();
        if (c.message) {
            EXPECT_TRUE(m_main.ShownBefore(c.message, 0));
        }
        EXPECT_EQ(roadExpertState().lastStep, c.end - 1);
        // The sequence stopped at the alignment's sheet.
        EXPECT_NE(HorizontalSheet(), nullptr);
        dbfRoadSetWizardFlag(-1);
        tCloseEditorUnsaved();
    }
}

TEST_F(RoadExpertTest, CancellingTheRoadExpertRunsNothing) {
    StoredRoad();
    Flags("1,1,1,1,1,1,1,1", "1,1,1,1,1,1,1,1");
    uiQueueAnswer(IDCANCEL);
    RoadAutomaticDesign();
    ASSERT_EQ(Captions(), std::vector<std::string>{"Road Expert"});
    EXPECT_EQ(ToDo(), "1,1,1,1,1,1,1,1");
    EXPECT_EQ(HorizontalSheet(), nullptr);
    EXPECT_FALSE(roadChainagesExist());
}

TEST_F(RoadExpertTest, StepsWithoutEditingAreMarkedDoneWithoutOpeningTheirEditors) {
    StoredRoad();
    // The alignment: done, every later step to do again.
    Flags("1,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0");
    EXPECT_EQ(RoadExpert::Run(0, 1, 0, 0), 1);
    EXPECT_EQ(ToDo(), "0,1,1,1,1,1,1,1");
    EXPECT_EQ(HorizontalSheet(), nullptr);
    EXPECT_TRUE(uiModalRecords().empty());
    // The sequence ran to its end: it waits as at the start.
    EXPECT_EQ(dbfRoadGetWizardFlag(), 0);

    // The vertical alignment on a list of zeros: zeros up to it, ones after.
    Flags("0,0,0,1,0,0,0,0", "0,0,0,0,0,0,0,0");
    dbfRoadSetWizardFlag(-1);
    EXPECT_EQ(RoadExpert::Run(0, 4, 0, 0), 4);
    EXPECT_EQ(ToDo(), "0,0,0,0,1,1,1,1");
    EXPECT_EQ(verticalState().current, nullptr);
    EXPECT_EQ(dbfRoadGetWizardFlag(), 0);
}

TEST_F(RoadExpertTest, EditingTheAlignmentStopsTheSequenceWhichGoesOnOnceItsSheetHasGone) {
    StoredRoad();
    Flags("1,1,0,0,0,0,0,0", "1,0,0,0,0,0,0,0");
    EXPECT_EQ(RoadExpert::Run(0, 2, 0, 0), 0);
    CSpreadFrame* sheet = HorizontalSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(dbfRoadGetWizardFlag(), 0);
    EXPECT_EQ(roadState().prompt, "Edit the Horizontal Alignment - Close Window to continue");
    EXPECT_FALSE(roadChainagesExist());

    // Closed: the message comes after the window has gone, once, and the
    // sequence goes on with the coordination (no dialog: not to be edited).
    m_main.watched = sheet->GetSafeHwnd();
    uiQueueAnswer(IDYES);  // the road's file made anew
    SendMessage(sheet->GetSafeHwnd(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(m_main.resumes.empty()) << "not inside the close";
    PumpMessages();
    PumpMessages();
    EXPECT_EQ(m_main.resumes, std::vector<int>{1});
    EXPECT_TRUE(m_main.editorGone);
    EXPECT_TRUE(roadChainagesExist());
    EXPECT_EQ(ToDo(), "1,0,1,1,1,1,1,1");
    EXPECT_TRUE(m_main.Shown("Coordinate Horizontal Alignment."));
    EXPECT_EQ(roadState().prompt, "");
    EXPECT_EQ(dbfRoadGetWizardFlag(), 0);
}

TEST_F(RoadExpertTest, ARoadExpertLeftWithTheAlignmentAloneRunsItAlone) {
    StoredRoad();
    // Every later step unticked under Do Next.
    uiQueueAnswer(IDOK, "uncheck 1607; uncheck 1608; uncheck 1609; uncheck 1610; uncheck 1611; uncheck 1612; "
                        "uncheck 1613");
    RoadAutomaticDesign();
    ASSERT_EQ(Captions(), std::vector<std::string>{"Road Expert"});
    EXPECT_EQ(ToDo(), "1,0,0,0,0,0,0,0");
    EXPECT_EQ(roadExpertState().lastStep, 0);
    // The alignment, whose design sections are missing, is edited.
    ASSERT_NE(HorizontalSheet(), nullptr);
    EXPECT_EQ(dbfRoadGetWizardFlag(), 0);
    EXPECT_FALSE(roadChainagesExist());
}

TEST_F(RoadExpertTest, EditingTheVerticalAlignmentStopsTheSequenceUntilItsSheetHasGone) {
    StoredRoad();
    uiQueueAnswer(IDYES);  // the road's file made anew
    ASSERT_EQ(roadHorizontalCoordinateStep(0), 1);
    Flags("0,0,0,1,1,0,0,0", "0,0,0,1,0,0,0,0");
    uiClearAnswers();
    EXPECT_EQ(RoadExpert::Run(0, 5, 0, 0), 3);
    CVerticalAlignment* alignment = verticalState().current;
    ASSERT_NE(alignment, nullptr);
    ASSERT_NE(alignment->Sheet(), nullptr);
    EXPECT_EQ(dbfRoadGetWizardFlag(), 3);
    EXPECT_EQ(roadState().prompt, "Edit the Vertical Alignment - Close Window to continue");

    // Closed unedited: the step done, and the sequence goes on with the
    // levels of the alignment's default ends, to the run's end.
    m_main.watched = alignment->Sheet()->GetSafeHwnd();
    SendMessage(alignment->Sheet()->GetSafeHwnd(), WM_CLOSE, 0, 0);
    PumpMessages();
    PumpMessages();
    EXPECT_EQ(m_main.resumes, std::vector<int>{4});
    EXPECT_TRUE(m_main.editorGone);
    EXPECT_TRUE(m_main.Shown("Generate Vertical levels."));
    EXPECT_EQ(ToDo(), "0,0,0,0,0,1,1,1");
    EXPECT_TRUE(roadVerticalLevelsExist());
    EXPECT_EQ(dbfRoadGetWizardFlag(), 0);
}

TEST_F(RoadExpertTest, AFailingStepEndsTheRunWithItsStepLeftToDo) {
    // No alignment: the coordination fails, the extraction after it never runs.
    WriteDesign(1, "[Vazuv]\nHorStartIndex=0\n");
    Flags("0,1,1,0,0,0,0,0", "0,0,0,0,0,0,0,0");
    dbfRoadSetWizardFlag(-1);
    EXPECT_EQ(RoadExpert::Run(0, 3, 0, 0), 1);
    EXPECT_EQ(tMessageBoxTexts(),
              std::vector<std::string>{"Error: Cannot coordinate alignment - No Horizontal Alignment specified"});
    EXPECT_EQ(ToDo(), "0,1,1,0,0,0,0,0");
    EXPECT_EQ(coreGetJobDefaultInt("Vazuv", "Display", -1), -1) << "the extraction was reached";
    EXPECT_EQ(dbfRoadGetWizardFlag(), -1);
}

TEST_F(RoadExpertTest, TheExtractionAloneGivesItsOwnResultEachTime) {
    StoredRoad();
    uiQueueAnswer(IDYES);  // the road's file made anew
    ASSERT_EQ(roadHorizontalCoordinateStep(0), 1);
    tGroundPlane();
    dbfSetRoadDefault("Vazuv", "Range", "0.000,200.000");
    coreSetJobDefault("Section", "Offsets", "20.000,20.000");
    coreSetJobDefaultInt("Terrain", "StoreSurf", 3);
    Flags("0,0,1,1,1,1,1,1", nullptr);
    uiClearAnswers();
    uiQueueAnswer(IDOK);  // the extraction's settings, shown when run alone
    EXPECT_NE(roadCrossSectionExtract(), 0);
    EXPECT_EQ(coreGetJobDefaultInt("Vazuv", "Display", -1), 1);
    EXPECT_TRUE(roadGroundExtracted());
    EXPECT_EQ(ToDo(), "0,0,0,1,1,1,1,1");

    // Without chainages the extraction fails: 0, not the last run's result.
    coreSetDefaultInt("Vazuv", "WizardPrompt", 0);
    StoredRoad();
    ASSERT_TRUE(dbfRoadOpen());
    for (const CHGBASE& r : IndexRecords())
        dbfDelChainage(r.chainage);
    dbfRoadClose();
    uiClearAnswers();
    uiQueueAnswer(IDOK);  // told there is nothing to extract along
    EXPECT_EQ(roadCrossSectionExtract(), 0);
    EXPECT_EQ(tMessageBoxTexts(),
              std::vector<std::string>{"Error: Cannot extract cross sections - No Horizontal Alignment specified"});
}

class RoadExpertWithoutTerrainTest : public HorAlignmentTest {};

TEST_F(RoadExpertWithoutTerrainTest, TheWordsDoNothingWithoutATerrain) {
    WriteDesign(1, std::string("[HorizontalAlignment]\n") + kExpertRoad);
    for (void (*word)() : {roadHorizontalEditAlignment, roadHorizontalCoordinate, roadVerticalEditAlignment,
                           roadVerticalGenerateLevels, roadEdgeEditSuper, roadEdgeGenerateLevels,
                           roadAreaVolApplyTemplate, RoadAutomaticDesign}) {
        word();
        EXPECT_EQ(roadCrossSectionExtract(), 0);
    }
    EXPECT_TRUE(uiModalRecords().empty()) << uiModalRecords().front().caption;
    EXPECT_EQ(horState().current, nullptr);
    char list[64] = "";
    coreGetJobDefault("Vazuv", "AutoList", "none", list, sizeof list);
    EXPECT_STREQ(list, "none");
    EXPECT_EQ(dbfRoadIsOpen(), 0) << "the road was started";
}
