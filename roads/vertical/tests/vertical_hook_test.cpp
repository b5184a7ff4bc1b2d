// Editing the vertical alignment in the road window's long section: the
// graphical commands' modes, clicks inserting, editing, deleting and
// moving VPIs in the active side's sheet, measuring and the snapping keys.

#include <gtest/gtest.h>

#include "vertical/vertical_commands.h"
#include "vertical_hook_fixture.h"

// Each case opens the road afresh, clicks once in insert mode and compares the whole sheet, so a
// row put in the wrong place or a neighbour changed by mistake both show. The 80 m curve at 200
// covers 160 to 240, which is why a click at 210 is refused while one at 300 goes in as the third
// row.
TEST_F(VerticalHookTest, InsertPutsTheVpiInTheRowItsChainageFallsIn) {
    struct Case {
        const char* name;
        double chainage;
        double level;
        std::vector<std::string> rows;
        std::vector<std::string> boxes;
    };
    // Doubles as the marker of a refused insert: the loop expects the changed flag only where a
    // case's rows differ from these.
    const std::vector<std::string> kept{"20.000,100.000,0.000", "200.000,110.000,80.000", "400.000,104.000,0.000"};
    const Case cases[] = {
        {"between two VPIs",
         300,
         106,
         {"20.000,100.000,0.000", "200.000,110.000,80.000", "300.000,106.000,60.000", "400.000,104.000,0.000"},
         {}},
        {"before the first",
         10,
         99,
         {"10.000,99.000,60.000", "20.000,100.000,0.000", "200.000,110.000,80.000", "400.000,104.000,0.000"},
         {}},
        // The last element ends at 350: a VPI beyond it goes there.
        {"beyond the last element",
         380,
         105,
         {"20.000,100.000,0.000", "200.000,110.000,80.000", "350.000,105.000,60.000", "400.000,104.000,0.000"},
         {}},
        {"on a curve", 210, 109, kept, {"Error: Alignment point falls on curve 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(roadVerticalGraphicalInsert);
        // The command itself selects insert mode, so the click that follows needs no key first.
        EXPECT_EQ(verticalState().mode, 2);
        // The dialog's curve length typed, then OK.
        uiQueueAnswer(IDOK, "type 1239 60");
        // The click runs the modal dialog before it returns, so its answer has to be queued
        // beforehand.
        Click(c.chainage, c.level);
        EXPECT_EQ(Rows(), c.rows);
        std::vector<std::string> boxes = Boxes();
        EXPECT_EQ(boxes, c.boxes);
        if (c.rows != kept) {
            EXPECT_TRUE(verticalChanged());
        }
        uiClearAnswers();
    }
}

TEST_F(VerticalHookTest, ACancelledInsertLeavesTheSheet) {
    Open(roadVerticalGraphicalInsert);
    const std::vector<std::string> before = Rows();
    uiQueueAnswer(IDCANCEL);
    Click(300, 106);
    EXPECT_EQ(Rows(), before);
}

// A pick needs only to be near a VPI: the click at 203, 109 takes the one at 200, 110. The
// dialog's two typed fields land in the level and the curve value of that row, and the chainage
// stays at 200 rather than taking the click's 203.
TEST_F(VerticalHookTest, EditWritesTheDialogsValuesIntoThePickedRow) {
    Open(roadVerticalGraphicalEdit);
    EXPECT_EQ(verticalState().mode, 0);
    uiQueueAnswer(IDOK, "type 1303 111.5; type 1239 90");
    Click(203, 109);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"20.000,100.000,0.000", "200.000,111.500,90.000",
                                                "400.000,104.000,0.000"}));
    // The dialog was given the VPI's grades and K.
    EXPECT_NEAR(verticalState().backGrade, 10.0 / 180.0 * 100.0, 1e-9);
    // Both grades belong to the level before the edit: (104 - 110) / 200 is -3 %, whereas the
    // typed 111.5 would give -3.75 %. They show what the dialog was opened with, not what it left
    // behind.
    EXPECT_NEAR(verticalState().frontGrade, -3.0, 1e-9);
    // Sheet rows count from 1, so the middle of three VPIs is row 2.
    EXPECT_EQ(verticalState().selectedRow, 2);
}

// Every question is first answered with No, so that all three cases pick from the same five rows;
// only then is one VPI really deleted. The number in the question counts from 0 at the first VPI:
// the one at 300 is in row 4 but is called 3.
TEST_F(VerticalHookTest, DeleteAsksByThePointsPlaceAndDeletesOnYes) {
    const std::string five = "0.000,100.000,0.000\n100.000,102.000,20.000\n200.000,101.000,20.000\n"
                             "300.000,104.000,20.000\n400.000,103.000,0.000\n";
    struct Case {
        double chainage;
        double level;
        const char* question;
    };
    const Case cases[] = {
        {2, 100, "Delete: Delete the First Vertical PI"},
        {398, 103, "Delete: Delete the Last Vertical PI"},
        {301, 104, "Delete: Delete Vertical PI 3"},
    };
    Open(roadVerticalGraphicalDelete, five);
    EXPECT_EQ(verticalState().mode, 1);
    const std::vector<std::string> before = Rows();
    for (const Case& c : cases) {
        uiQueueAnswer(IDNO);
        Click(c.chainage, c.level);
        EXPECT_EQ(Boxes(), std::vector<std::string>{c.question});
        EXPECT_EQ(Rows(), before);
        // Clears the recorded boxes as well as the answers, so the next pass sees its own question
        // alone.
        uiClearAnswers();
    }
    uiQueueAnswer(IDYES);
    Click(301, 104);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"0.000,100.000,0.000", "100.000,102.000,20.000",
                                                "200.000,101.000,20.000", "400.000,103.000,0.000"}));
}

// The first click picks the VPI up, cursor moves only update the status bar, and the second click
// writes the row. Only chainage and level change; the curve length of 80 is carried over.
TEST_F(VerticalHookTest, AMovedVpiFollowsTheCursorAndGoesIntoItsRowOnTheDrop) {
    Open(roadVerticalGraphicalMove);
    EXPECT_EQ(verticalState().mode, 8);
    Click(199, 110.5);
    EXPECT_EQ(verticalState().moving, 1);
    EXPECT_EQ(verticalState().selectedRow, 2);
    MoveTo(230, 112);
    MoveTo(220, 113);
    // Nothing is written while it moves.
    EXPECT_EQ(Rows()[1], "200.000,110.000,80.000");
    // Worked out for the last cursor position, 220, 113: the grade back to 20, 100 is 13 / 200 =
    // 6.5 %, the grade on to 400, 104 is -9 / 180 = -5 %, and K is 80 / 11.5 = 6.957. PI1 is the
    // VPI in row 2, counted from 0.
    char status[128];
    std::snprintf(status, sizeof status, "PI1 B.Grade: %.3f%% F.Grade: %.3f%%   K=%.3f", 13.0 / 200 * 100,
                  -9.0 / 180 * 100, 80.0 / (6.5 + 5.0));
    EXPECT_EQ(Status(), status);
    Click(220, 113);
    EXPECT_EQ(verticalState().moving, 0);
    // The mode outlasts the drop, so another VPI can be picked without running the command again.
    EXPECT_EQ(verticalState().mode, 8);
    EXPECT_EQ(Rows()[1], "220.000,113.000,80.000");
    EXPECT_TRUE(verticalChanged());
}

TEST_F(VerticalHookTest, ADropOntoOrPastANeighbourIsRefusedAndTheVpiStays) {
    struct Case {
        double pickChainage, pickLevel, dropChainage;
    };
    // The VPIs stand at 20, 200 and 400: a drop at or past a neighbour would
    // write the rows out of chainage order.
    const Case cases[] = {
        {200, 110, 420},  // the middle one past the last
        {200, 110, 400},  // onto the last
        {200, 110, 10},   // before the first
        {20, 100, 250},   // the first past the middle one
        {400, 104, 200},  // the last onto the middle one
    };
    const std::vector<std::string> stored = {"20.000,100.000,0.000", "200.000,110.000,80.000",
                                             "400.000,104.000,0.000"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pickChainage);
        SCOPED_TRACE(c.dropChainage);
        // Opened again for each case, so no case depends on what the one before it left in the
        // sheet.
        Open(roadVerticalGraphicalMove);
        Click(c.pickChainage, c.pickLevel);
        ASSERT_EQ(verticalState().moving, 1);
        MoveTo(c.dropChainage, 106);
        uiQueueAnswer(IDOK);
        Click(c.dropChainage, 106);
        const std::vector<std::string> boxes = Boxes();
        EXPECT_EQ(boxes.size(), 1u);
        // The size check above does not stop the test, so an empty list has to be kept away from
        // the index.
        if (!boxes.empty()) {
            EXPECT_NE(boxes[0].find("between its neighbours"), std::string::npos) << boxes[0];
        }
        EXPECT_EQ(Rows(), stored);
        // A refused drop ends the drag but not the mode: nothing hangs on the cursor any more, and
        // the next click picks again.
        EXPECT_EQ(verticalState().moving, 0);
        EXPECT_EQ(verticalState().mode, 8);
        uiClearAnswers();
    }
    // Just inside a neighbour the drop is taken.
    Open(roadVerticalGraphicalMove);
    Click(200, 110);
    MoveTo(399, 106);
    Click(399, 106);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Rows()[1], "399.000,106.000,80.000");
}

// The device calls of a repaint after the drag are compared with those of a road opened with the
// moved row already in its design. Anything the drag left in the drawing state would make the two
// lists differ.
TEST_F(VerticalHookTest, ThePictureAfterAMoveIsAFreshRedrawsPicture) {
    Open(roadVerticalGraphicalMove);
    Click(200, 110);
    MoveTo(260, 103);
    MoveTo(240, 114);
    Click(240, 114);
    _bsRECT view{};
    // The view is kept because the second Open sets up its own; both pictures must be drawn at the
    // same limits for their calls to match.
    dbfRoadGetViewLimits(view);
    const std::vector<std::string> moved = Drawn([] { Send(kRoadPaint); });
    // Two empty recordings would compare equal, so the first must hold something.
    ASSERT_FALSE(moved.empty());

    Open(roadVerticalGraphicalMove, "20.000,100.000,0.000\n240.000,114.000,80.000\n400.000,104.000,0.000\n");
    dbfRoadZoom(view);
    EXPECT_EQ(Drawn([] { Send(kRoadPaint); }), moved);
}

// The abort event and the Escape key must end alike. Unlike a refused drop, both also leave the
// move mode for 99, in which a click picks nothing.
TEST_F(VerticalHookTest, EscapeCancelsAMoveAndLeavesTheRow) {
    for (const int escape : {0, 1}) {
        SCOPED_TRACE(escape ? "Escape key" : "abort");
        Open(roadVerticalGraphicalMove);
        Click(200, 110);
        MoveTo(260, 103);
        if (escape)
            Key(27, 260, 103);
        else
            Send(kRoadAbort, 260, 103);
        EXPECT_EQ(verticalState().moving, 0);
        EXPECT_EQ(verticalState().mode, 99);
        // A click now moves nothing.
        Click(260, 103);
        EXPECT_EQ(Rows()[1], "200.000,110.000,80.000");
    }
}

// The drop at 102.6 gives 2.6 / 200 = 1.3 % on either side, a grade change of 2.6, and 37 x 2.6 =
// 96.2 m. A negative value carries the whole length before the point and the share after it, so
// -80.300 is 80 m long; its least length goes up to the next whole metre, 97, and the .300 is
// kept. No writes the move with the curve value as it was.
TEST_F(VerticalHookTest, ADropShorterThanTheLeastCurveOffersTheLeastLength) {
    struct Case {
        const char* curve;
        int answer;
        const char* value;
    };
    // Grades 1.3% and -1.3% at the drop: the least crest K of 37 asks for
    // 96.2 m; an unsymmetrical curve keeps its share before the VPI.
    const Case cases[] = {
        {"-80.300", IDYES, "-97.300"},
        {"80.000", IDYES, "96.200"},
        {"-80.300", IDNO, "-80.300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.curve);
        Open(roadVerticalGraphicalMove,
             std::string("0.000,100.000,0.000\n200.000,105.000,") + c.curve + "\n400.000,100.000,0.000\n");
        VerticalValues& v = roadModules().vertical;
        v.designCriteria = 1;
        v.minKCrest = 37;
        // The sag value would ask for only 20 x 2.6 = 52 m, less than the 80 there, so the
        // question appears only if the crest value is the one used.
        v.minKSag = 20;
        Click(200, 105);
        MoveTo(200, 102.6);
        uiQueueAnswer(c.answer);
        Click(200, 102.6);
        EXPECT_EQ(Boxes(), std::vector<std::string>{"Adjust Length: The current Curve Length of 80.000 is less than "
                                                    "the minimum of 96.200.\nUse the minimum curve length?"});
        EXPECT_EQ(Rows()[1], std::string("200.000,102.600,") + c.value);
        uiClearAnswers();
    }
}

// The measure key waits for a start point in mode 27 and an end point in mode 28, then returns to
// 27 once the result is shown. Distances are given without sign, but the grade follows rising
// chainage: climbing 5 while going back from 200 to 100 is -5 %. With no horizontal distance the
// grade is shown as INF.
TEST_F(VerticalHookTest, MeasureShowsTheDistancesAndGradeBetweenTwoClicks) {
    struct Case {
        double x1, y1, x2, y2;
        const char* text;
    };
    const Case cases[] = {
        {100, 100, 100, 105, "Measure: Hor. Dist:  0.000\nVer. Dist:  5.000\nSlope Dist: 5.000\nGrade:       INF%"},
        {200, 100, 100, 105,
         "Measure: Hor. Dist:  100.000\nVer. Dist:  5.000\nSlope Dist: 100.125\nGrade:       -5.000%"},
    };
    Open(roadVerticalGraphicalEdit);
    for (const Case& c : cases) {
        Key(119);
        EXPECT_EQ(verticalState().mode, 27);
        Click(c.x1, c.y1);
        EXPECT_EQ(verticalState().mode, 28);
        uiQueueAnswer(IDOK);
        Click(c.x2, c.y2);
        EXPECT_EQ(Boxes(), std::vector<std::string>{c.text});
        EXPECT_EQ(verticalState().mode, 27);
        uiClearAnswers();
    }
}

// Keys act on the position sent with them and work in either letter case. H changes only the
// chainage: 100 lies in the element from 0 to 150 and is nearer to 150, while 60 is nearer to 0. L
// takes the midpoint of the grade line between two VPIs, so 300 between 200, 110 and 400, 104
// gives 300, 107; a cursor at 5, before the first VPI, uses the first grade line.
TEST_F(VerticalHookTest, TheSnappingKeysPutTheCursor) {
    Open(roadVerticalGraphicalEdit);
    struct Case {
        int key;
        double x, y;
        double toX, toY;
    };
    const Case cases[] = {
        // J: onto the nearest VPI.
        {'J', 190, 105, 200, 110},
        // H: the nearer end of the element under the cursor, the last
        // element's past them.
        {'h', 100, 105, 150, 105},
        {'H', 60, 105, 0, 105},
        {'h', 380, 105, 350, 105},
        // L: the middle of the grade line under the cursor.
        {'L', 300, 90, 300, 107},
        {'l', 5, 90, 110, 105},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Key(c.key, c.x, c.y);
        EXPECT_NEAR(Cursor().x, c.toX, 1e-6);
        EXPECT_NEAR(Cursor().y, c.toY, 1e-6);
        dbfRoadResetSlope();
    }
    // G: the nearest point of ground line 1 (the section at 100 is 100 at
    // the centre line).
    Key('g', 103, 101);
    // The cursor lands on the section's own point, not on the foot of a perpendicular to the
    // ground line, which would lie near 103.
    EXPECT_NEAR(Cursor().x, 100, 1e-6);
    EXPECT_NEAR(Cursor().y, 100, 1e-6);
}

TEST_F(VerticalHookTest, TheModeKeysEnterFollowAndCarriageway) {
    Open(roadVerticalGraphicalEdit, kThreeVpis, "20.000,99.000,0.000\n400.000,103.000,0.000\n");
    struct Mode {
        int key;
        int mode;
        const char* prompt;
    };
    // Key codes and mode numbers do not run in step: key 0 selects mode 2, key 1 mode 0 and key 2
    // mode 1.
    const Mode modes[] = {
        {0, 2, "Indicate position for new alignment point"}, {1, 0, "Indicate alignment point to edit"},
        {2, 1, "Indicate alignment point to delete"},        {3, 8, "Indicate alignment point to move"},
        {119, 27, "Measure: Indicate start point"},
    };
    for (const Mode& m : modes) {
        Key(m.key);
        EXPECT_EQ(verticalState().mode, m.mode);
        EXPECT_EQ(Prompt(), m.prompt);
    }
    // Enter is a click at the window's cursor.
    Key(1);
    // The Enter key below is sent with position 0, 0, so picking row 3 proves that the hook reads
    // the window's cursor instead of the event's coordinates.
    dbfRoadSetCursorPos({399, 104});
    uiQueueAnswer(IDCANCEL);
    Key(13);
    EXPECT_EQ(verticalState().selectedRow, 3);
    Key(27);
    EXPECT_EQ(verticalState().mode, 99);
    uiClearAnswers();
    // After Escape the mode is 99, and Enter must open no dialog although the cursor still stands
    // by a VPI.
    Key(13);
    EXPECT_TRUE(uiModalRecords().empty());

    uiQueueAnswer(IDOK);
    Key('F');
    uiQueueAnswer(IDOK);
    Key('f');
    EXPECT_EQ(Boxes(), (std::vector<std::string>{
                           "Follow Me toggle ON: Automatically pan Orvanta window relative to the cursor position on "
                           "the Vertical alignment.\n\nPress F to switch off",
                           "Follow Me toggle OFF: Press F to switch On"}));
    uiClearAnswers();

    uiQueueAnswer(IDOK);
    Key(5);
    EXPECT_EQ(verticalState().activeSide, 1);
    // The side counts from 0 and the sheet's pages from 1, so side 1 is shown on page 2.
    EXPECT_EQ(Alignment()->Sheet()->Sheet(), 2);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Active Carriageway:: RHS"});
    // The clicks now work on the right side.
    Key(2);
    uiQueueAnswer(IDYES);
    // The left side has a VPI at 400, 104, close to this click as well, so the row counts of both
    // sides are checked to show which one lost a row.
    Click(399, 103);
    EXPECT_EQ(Rows(1), std::vector<std::string>{"20.000,99.000,0.000"});
    EXPECT_EQ(Rows(0).size(), 3u);
}

// With the alignment entered as elements the sheet holds grades instead of VPIs, so the hook has
// nothing to pick. The road is set up by hand because Open writes VPI rows. Even the insert
// command leaves mode 99, and the carriageway key must not switch the side.
TEST_F(VerticalHookTest, UnderElementEntryClicksAndKeysDoNothing) {
    coreSetDefault("Vazuv", "Vertical", "1");
    dbfKillCurrentClass();
    uiQueueAnswer(IDNO);
    dbfRoadInit(0, 1);
    uiClearAnswers();
    WriteDesign(1, std::string(kElements) + "[LeftVertGrades]\n0.000,100.000,2.000\n400.000,108.000,0.000\n");
    roadVerticalGraphicalInsert();
    PumpMessages();
    ASSERT_NE(Alignment(), nullptr);
    ASSERT_TRUE(Alignment()->ElementEntry());
    EXPECT_EQ(verticalState().mode, 99);
    uiClearAnswers();
    for (const int key : {0, 1, 2, 3, 5, 119, 74, 76})
        Key(key, 100, 102);
    Click(100, 102);
    EXPECT_EQ(verticalState().mode, 99);
    EXPECT_EQ(verticalState().activeSide, 0);
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(VerticalHookTest, OpeningForEditingReadsTheCriteriaOfTheDesignSpeed) {
    coreSetJobDefault("RoadVDesign", "Design", "1");
    coreSetJobDefault("RoadVDesign", "Speed", "80");
    coreSetJobDefault("RoadVDesign", "Terrain", "2");
    coreSetJobDefault("Vazuv", "VDesignFile", "<none>");
    // The first three values are the least crest K, the least sag K and the least length, followed
    // by one grade per terrain. The terrain counts from 0, so 2 takes the third grade, 9.
    coreSetDefault("RoadVDesign", "Speed80", "31,29,120,4,6,9");
    // A lambda without captures converts to the plain function pointer that Open takes.
    Open([] { roadVerticalEditStep(1); });
    const VerticalValues& v = roadModules().vertical;
    EXPECT_EQ(v.designSpeed, 80);
    EXPECT_EQ(v.minKCrest, 31);
    EXPECT_EQ(v.minKSag, 29);
    EXPECT_EQ(v.minLength, 120);
    // The mountainous terrain's grade.
    EXPECT_EQ(v.maxGrade, 9);
    // Opened again, the same alignment and sheet are kept.
    CVerticalAlignment* first = Alignment();
    OpenVerticalAlignment(1);
    EXPECT_EQ(Alignment(), first);
    // This fixture's own TearDown clears only the Vertical setting, so the test takes back what it
    // set here.
    coreSetDefault("RoadVDesign", "Speed80", nullptr);
    coreSetJobDefault("RoadVDesign", "Design", "0");
}

// Generation takes the sheet away but leaves the alignment able to answer for levels, so code
// running after it must expect a null sheet beside a live alignment.
TEST_F(VerticalHookTest, GeneratingLevelsTakesTheSheetAndKeepsTheAlignment) {
    Open(roadVerticalGraphicalEdit);
    uiQueueAnswer(IDNO);  // no edits to save
    EXPECT_EQ(CreateVerticalAlignment(0), 1);
    EXPECT_EQ(verticalState().mode, 6);
    ASSERT_NE(Alignment(), nullptr);
    EXPECT_EQ(Alignment()->Sheet(), nullptr);
    // The design level at the VPI's chainage is on its curve's middle.
    EXPECT_NEAR(Alignment()->LevelAt(0, 3, 200), 110 - (10.0 / 180 * 100 + 3) / 100 * 80 / 8, 1e-6);
}

// One hundred rows 3 m apart fill the sheet exactly. The click at 100.5 falls between 99 and 102,
// so making room for it would push the row at 297 off the end; that row is checked along with the
// count.
TEST_F(VerticalHookTest, AnInsertIntoAFullSheetIsRefusedAndKeepsItsLastRow) {
    // Set before Open, so that the limit is in place when the sheet is made.
    coreSetDefaultInt("Vazuv", "MaxVerCurve", 100);
    std::string rows;
    for (int i = 0; i < 100; ++i) {
        char row[64];
        std::snprintf(row, sizeof row, "%d.000,%d.000,0.000\n", i * 3, 100 + i % 2);
        rows += row;
    }
    Open(roadVerticalGraphicalInsert, rows);
    ASSERT_EQ(Rows().size(), 100u);
    uiQueueAnswer(IDOK);
    Click(100.5, 104);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Error: Spreadsheet limit exceeded"});
    EXPECT_EQ(Rows().size(), 100u);
    EXPECT_EQ(Rows().back(), "297.000,101.000,0.000");
    coreSetDefault("Vazuv", "MaxVerCurve", nullptr);
}

// "Sight Distance" runs the check on the settings it asks for; the lists
// the alignment shows stay with it.
TEST_F(VerticalHookTest, TheSightDistanceCodeRunsTheCheck) {
    Open(roadVerticalGraphicalEdit);
    UI_LIST* const held = roadState().leftSight;
    ASSERT_NE(held, nullptr);
    uiQueueAnswer(IDCANCEL, "check 1753; type 1754 HOOK_SIGHT");
    Key(12);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().caption, "Sight distance check");
    // A negative index means there is no such layer: the cancelled dialog must not create the one
    // typed into it.
    EXPECT_LT(m_cad->gsGetLayerIndexFromName("HOOK_SIGHT"), 0);
    uiClearAnswers();
    // Layer 1 is where Open stores the ground sections.
    uiQueueAnswer(IDOK, "check 1753; type 1754 HOOK_SIGHT; select 1747 Layer 1");
    uiQueueAnswer(IDOK);  // the sections here have no plan: the scan's message
    Key(12);
    EXPECT_GE(m_cad->gsGetLayerIndexFromName("HOOK_SIGHT"), 0);
    EXPECT_NE(roadState().leftSight, nullptr);
    EXPECT_NE(Alignment(), nullptr);
    coreDeleteJobItem("Vazuv", "SightDist");
}
