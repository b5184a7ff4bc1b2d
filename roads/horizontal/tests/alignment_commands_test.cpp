#include <string>
#include <vector>

#include "database/road/road_records.h"
#include "database/road/road_state.h"
#include "database/road/section_file.h"
#include "hor_alignment_fixture.h"
#include "horizontal/alignment_commands.h"
#include "roads/road_alignment_review.h"
#include "roads/road_coordination.h"
#include "roads/road_expert.h"

namespace {

constexpr const char* kCommandRoad =
    "[HorizontalAlignment]\nS,0,0,0,10,20,0,0\nP,100,0,0,30,140,1,0\nE,0,0,0,150,160,2,0\n";

// The coordination details every 10 m with their report's destinations,
// then Yes to the questions after.
void QueueCoordination() {
    uiQueueAnswer(IDOK, "type 1080 10; type 1081 10");
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDYES);
}

// Every chainage record of the current road, lowest first.
std::vector<CHGBASE> RoadChainages() {
    std::vector<CHGBASE> records;
    if (!dbfRoadOpen())
        return records;
    double chainage = kFirstChainage;
    for (unsigned at = dbfFindChainage(chainage, 1); at != 0; at = dbfNextChainage(chainage, 1)) {
        CHGBASE record{};
        dbfGrabChg(at, &record);
        records.push_back(record);
    }
    dbfRoadClose();
    return records;
}

// The menu's edit of the current road, its sheet open.
void OpenFromTheMenu(CHorAlignment*& edited) {
    dbfRoadSetWizardFlag(0);
    roadHorizontalEditAlignment();
    edited = horState().current;
    ASSERT_NE(edited, nullptr);
    ASSERT_NE(edited->Sheet(), nullptr);
}

// The sheet's changes told to the alignment, the answers so far dropped.
void ChangesTold(CHorAlignment* edited) {
    edited->Sheet()->Modified(1);
    CHorAlignment::SheetEditHook();
    uiClearAnswers();
}

std::string LastMessage() {
    return uiModalRecords().empty() ? std::string() : uiModalRecords().back().text;
}

}  // namespace

using AlignmentCommandsTest = HorAlignmentTerrainTest;

TEST_F(AlignmentCommandsTest, ADirectCommandReusesTheCurrentAlignmentWithOrWithoutItsSheet) {
    WriteDesign(1, kCommandRoad);
    dbfRoadSetWizardFlag(5);
    ASSERT_EQ(roadHorizontalCommandOpens(), 1);
    CHorAlignment* direct = roadHorizontalCommandAlignment(HorCommandForm::Direct);
    ASSERT_NE(direct, nullptr);
    EXPECT_EQ(direct->Sheet(), nullptr);
    EXPECT_EQ(dbfRoadGetWizardFlag(), -1);
    EXPECT_EQ(roadHorizontalCommandAlignment(HorCommandForm::Direct), direct);

    // A design sequence step leaves the sequence's flag.
    dbfKillCurrentClass();
    dbfRoadSetWizardFlag(0);
    CHorAlignment* graphical = roadHorizontalCommandAlignment(HorCommandForm::Graphical, true);
    ASSERT_NE(graphical, nullptr);
    ASSERT_NE(graphical->Sheet(), nullptr);
    EXPECT_EQ(dbfRoadGetWizardFlag(), 0);
    dbfRoadSetWizardFlag(-1);
    EXPECT_EQ(roadHorizontalCommandAlignment(HorCommandForm::Direct), graphical);
    EXPECT_EQ(roadHorizontalCanEdit(), 1);
}

TEST_F(AlignmentCommandsTest, AGraphicalCommandReplacesAnAlignmentWithoutASheetAndKeepsOneWithIt) {
    WriteDesign(1, kCommandRoad);
    ASSERT_NE(roadHorizontalCommandAlignment(HorCommandForm::Direct), nullptr);
    EXPECT_EQ(roadHorizontalCanEdit(), 0);
    CHorAlignment* graphical = roadHorizontalCommandAlignment(HorCommandForm::Graphical);
    ASSERT_NE(graphical, nullptr);
    EXPECT_EQ(horState().current, graphical);
    ASSERT_NE(graphical->Sheet(), nullptr);
    EXPECT_EQ(graphical->Sheet()->TextRC(2, 1), "P");
    EXPECT_EQ(roadHorizontalCanEdit(), 1);
    EXPECT_EQ(roadHorizontalCommandAlignment(HorCommandForm::Graphical), graphical);
    EXPECT_EQ(roadHorizontalCommandAlignment(HorCommandForm::Query), graphical);
    EXPECT_EQ(horState().temporary, 0);
}

TEST_F(AlignmentCommandsTest, AQueryMakesAnAlignmentOfItsOwnWithoutASheet) {
    WriteDesign(1, kCommandRoad);
    CHorAlignment* query = roadHorizontalCommandAlignment(HorCommandForm::Query);
    ASSERT_NE(query, nullptr);
    EXPECT_EQ(query->Sheet(), nullptr);
    EXPECT_EQ(horState().temporary, 1);
    // The query's alignment ends with it.
    EXPECT_EQ(dbfRoadChangeOrExit(), 1);
    EXPECT_EQ(horState().current, nullptr);
    EXPECT_EQ(horState().temporary, 0);
}

TEST_F(AlignmentCommandsTest, ABusyRoadFunctionRefusesEveryFormThatWouldMakeOrReplace) {
    WriteDesign(1, kCommandRoad);
    dbfRoadSetBusyFlag(1);
    for (HorCommandForm form : {HorCommandForm::Direct, HorCommandForm::Graphical, HorCommandForm::Query}) {
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        EXPECT_EQ(roadHorizontalCommandAlignment(form), nullptr);
        EXPECT_EQ(LastMessage(), "A previous function is still in progress");
        EXPECT_EQ(horState().current, nullptr);
    }
    dbfRoadSetBusyFlag(0);
    CHorAlignment* direct = roadHorizontalCommandAlignment(HorCommandForm::Direct);
    ASSERT_NE(direct, nullptr);
    dbfRoadSetBusyFlag(1);
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    EXPECT_EQ(roadHorizontalCommandAlignment(HorCommandForm::Graphical), nullptr);
    EXPECT_EQ(horState().current, direct);
    EXPECT_EQ(direct->Sheet(), nullptr);
    dbfRoadSetBusyFlag(0);
}

TEST_F(AlignmentCommandsTest, TheEditStepOpensTheSheetOnceAndBringsItBack) {
    WriteDesign(1, kCommandRoad);
    roadHorizontalEditStep(0);
    EXPECT_EQ(horState().current, nullptr);

    horState().operation = kHorReview;
    roadHorizontalEditStep(1);
    CHorAlignment* edited = horState().current;
    ASSERT_NE(edited, nullptr);
    ASSERT_NE(edited->Sheet(), nullptr);
    EXPECT_EQ(horState().operation, kHorEditAlignment);

    edited->Sheet()->ShowWindow(SW_MINIMIZE);
    ASSERT_TRUE(edited->Sheet()->IsIconic());
    roadHorizontalEditStep(1);
    EXPECT_EQ(horState().current, edited);
    EXPECT_FALSE(edited->Sheet()->IsIconic());
}

// Edited from the menu with the program's settings as they come (the road
// expert on, no design sequence run since the start) and saved as the sheet
// closes: the road's chainages are stale until it is coordinated again, and
// the save offers that.
TEST_F(AlignmentCommandsTest, AnEditFromTheMenuSavedAsTheSheetClosesIsOfferedForCoordination) {
    WriteDesign(1, kCommandRoad);
    CHorAlignment* edited = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenFromTheMenu(edited));
    edited->Sheet()->NumberRC(2, 2, 80);
    ChangesTold(edited);
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDNO);
    CHorAlignment::SheetCloseHook();
    ASSERT_EQ(uiModalRecords().size(), 2u);
    EXPECT_EQ(uiModalRecords()[0].caption, "Data Changed");
    EXPECT_EQ(uiModalRecords()[1].caption, "Coordinate");
    EXPECT_EQ(uiModalRecords()[1].text.rfind("You have entered a new horizontal alignment or edited\n", 0), 0u);
}

// The project closed with the edited sheet still open: its close stops the
// CAD window's work (its abort flag) before the alignment goes, and the
// coordination the save offers then is asked for by the user, not stopped
// by it. It coordinates the whole road, as the menu's coordination does.
TEST_F(AlignmentCommandsTest, AnEditCoordinatedAsTheProjectClosesCoordinatesTheWholeRoad) {
    coreSetJobDefault("HorizCurve", "Coord", "0,20,3,3,50,1,10,0");
    WriteDesign(1, "[HorizontalAlignment]\nS,0,0,0,1000,1000,0,0\nP,60,0,0,1000,1500,1,0\n"
                   "E,0,0,0,1433.0127019,1750,2,0\n");
    QueueCoordination();
    roadHorizontalCoordinateStep(1);
    ASSERT_FALSE(RoadChainages().empty());
    CHorAlignment* edited = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenFromTheMenu(edited));
    // Transitions of 30 m either side of a curve of 80 m.
    edited->Sheet()->NumberRC(2, 2, 80);
    edited->Sheet()->NumberRC(2, 3, 30);
    edited->Sheet()->NumberRC(2, 4, 30);
    ChangesTold(edited);
    uiQueueAnswer(IDYES);  // saved
    uiQueueAnswer(IDYES);  // coordinated
    QueueCoordination();   // the road's layers written over
    m_cad->SetAbortFlag(true);
    ASSERT_EQ(dbfRoadChangeOrExit(), 1);
    EXPECT_TRUE(m_cad->GetAbortFlag()) << "the close's own stop is the close's";
    m_cad->SetAbortFlag(false);
    EXPECT_EQ(horState().current, nullptr);
    const std::vector<CHGBASE> closing = RoadChainages();

    // The saved alignment coordinated from the menu (the design file holds
    // the sheet's coordinates to the micrometre).
    uiClearAnswers();
    QueueCoordination();
    roadHorizontalCoordinateStep(1);
    const std::vector<CHGBASE> menu = RoadChainages();
    ASSERT_EQ(closing.size(), menu.size());
    int keys = 0;
    for (std::size_t i = 0; i < menu.size(); ++i) {
        SCOPED_TRACE(menu[i].chainage);
        EXPECT_EQ(closing[i].chainage, menu[i].chainage);
        EXPECT_EQ(closing[i].labelKind, menu[i].labelKind);
        EXPECT_NEAR(closing[i].y, menu[i].y, 1e-6);
        EXPECT_NEAR(closing[i].x, menu[i].x, 1e-6);
        keys += closing[i].labelKind != 0 ? 1 : 0;
    }
    EXPECT_EQ(keys, 4) << "the transitions' and the curve's ends";
}

TEST_F(AlignmentCommandsTest, WithoutATerrainACommandDoesNothing) {
    uiQueueAnswer(IDNO);
    dbfTerrainInit(0);
    ASSERT_FALSE(dbfTerrainIsOpen());
    EXPECT_EQ(roadHorizontalCommandOpens(), 0);
    roadHorizontalEditStep(1);
    EXPECT_EQ(horState().current, nullptr);
}
