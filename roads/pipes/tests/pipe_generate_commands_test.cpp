// The three generators through their commands, on a real road and the real
// Pipe Alignment sheet, their dialogs and questions answered ahead.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "pipe_gen_command_fixture.h"
#include "roads/road_pipes.h"
#include "spread/spread_frame.h"

namespace {

using PipeGenerateCommands = tPipeGenCommandTest;

// Two rows and not one, because Auto Manholes replaces a single row without asking.
const std::vector<PIPE_NODE> kTwoRows{{"OLD", 5.0, 90.0, 90.0, 1}, {"", 15.0, 89.0, 0.0, 0}};

}  // namespace

// Each invert in is the ground less 1.5: 101 gives 99.5 at chainage 10. Chainage 30 has no ground
// and 40 is switched off, so neither gets a node, and MH-DRY gets no coordinates. With 10 typed in
// 1243 chainage 0 is left out; the next test types 0 and gets it.
TEST_F(PipeGenerateCommands, ParallelPipesPutsANodeAtEachChainageWithGroundAtTheDepthBelowIt) {
    uiQueueAnswer(IDOK, "type 1034 1.5; type 1243 10; select 1028 Layer 1");
    roadPipeParallelPipes();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"|10.000|99.500|0.000|0", "MH-A|20.000|100.500|100.500|1",
                                                "MH-B|50.000|103.500|103.500|1", "|60.000|104.500|0.000|0"}));
    EXPECT_EQ(Coordinates("MH-A"), "5000.000,1020.000");
    EXPECT_EQ(Coordinates("MH-DRY"), "");
    EXPECT_DOUBLE_EQ(coreGetJobDefaultDouble("Pipes", "MinDepth", 0), 1.5);
    EXPECT_EQ(coreGetJobDefaultInt("Pipes", "BaseSurf", 0), 1);
}

// The generator makes five nodes here, at 0, 10, 20, 50 and 60. Yes gives 2 + 5 = 7 rows, No gives
// 5, and Cancel leaves the 2.
TEST_F(PipeGenerateCommands, ParallelPipesOnRowsAsksWhetherToAddAndNoAsksToSaveFirst) {
    struct Case {
        int answer;
        std::vector<std::string> boxes;
        std::size_t rows;
    } cases[] = {
        {IDCANCEL, {"Parallel Generation: Add to existing pipe data"}, 2},
        {IDYES, {"Parallel Generation: Add to existing pipe data"}, 7},
        {IDNO, {"Parallel Generation: Add to existing pipe data", "Data changed: Save pipe alignment"}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Fill(kTwoRows);
        // The modified mark is 0 when the command starts, and answering No still brings the
        // question whether to save.
        Control().Sheet()->Modified(0);
        uiClearAnswers();
        uiQueueAnswer(IDOK, "type 1034 1.5; type 1243 0");
        uiQueueAnswer(c.answer);
        // Only the No round reaches a second question; in the others this answer stays queued
        // until the next clear.
        uiQueueAnswer(IDNO);
        roadPipeParallelPipes();
        EXPECT_EQ(Boxes(), c.boxes);
        const std::vector<std::string> rows = Rows();
        EXPECT_EQ(rows.size(), c.rows);
        ASSERT_FALSE(rows.empty());
        // Added nodes go after the existing rows and are not sorted in by chainage: OLD at 5 stays
        // first although a node at 0 is added.
        EXPECT_EQ(rows.front() == "OLD|5.000|90.000|90.000|1", c.answer != IDNO);
        Control().Sheet()->Modified(0);
        // The sheet is set up again so that rows added in this round do not carry over into the
        // next count.
        Control().SetupSheet();
    }
}

// Ground 100 less a cover of 1 gives 99 throughout, and pipes of 20 put nodes at 0, 20 and 40. The
// stored text holds the start chainage, the start level and the pipe length.
TEST_F(PipeGenerateCommands, AutoLengthsFromAChainageOnLevelGroundKeepsTheCoverDepth) {
    Remake({{0, 100.0, ""}, {10, 100.0, ""}, {20, 100.0, ""}, {30, 100.0, ""}, {40, 100.0, ""}});
    // The view's question about its limits is answered here, before the dialog's answer is queued,
    // or it would take that answer.
    OpenOnLevelGround();
    uiQueueAnswer(IDOK, "check 1237; type 1019 0; type 1014 99; type 1034 1; type 1239 20");
    roadPipeAutoLengths();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"|0.000|99.000|0.000|0", "|20.000|99.000|0.000|0",
                                                "|40.000|99.000|0.000|0"}));
    char stored[64] = {};
    coreGetJobDefault("Pipes", "AutoGen", "", stored, sizeof stored);
    EXPECT_STREQ(stored, "0.000,99.000,20.000");
}

TEST_F(PipeGenerateCommands, AutoLengthsRefusalsChangeNothing) {
    uiQueueAnswer(IDOK, "check 1237; type 1239 0");
    // This second answer closes the error box that the refusal shows.
    uiQueueAnswer(IDOK);
    roadPipeAutoLengths();
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Error: Cannot run Auto Lengths with a pipe length of 0 m"}));
    uiClearAnswers();
    uiQueueAnswer(IDOK, "check 1238; type 1239 20");
    uiQueueAnswer(IDOK);
    roadPipeAutoLengths();
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Error: No existing point to continue from"}));
    EXPECT_TRUE(Rows().empty());
}

// Going on from the last node leaves at its invert out (a drop); answered
// No from a chainage, the rows go without the question whether to save.
TEST_F(PipeGenerateCommands, AutoLengthsContinuesFromTheLastNodesLeavingLevel) {
    // The invert in and out differ, so the result shows which one the next pipe leaves from:
    // 100.4, not 100.8. The length of 10 is measured along the slope, which is why the check uses
    // the hypotenuse and not the chainage alone.
    Fill({{"MH-A", 20.0, 100.8, 100.4, 1}});
    uiQueueAnswer(IDOK, "check 1238; type 1034 1; type 1239 10");
    roadPipeAutoLengths();
    const std::vector<PipeSheetNode> nodes = Control().Nodes();
    ASSERT_GE(nodes.size(), 2u);
    const PIPE_NODE& first = nodes[1].node;
    EXPECT_NEAR(std::hypot(first.chainage - 20.0, first.invertIn - 100.4), 10.0, 1e-3);

    uiClearAnswers();
    uiQueueAnswer(IDOK, "check 1237; type 1019 50; type 1014 103; type 1034 1; type 1239 10");
    uiQueueAnswer(IDNO);
    roadPipeAutoLengths();
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Update: Add to existing pipe data"}));
    const std::vector<std::string> rows = Rows();
    ASSERT_FALSE(rows.empty());
    // The start at 50 falls on a manhole, so the first node takes its name and type 1, with the
    // typed level 103 as both inverts.
    EXPECT_EQ(rows.front(), "MH-B|50.000|103.000|103.000|1");
}

// Answers are used in order: the first dialog picks the layer, then one comes for each manhole
// with ground. MH-A takes its level as typed, and MH-B gets 105 - 1.75 = 103.25. MH-DRY has no
// ground and uses up no answer.
TEST_F(PipeGenerateCommands, AutoManholesAsksEachManholesInvertByLevelOrByDepth) {
    Fill({{"ONE", 1.0, 1.0, 1.0, 1}});
    uiQueueAnswer(IDOK, "select 1028 Layer 1");
    uiQueueAnswer(IDOK, "check 1240; type 1242 97.25");
    uiQueueAnswer(IDOK, "check 1241; type 1034 1.75");
    roadPipeAutoManholes();
    // One row is replaced without the question.
    EXPECT_EQ(Boxes(), std::vector<std::string>{});
    EXPECT_EQ(Rows(), (std::vector<std::string>{"MH-A|20.000|97.250|97.250|1", "MH-B|50.000|103.250|103.250|1"}));
    EXPECT_EQ(Coordinates("MH-B"), "5000.000,1050.000");
    // The last dialog's choice and depth stay in the shared pipe values.
    EXPECT_EQ(roadModules().pipe.invertByDepth, 1);
    EXPECT_DOUBLE_EQ(roadModules().pipe.bendDepth, 1.75);
}

TEST_F(PipeGenerateCommands, AutoManholesEndsAtACancelAndKeepsRowsAnsweredNo) {
    Fill(kTwoRows);
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDNO);
    roadPipeAutoManholes();
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Info: Lose changes to existing pipe data"}));
    EXPECT_EQ(Rows().size(), 2u);

    uiClearAnswers();
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDOK, "check 1240; type 1242 99");
    // The cancel comes at MH-B. MH-A, already answered, stays, and the old rows do not come back.
    uiQueueAnswer(IDCANCEL);
    roadPipeAutoManholes();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"MH-A|20.000|99.000|99.000|1"}));
}

// Rows past the sheet's end grow it by 10, and the setting with it.
TEST_F(PipeGenerateCommands, FillingTheSheetGrowsItByTen) {
    // Chainages 0 to 500 make 501 nodes, one more than the sheet's 500 rows, so a single step of
    // ten gives 510.
    std::vector<tPipeGenStation> road;
    for (int c = 0; c <= 500; ++c)
        road.push_back({double(c), 100.0, ""});
    Remake(road);
    OpenOnLevelGround();
    uiQueueAnswer(IDOK, "type 1034 1; type 1243 0");
    roadPipeParallelPipes();
    EXPECT_EQ(Control().Nodes().size(), 501u);
    EXPECT_EQ(roadModules().pipe.maxRows, 510);
    EXPECT_EQ(Control().Sheet()->MaxRow(), 510);
}
