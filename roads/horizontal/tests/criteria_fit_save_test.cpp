// The design criteria's proposals, the curve fit and the save question on
// the real PI sheet.

#include <cmath>
#include <filesystem>
#include <string>

#include "alignment_tools_fixture.h"
#include "core/defaults.h"
#include "core/ini_list.h"
#include "database/road/road_state.h"
#include "horizontal/curve_criteria.h"
#include "roads/horizontal_tools.h"
#include "shell/module_values.h"
#include "shell/super_rate.h"

// Drives three operations on a PI alignment: filling in radii and transitions from design
// criteria, fitting a curve's radius to a point, and asking whether edits are to be saved. Tests
// lay out an alignment from text rows, queue the answers to the boxes, call the operation and
// compare the sheet's cells, the computed rows, the messages or the design file. Sheet rows and
// columns count from 1 and the computed rows from 0, so NumberRC(2, 2) and Rows()[1].radius are
// the same value of P1. The criteria tests also change global design settings, which their fixture
// saves and restores.
class CriteriaUpdateTest : public AlignmentToolsTest {
protected:
    void SetUp() override {
        AlignmentToolsTest::SetUp();
        m_saved = horDesignSettings();
        m_speed = roadDesignSpeed();
    }
    void TearDown() override {
        horDesignSettings() = m_saved;
        roadDesignSpeed() = m_speed;
        AlignmentToolsTest::TearDown();
    }
    // The check on at 60 km/h with the horizontal criteria line.
    static void DesignOn(CHorAlignment& alignment, const char* criteria) {
        horDesignSettings().designOn = 1;
        roadDesignSpeed() = 60;
        alignment.SetCriteria(criteria, "");
    }

private:
    HorDesignSettings m_saved;
    int m_speed = 0;
};

// At 3 degrees the least radius of 120 would give an arc of only 6.3, so the length decides there;
// at 30 degrees the least radius is enough.
TEST_F(CriteriaUpdateTest, ACurveWithoutRadiusGetsTheLeastRadiusOrOneLongEnoughForItsLength) {
    struct Case {
        double deflection;
        double radius;
    } cases[] = {
        // The arc of 120 at 30 degrees is 62.8, past the least length 60.
        {30, 120},
        // Below 5 degrees the length becomes 60 + 5 x 10 = 110: 110 / 0.0523599 rounded up.
        {3, 2101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deflection);
        CHorAlignment* alignment = SheetOn(Turn(c.deflection));
        ASSERT_NE(alignment, nullptr);
        DesignOn(*alignment, "120,60,0,5,10");
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        alignment->UpdateCurvesFromCriteria(0.0);
        EXPECT_EQ(Dialogs(), 1);
        EXPECT_EQ(alignment->Sheet()->NumberRC(2, 2), c.radius);
        EXPECT_EQ(alignment->Rows()[1].radius, c.radius);
        // A curve given its radius is left alone.
        uiClearAnswers();
        alignment->UpdateCurvesFromCriteria(0.0);
        EXPECT_EQ(Dialogs(), 0);
        dbfKillCurrentClass();
    }
}

TEST_F(CriteriaUpdateTest, CurvesWithoutTransitionsGetTheLeastTheirRadiusNeeds) {
    // A radius to find at P1, a radius given at P2; neither has transitions.
    CHorAlignment* alignment = SheetOn("Start,0,0,0,1000,1000,0,0\nP1,0,0,0,1000,1500,1,0\n"
                                       "P2,300,0,0,1300,2019.6152423,2,0\nEnd,0,0,0,1300,2619.6152423,3,0\n");
    ASSERT_NE(alignment, nullptr);
    // 300 m at 60 km/h runs 6 % off over 3.7 m at 1 in 140, less the 2 %
    // crossfall's part: 20.72.
    DesignOn(*alignment, "300,60,0,5,10,0,0,1000,24");
    // DesignOn passed an empty second line, so both are set again here. With 140 and 6 from it,
    // 3.7 x 0.06 x 140 = 31.08, less 3.7 x 0.02 x 140 = 10.36 for the crossfall, gives the 20.72.
    alignment->SetCriteria("300,60,0,5,10,0,0,1000,24", "140,0,6");
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    alignment->UpdateCurvesFromCriteria(0.0);
    CSpreadFrame* sheet = alignment->Sheet();
    // Sheet rows 2 and 3 are P1 and P2, columns 3 and 4 the transitions in and out. P1 gets its
    // radius as well; P2 keeps its 300 and only gains transitions.
    for (const int r : {2, 3}) {
        SCOPED_TRACE(r);
        EXPECT_EQ(sheet->NumberRC(r, 2), 300);
        EXPECT_NEAR(sheet->NumberRC(r, 3), 20.72, 1e-3);
        EXPECT_NEAR(sheet->NumberRC(r, 4), 20.72, 1e-3);
    }
    // The curves were computed again with them.
    EXPECT_NEAR(alignment->Rows()[2].trIn, 20.72, 1e-9);
    // The chainages must have moved too, not just the cells: the end of the out transition lies
    // its own length past the end of the arc.
    EXPECT_NEAR(alignment->Rows()[2].etcChainage - alignment->Rows()[2].ecChainage, 20.72, 1e-3);
}

TEST_F(CriteriaUpdateTest, IgnoringOrCancellingShowsTheProposalsButAppliesNothing) {
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "always ignored");
        coreSetJobDefaultInt("RoadHDesign", "IgnoreZero", cancel ? 0 : 1);
        CHorAlignment* alignment = SheetOn(Turn(30));
        ASSERT_NE(alignment, nullptr);
        DesignOn(*alignment, "120,60,0,5,10");
        uiClearAnswers();
        // The round with IgnoreZero set answers OK, so only the setting can keep the proposal out
        // of the sheet; the other round leaves the setting off and cancels.
        uiQueueAnswer(cancel ? IDCANCEL : IDOK);
        alignment->UpdateCurvesFromCriteria(0.0);
        EXPECT_EQ(Dialogs(), 1);
        EXPECT_EQ(alignment->Sheet()->NumberRC(2, 2), 0);
        dbfKillCurrentClass();
    }
    coreSetJobDefaultInt("RoadHDesign", "IgnoreZero", 0);
}

TEST_F(CriteriaUpdateTest, WithTheCheckOffOnlyAStartChangeIsAskedAbout) {
    CHorAlignment* alignment = SheetOn(Turn(30));
    ASSERT_NE(alignment, nullptr);
    horDesignSettings().designOn = 0;
    uiClearAnswers();
    alignment->UpdateCurvesFromCriteria(0.0);
    EXPECT_EQ(Dialogs(), 0);
    uiQueueAnswer(IDOK);
    // The argument is the start's shift: 2.5 brings up one dialog even with the check off, while
    // the curve's missing radius is still left at 0.
    alignment->UpdateCurvesFromCriteria(2.5);
    EXPECT_EQ(Dialogs(), 1);
    EXPECT_EQ(alignment->Sheet()->NumberRC(2, 2), 0);
}

class CurveFitCommandTest : public AlignmentToolsTest {
protected:
    static double FittedRadius(const std::string& message) {
        // The search is case sensitive, so it passes over "radius" in the first line; 7 is the
        // length of the word with its space, and atof stops at the end of the number.
        return std::atof(message.substr(message.find("Radius ") + 7).c_str());
    }
};

// A curve of radius R passes R x (1 / cos 45 - 1) = 0.4142 R from the PI, so a distance of 5 needs
// 5 / 0.4142 = 12.07.
TEST_F(CurveFitCommandTest, TheFitThroughAPointFiveInsideANinetyDegreeBendGivesRadiusTwelve) {
    CHorAlignment* alignment = SheetOn(Turn(90));
    ASSERT_NE(alignment, nullptr);
    // On the bisector, 5 from the PI towards the centre.
    AddPoint("A", kTurnY + 5 * std::sin(0.75 * kToolsPi), kTurnX + 5 * std::cos(0.75 * kToolsPi));
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDYES);
    alignment->FitCurve();
    const std::vector<std::string> messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("Calculated radius for curve 1\nRadius 12.0", 0), 0u) << messages[0];
    // Settled to 0.01 on the distance: 0.024 of radius here.
    EXPECT_NEAR(FittedRadius(messages[0]), 5 / (std::sqrt(2.0) - 1), 0.025);
    EXPECT_NE(messages[0].find("Transition In   0.000\nTransition Out   0.000"), std::string::npos);
    EXPECT_NEAR(alignment->Sheet()->NumberRC(2, 2), 5 / (std::sqrt(2.0) - 1), 0.025);
    EXPECT_EQ(uiModalRecords().back().caption, "Alter Alignment with calculated values?");
}

TEST_F(CurveFitCommandTest, AHighwayCurveOfEightThousandMetresIsFoundAndNoAlterationLeavesTheSheet) {
    CHorAlignment* alignment = SheetOn(Turn(20));
    ASSERT_NE(alignment, nullptr);
    const double half = 10 * kToolsPi / 180;
    // With 10 degrees for half the bend this is 8000 x 0.015427 = 123.4, and the bisector points
    // at 90 + 10 = 100 degrees. So flat a bend turns a small error in distance into a large one in
    // radius.
    const double external = 8000 * (1 / std::cos(half) - 1);
    const double inward = kToolsPi / 2 + half;
    AddPoint("A", kTurnY + external * std::sin(inward), kTurnX + external * std::cos(inward));
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDNO);
    alignment->FitCurve();
    ASSERT_EQ(Messages().size(), 1u);
    const double radius = FittedRadius(Messages()[0]);
    // Within the settling of 0.01 on the distance, 0.65 m of radius here.
    EXPECT_NEAR(radius, 8000, 0.65);
    EXPECT_EQ(alignment->Sheet()->NumberRC(2, 2), 0);
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDYES);
    alignment->FitCurve();
    EXPECT_NEAR(alignment->Sheet()->NumberRC(2, 2), 8000, 0.65);
}

TEST_F(CurveFitCommandTest, RefusalsNameTheirReason) {
    struct Case {
        const char* name;
        std::string rows;
        const char* fit;
        const char* message;
    } cases[] = {
        {"two PIs", "Start,0,0,0,10,0,0,0\nEnd,0,0,0,10,500,1,0\n", "A,1,0,0", "You have NO horizontal alignment"},
        {"curve 2 of 1", Turn(30), "A,2,0,0", "Invalid curve number"},
        {"curve 0", Turn(30), "A,0,0,0", "Invalid curve number"},
        {"a point outside the bend", Turn(30), "OUT,1,0,0", "You have a data problem"},
    };
    // The centre lies on the side of larger y, so a point 20 less in y than the PI is outside the
    // bend, where no arc between the two legs can pass.
    AddPoint("OUT", kTurnY - 20, kTurnX);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CHorAlignment* alignment = SheetOn(c.rows);
        ASSERT_NE(alignment, nullptr);
        // The stored text fills in the fit dialog, point name first and then curve number, so a
        // plain OK submits the case.
        coreSetJobDefault("HorizCurve", "Fit", c.fit);
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        alignment->FitCurve();
        ASSERT_FALSE(Messages().empty());
        EXPECT_EQ(Messages().back(), c.message);
        EXPECT_EQ(alignment->Sheet()->NumberRC(2, 2), 0);
        dbfKillCurrentClass();
    }
    coreSetJobDefault("HorizCurve", "Fit", "");
}

TEST_F(CurveFitCommandTest, TheCommandFitsTheStoredAlignmentWithoutASheet) {
    WriteDesign(1, "[Vazuv]\nHorStartIndex=4\n[HorizontalAlignment]\n" + Turn(90));
    AddPoint("A", kTurnY + 5 * std::sin(0.75 * kToolsPi), kTurnX + 5 * std::cos(0.75 * kToolsPi));
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    roadHorizontalFitCurve();
    ASSERT_NE(horState().current, nullptr);
    EXPECT_EQ(horState().current->Sheet(), nullptr);
    ASSERT_EQ(Messages().size(), 1u);
    // Numbered from the start index; told, not asked.
    EXPECT_EQ(Messages()[0].rfind("Calculated radius for curve 5\nRadius 12.0", 0), 0u) << Messages()[0];
    EXPECT_EQ(uiModalRecords().back().caption, "Information");
}

// No answer is queued, since no box may appear. The busy flag is read too: a command that turns
// back early must not leave the road marked busy.
TEST_F(CurveFitCommandTest, UnderTheElementMethodTheCommandDoesNothing) {
    coreSetDefault("Vazuv", "Horizontal", "1");
    WriteDesign(1, "[Vazuv]\nHorStartIndex=0\n[HorizontalAlignment]\n" + Turn(90));
    AddPoint("A", kTurnY + 5 * std::sin(0.75 * kToolsPi), kTurnX + 5 * std::cos(0.75 * kToolsPi));
    uiClearAnswers();
    roadHorizontalFitCurve();
    coreSetDefault("Vazuv", "Horizontal", "0");
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_EQ(dbfRoadGetBusyFlag(), 0);
}

class SaveIfModifiedTest : public AlignmentToolsTest {
protected:
    std::vector<std::string> Rows(const char* section) {
        dbfResetDesFile();
        INI_LIST* file = dbfGetDesFile();
        return SectionRows(file, section);
    }
};

TEST_F(SaveIfModifiedTest, YesSavesBothSectionsAndNoLeavesTheFileButClearsTheMark) {
    for (const int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer == IDYES ? "saved" : "not saved");
        CHorAlignment* alignment = SheetOn(Turn(30, 150));
        ASSERT_NE(alignment, nullptr);
        CSpreadFrame* sheet = alignment->Sheet();
        uiClearAnswers();
        alignment->SaveIfModified(0);
        EXPECT_TRUE(uiModalRecords().empty()) << "nothing edited, nothing asked";
        sheet->NumberRC(2, 2, 175);
        sheet->Modified(1);
        uiQueueAnswer(answer);
        alignment->SaveIfModified(0);
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0], "Horizontal alignment has been modified!\nSave ?");
        EXPECT_EQ(uiModalRecords()[0].caption, "Data Changed");
        EXPECT_EQ(sheet->Modified(), 0);
        const std::vector<std::string> rows = Rows("HorizontalAlignment");
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[1].rfind(answer == IDYES ? "P1,175" : "P1,150", 0), 0u) << rows[1];
        // The elements section is written only by a save here, so it is empty exactly when the
        // answer was No.
        EXPECT_EQ(Rows("HorizontalElements").empty(), answer == IDNO);
        dbfKillCurrentClass();
    }
}

TEST_F(SaveIfModifiedTest, ADesignFileTheDiskRefusesKeepsTheEditsOfferedForSaving) {
    CHorAlignment* alignment = SheetOn(Turn(30, 150));
    ASSERT_NE(alignment, nullptr);
    CSpreadFrame* sheet = alignment->Sheet();
    char path[MAX_PATH] = {};
    dbfGetDesFile()->GetFileName(path);
    // A folder where the file was: the file can no longer be put in place.
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    sheet->NumberRC(2, 2, 175);
    sheet->Modified(1);
    // Coordination would be offered after a save that held.
    roadModules().horizontal.edited = 1;
    coreSetDefault("Vazuv", "WizardPrompt", "0");
    coreSetJobDefault("RoadOutput", "Road1", "0,1");
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDNO);
    alignment->SaveIfModified(1);
    std::filesystem::remove(path);
    coreSetDefault("Vazuv", "WizardPrompt", "1");
    // A failed save keeps the mark, so the edits still count as unsaved and can be offered again.
    EXPECT_NE(sheet->Modified(), 0);
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back().rfind("Unable to open ", 0), 0u) << Messages().back();
    for (const std::string& message : Messages())
        EXPECT_EQ(message.find("coordinate it now"), std::string::npos);
}

TEST_F(SaveIfModifiedTest, ASavedEditIsOfferedForCoordinationOnlyWhenAskedAndOutsideTheDesignSequence) {
    coreSetJobDefault("RoadOutput", "Road1", "0,1");
    // The road expert's switch makes no difference: no expert takes the
    // coordination up after the save.
    struct Case {
        int askCoordinate;
        // The wizard flag is -1 outside the design sequence; the row with 0 is a step within it,
        // where the save must not offer coordination even though it was asked for.
        int wizard;
        const char* expert;
        bool offered;
    } cases[] = {{1, -1, "0", true}, {0, -1, "0", false}, {1, 0, "0", false}, {1, -1, "1", true}, {0, -1, "1", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.askCoordinate << " " << c.wizard << " " << c.expert);
        coreSetDefault("Vazuv", "WizardPrompt", c.expert);
        CHorAlignment* alignment = SheetOn(Turn(30, 150));
        ASSERT_NE(alignment, nullptr);
        dbfRoadSetWizardFlag(c.wizard);
        alignment->Sheet()->NumberRC(2, 2, 160);
        uiClearAnswers();
        uiQueueAnswer(IDYES);
        uiQueueAnswer(IDNO);
        alignment->SaveIfModified(c.askCoordinate);
        // Reset before the assertions, because a failed ASSERT leaves the test at once and the
        // flag would stay set for the next one.
        dbfRoadSetWizardFlag(-1);
        const std::vector<std::string> messages = Messages();
        ASSERT_EQ(messages.size(), c.offered ? 2u : 1u);
        if (c.offered) {
            EXPECT_EQ(messages[1].rfind("You have entered a new horizontal alignment or edited\n", 0), 0u);
            EXPECT_EQ(uiModalRecords().back().caption, "Coordinate");
        }
    }
    coreSetDefault("Vazuv", "WizardPrompt", "1");
}

TEST_F(SaveIfModifiedTest, AStartMovedAlongTheFirstLegIsMeasuredAndShiftsTheDependentRows) {
    const std::string vertical = "[LeftVertAlignment]\n0.000,20.5,3\n100.000,20.5,3\n250.000,21,0\n";
    CHorAlignment* alignment = SheetOn(Turn(30, 150), vertical);
    ASSERT_NE(alignment, nullptr);
    CSpreadFrame* sheet = alignment->Sheet();
    EXPECT_EQ(alignment->StartPointShift(), 0.0);
    // 12.5 towards the second PI.
    sheet->NumberRC(1, 6, kTurnX - 500 + 12.5);
    EXPECT_NEAR(alignment->StartPointShift(), 12.5, 1e-9);
    const double endY = sheet->NumberRC(3, 5);
    // With the end moved by 1 as well, the change is no longer just a start slid along its leg, so
    // the shift is reported as 0; putting the cell back restores the 12.5 for the save.
    sheet->NumberRC(3, 5, endY + 1);
    EXPECT_EQ(alignment->StartPointShift(), 0.0) << "another PI moved too";
    sheet->NumberRC(3, 5, endY);
    sheet->Modified(1);
    uiClearAnswers();
    // The start change asked about (shift the points), then saved.
    uiQueueAnswer(IDOK, "press 1864");
    uiQueueAnswer(IDYES);
    alignment->SaveIfModified(0);
    const std::vector<std::string> rows = Rows("LeftVertAlignment");
    ASSERT_EQ(rows.size(), 3u);
    // The start keeps chainage 0, so the first row stays. The points after it now lie 12.5 nearer:
    // 100 - 12.5 = 87.5 and 250 - 12.5 = 237.5. The trailing comma appears only on the rows
    // written anew.
    EXPECT_EQ(rows[0], "0.000,20.5,3");
    EXPECT_EQ(rows[1], "87.500,20.5,3,");
    EXPECT_EQ(rows[2], "237.500,21,0,");
}

TEST_F(SaveIfModifiedTest, AStartChainageChangeMovesTheFirstRowsToTheNewStart) {
    const std::string vertical = "[LeftVertAlignment]\n1000.000,20.5,3\n1100.000,20.5,3\n"
                                 "[SuperElevation_Grade]\n1000.000,2,2,2,1\n1200.000,2,2,2,1\n";
    WriteDesign(1, "[Vazuv]\nHorStartIndex=0\n[HorizontalAlignment]\nStart,1000,0,0,1000,1000,0,0\n"
                   "P1,150,0,0,1000,1500,1,0\nEnd,0,0,0,1250,1933.0127,2,0\n" + vertical);
    CHorAlignment* alignment = roadHorizontalAlignment(1);
    ASSERT_NE(alignment, nullptr);
    // Here the start's chainage rises, 1000 + 10 = 1010, and only the first row of each section
    // moves with it; the rows at 1100 and 1200 keep their values.
    alignment->ShiftDependentSections(10, 1);
    // In the Start row, column 2 holds the start chainage where the other rows have a radius.
    EXPECT_EQ(alignment->Sheet()->NumberRC(1, 2), 1010);
    EXPECT_EQ(alignment->Rows()[0].radius, 1010);
    EXPECT_EQ(Rows("LeftVertAlignment"), (std::vector<std::string>{"1010.000,20.5,3,", "1100.000,20.5,3"}));
    EXPECT_EQ(Rows("SuperElevation_Grade"), (std::vector<std::string>{"1010.000,2,2,2,1,", "1200.000,2,2,2,1"}));
}
