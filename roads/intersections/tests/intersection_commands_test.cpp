// What every intersection command checks first: a terrain database, and an
// intersection for all but New and Load.

#include <gtest/gtest.h>

#include <string>

#include "database/road/road_state.h"
#include "intersection_fixture.h"
#include "roads/intersections.h"

// Runs the intersection commands one after another and judges them by what they leave behind: the
// module's flags and file name, the current intersection, the report window and the recorded
// message boxes and dialogs. Answers are queued before a command runs, and its boxes and dialogs
// take them in the order they open, so the order of the queued answers is part of each test.
// Clearing the answers between two steps empties the records too, so a later check counts only
// what was shown since.
class IntersectionCommands : public IntersectionTest {};

TEST_F(IntersectionCommands, WithoutAnIntersectionReviewIsToldAndSaveStaysSilent) {
    roadIntersectionReviewLayout();
    EXPECT_EQ(tMessageBoxTexts(), (std::vector<std::string>{"Error: No Intersection file Loaded"}));
    uiClearAnswers();
    roadIntersectionSave();
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(IntersectionCommands, WithoutATerrainNothingHappens) {
    dbfTerrainInit(0);
    roadIntersectionReviewLayout();
    // Load gets an answer it could use, so the intersection staying null comes from the closed
    // terrain and not from a cancelled dialog. The clearing below drops the unused answer before
    // Save runs.
    uiQueueAnswer(IDOK, IntPath("none.int"));
    roadIntersectionLoad();
    EXPECT_EQ(currentIntersection(), nullptr);
    uiClearAnswers();
    roadIntersectionSave();
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(IntersectionCommands, LoadMakesTheIntersectionAndLeavesTheRoadFree) {
    Write(IntPath("made.int"), "[RoadLayout]\nA\nB\nC\nD\n[LeftLayout]\n1\n2\n3\n[RightLayout]\n4\n5\n6\n");
    // An escape flag left set by an earlier command must not outlive the load.
    Module().escape = 1;
    uiQueueAnswer(IDOK, IntPath("made.int"));
    roadIntersectionLoad();
    ASSERT_NE(currentIntersection(), nullptr);
    EXPECT_EQ(Module().layoutValid, 1);
    EXPECT_EQ(Module().escape, 0);
    EXPECT_EQ(dbfRoadChangeOrExit(), 1);
}

TEST_F(IntersectionCommands, LoadWhileARoadFunctionRunsIsRefused) {
    dbfRoadSetBusyFlag(1);
    roadIntersectionLoad();
    // Cleared before the checks, so a failing check cannot leave the road busy for the teardown.
    dbfRoadSetBusyFlag(0);
    EXPECT_EQ(currentIntersection(), nullptr);
    EXPECT_EQ(tMessageBoxTexts(),
              (std::vector<std::string>{"Error: A previous function is still in progress"}));
}

TEST_F(IntersectionCommands, LoadOverAChangedIntersectionOffersItsChangesFirst) {
    MadeIntersection();
    Module().dataChanged = 1;
    // No goes to the question about saving, Cancel to the file dialog after it. Refusing to save
    // already drops the changed flag, even though no file is then loaded.
    uiQueueAnswer(IDNO);
    uiQueueAnswer(IDCANCEL);
    roadIntersectionLoad();
    ASSERT_EQ(uiModalRecords().size(), 2u);
    EXPECT_EQ(uiModalRecords()[0].text, "Save changes to intersection");
    EXPECT_EQ(uiModalRecords()[1].kind, "FileDialog");
    EXPECT_EQ(uiModalRecords()[1].caption, "Intersection file to load");
    EXPECT_EQ(Module().dataChanged, 0);
}

TEST_F(IntersectionCommands, NewAsksForTheLayoutThenTheCurvesAndIsValidWhenBothEndWithOk) {
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK);
    roadIntersectionNew();
    ASSERT_NE(currentIntersection(), nullptr);
    EXPECT_EQ(Module().layoutValid, 1);
    EXPECT_EQ(Module().dataChanged, 1);
    EXPECT_EQ(Module().fileName, "untitled");
    ASSERT_EQ(uiModalRecords().size(), 2u);
    EXPECT_EQ(uiModalRecords()[0].kind, "Dialog");
    EXPECT_EQ(uiModalRecords()[1].kind, "Dialog");
    // Differing captions show that two separate dialogs ran, not the same one twice.
    EXPECT_NE(uiModalRecords()[0].caption, uiModalRecords()[1].caption);
}

TEST_F(IntersectionCommands, ANewIntersectionWithItsCurvesCancelledIsIgnoredWithoutAMessage) {
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDCANCEL);
    roadIntersectionNew();
    ASSERT_NE(currentIntersection(), nullptr);
    // The intersection exists but its layout is not valid. The commands below therefore pass the
    // check for an intersection and stop at the flag, with no box and no listing.
    EXPECT_EQ(Module().layoutValid, 0);
    uiClearAnswers();
    roadIntersectionSave();
    roadIntersectionReviewLayout();
    roadIntersectionEditLayout();
    roadIntersectionEditCurves();
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_TRUE(tReportWindowLines(*m_report).empty());
}

TEST_F(IntersectionCommands, NewOffersTheChangesOfTheIntersectionItReplaces) {
    MadeIntersection();
    Module().fileName = IntPath("replaced.int");
    Module().dataChanged = 1;
    // Yes saves under the name set above, so no file dialog takes an answer and Cancel reaches the
    // layout dialog.
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDCANCEL);
    roadIntersectionNew();
    // A find from position 0 that returns 0 means the file begins with this heading.
    EXPECT_EQ(Contents(IntPath("replaced.int")).rfind("[RoadLayout]\n", 0), 0u);
    ASSERT_NE(currentIntersection(), nullptr);
    // The old intersection is replaced before the layout dialog ends, so cancelling leaves an
    // empty new one, unnamed and unchanged.
    EXPECT_STREQ(currentIntersection()->layout[kIntersectionPoint].name, "");
    EXPECT_EQ(Module().fileName, "untitled");
    EXPECT_EQ(Module().dataChanged, 0);
}

TEST_F(IntersectionCommands, TheEditsRunTheirDialogOnAValidLayoutOnly) {
    MadeIntersection();
    Module().calculated = 1;
    uiQueueAnswer(IDOK);
    roadIntersectionEditCurves();
    // Ending the curves dialog with OK makes the earlier calculation stale, so the flag falls
    // while the data counts as changed.
    EXPECT_EQ(Module().calculated, 0);
    EXPECT_EQ(Module().dataChanged, 1);
    uiQueueAnswer(IDCANCEL);
    roadIntersectionEditLayout();
    ASSERT_EQ(uiModalRecords().size(), 2u);
    EXPECT_EQ(uiModalRecords()[1].kind, "Dialog");

    Module().layoutValid = 0;
    uiClearAnswers();
    roadIntersectionEditLayout();
    roadIntersectionEditCurves();
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(IntersectionCommands, TheEditsWithoutAnIntersectionAreTold) {
    roadIntersectionEditLayout();
    roadIntersectionEditCurves();
    EXPECT_EQ(tMessageBoxTexts(), (std::vector<std::string>{"Error: No Intersection file Loaded",
                                                            "Error: No Intersection file Loaded"}));
}
