/*
 * Checks how pipe nodes pass between sheet cells, the design file's PipeLong lines and the pipe
 * control, and how the pipe commands make, keep and end that control. The plain tests call the
 * conversion functions alone; the fixture tests write a design file, start a command and read the
 * result back through Nodes() or from disk. Answers are queued before the call that asks for them,
 * since the question comes up inside that call. Settings, the busy flag and the terrain outlast a
 * call, so a test that changes one puts it back.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/road_window_host.h"
#include "database/road/road_state.h"
#include "pipe_control_fixture.h"
#include "roads/road_pipes.h"
#include "shell/road_state.h"
#include "vazuv_fixture.h"

namespace {

// A node as its five fields, for comparing whole tables.
std::string PipeNodeText(const PIPE_NODE& n) {
    char text[160];
    // Three decimals, as in the saved values, so a difference the design file cannot hold does not
    // fail a comparison.
    std::snprintf(text, sizeof text, "%s|%.3f|%.3f|%.3f|%d", n.name.c_str(), n.chainage, n.invertIn, n.invertOut,
                  n.type);
    return text;
}

// The row goes in front of each node, so a node on the wrong row fails even when the order is
// right.
std::vector<std::string> PipeSheetTexts(const CPipeControl& control) {
    std::vector<std::string> texts;
    for (const PipeSheetNode& at : control.Nodes())
        texts.push_back(std::to_string(at.row) + ":" + PipeNodeText(at.node));
    return texts;
}

// Seven lines for six nodes: MH3 has type 7 and is not loaded. The others cover a bend without a
// name, a manhole with no invert out, a type of -1 with invert out 0, and a type of 0.7.
constexpr const char* kSixNodes =
    "[PipeLong]\n"
    "MH1=A,0,100,1,99.8\n"
    "MH2=,10,99.5,0,0\n"
    "MH3=X,20,99,7,99\n"
    "MH4=B,30,98.5,1\n"
    "MH5=C,40,98,-1,0\n"
    "MH6=D,50,97.5,1,97\n"
    "MH7=E,60,97,0.7,96\n";

}  // namespace

// The cells run name, chainage, invert in, invert out, type. The type loses its fraction and
// anything above 1 becomes 1, so 0.7 gives 0 and 1.9x gives 1. For a manhole an invert out of 0
// counts as not given: 1e400 reads as 0 and so ends as the invert in, 16.
TEST(PipeNodeCells, ReadsARowAsTheNodeRulesSay) {
    struct Case {
        const char* what;
        std::array<std::string, 5> cells;
        const char* node;  // null: no node
    } cases[] = {
        {"a bend keeps no invert out", {"", "10", "99.5", "99", "0"}, "|10.000|99.500|0.000|0"},
        {"type 0.7 is a bend", {"P", "10", "99.5", "99", "0.7"}, "P|10.000|99.500|0.000|0"},
        {"type 3 reads as 1", {"P", "10", "99.5", "99", "3"}, "P|10.000|99.500|99.000|1"},
        {"type -1 is a manhole", {"P", "10", "99.5", "99", "-1"}, "P|10.000|99.500|99.000|-1"},
        {"a manhole without invert out takes the invert in", {"P", "10", "99.5", "", "1"}, "P|10.000|99.500|99.500|1"},
        {"a manhole with invert out 0 takes the invert in", {"P", "10", "99.5", "0", "1"}, "P|10.000|99.500|99.500|1"},
        {"a row of zeros is a node", {"", "0", "0", "0", "0"}, "|0.000|0.000|0.000|0"},
        {"the name trimmed", {"  MH 1  ", "5", "1", "", ""}, "MH 1|5.000|1.000|0.000|0"},
        {"a type too large for an int is a manhole", {"P", "1", "2", "3", "1e30"}, "P|1.000|2.000|3.000|1"},
        {"a number that is none reads as 0", {"P", "nan", "inf", "", "1"}, "P|0.000|0.000|0.000|1"},
        {"a sign, hexadecimal and a number too large", {"P", "+5", "0x10", "1e400", "1"}, "P|5.000|16.000|16.000|1"},
        {"numbers with text after them", {"P", "5m", " 7.25 ", "", "1.9x"}, "P|5.000|7.250|7.250|1"},
        {"every cell empty", {"", "", "", "", ""}, nullptr},
        {"every cell blank", {"  ", " ", "", "\t", ""}, nullptr},
    };
    // A missing node is compared as the word none, so a null expectation never reaches a string
    // comparison.
    for (const Case& c : cases) {
        const std::optional<PIPE_NODE> node = PipeNodeFromCells(c.cells);
        EXPECT_EQ(node ? PipeNodeText(*node) : "none", c.node ? c.node : "none") << c.what;
    }
}

// The limit counts bytes, not letters. In the second case the accented letter would fill bytes 23
// and 24, so the name ends at 22 bytes, and the Z after it is not pulled forward into the free
// byte.
TEST(PipeNodeNames, KeepTwentyThreeCharactersAndNoHalfCharacter) {
    EXPECT_EQ(PipeNodeName("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), "ABCDEFGHIJKLMNOPQRSTUVW");
    // 22 bytes, then a two-byte character that would end past the 23rd.
    EXPECT_EQ(PipeNodeName("ABCDEFGHIJKLMNOPQRSTUV\xC3\xA9Z"), "ABCDEFGHIJKLMNOPQRSTUV");
    EXPECT_EQ(PipeNodeName(" short "), "short");
}

// In the stored value the type stands before the invert out, the reverse of the sheet's columns.
// Commas separate the fields, so those in the name are dropped, and reading back gives the rounded
// 12.346 and not 12.3456.
TEST(PipeLongValues, WriteAndReadBackFieldByField) {
    const PIPE_NODE node{"MH,with,commas", 12.3456, 99.1234, 98.9876, 1};
    EXPECT_EQ(PipeLongValue(node), "MHwithcommas,12.346,99.123,1,98.988");
    const std::optional<PIPE_NODE> back = PipeNodeFromPipeLong(PipeLongValue(node));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->name, "MHwithcommas");
    EXPECT_DOUBLE_EQ(back->chainage, 12.346);
    EXPECT_DOUBLE_EQ(back->invertIn, 99.123);
    EXPECT_EQ(back->type, 1);
    EXPECT_DOUBLE_EQ(back->invertOut, 98.988);
    // A line break in a name would end the design file's line there.
    EXPECT_EQ(PipeLongValue({"A\nB", 0, 0, 0, 0}), "A B,0.000,0.000,0,0.000");
    // Blanks bared by a comma left out go too: the name reads back as written.
    EXPECT_EQ(PipeLongValue({", A ,", 0, 0, 0, 0}), "A,0.000,0.000,0,0.000");
}

// A missing invert out takes the invert in whatever the type is: A,5,99 gives 99 even with type 0,
// where a sheet row would give 0. A huge type stops at the largest int and is not brought down to
// 1 here. Commas alone still make a node of zeros; only a blank value makes none.
TEST(PipeLongValues, MissingFieldsTakeTheirDefaults) {
    struct Case {
        const char* value;
        const char* node;  // null: none
    } cases[] = {
        {"A", "A|0.000|0.000|0.000|0"},
        {"A,5", "A|5.000|0.000|0.000|0"},
        {"A,5,99", "A|5.000|99.000|99.000|0"},
        {"A,5,99,1", "A|5.000|99.000|99.000|1"},
        {"A,5,99,1,98", "A|5.000|99.000|98.000|1"},
        {",,,,", "|0.000|0.000|0.000|0"},
        {"A,5,99,99999999999999,98", "A|5.000|99.000|98.000|2147483647"},
        {"", nullptr},
        {"   ", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<PIPE_NODE> node = PipeNodeFromPipeLong(c.value);
        EXPECT_EQ(node ? PipeNodeText(*node) : "none", c.node ? c.node : "none") << c.value;
    }
}

using PipeControlSheet = tPipeControlTest;

// Loading closes the gap the skipped MH3 leaves, so MH4 lands on row 3. Filling the cells must not
// count as an edit, or closing an untouched sheet would ask to save.
TEST_F(PipeControlSheet, LoadsTheDesignFileSkippingTypesOfTwoAndMore) {
    CPipeControl* control = ControlOn(kSixNodes);
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(control->HasSheet());
    CSpreadFrame& sheet = *control->Sheet();
    EXPECT_EQ(sheet.MaxRow(), 500);
    EXPECT_EQ(sheet.MaxCol(), 5);
    EXPECT_EQ(sheet.Modified(), 0);
    // B has no invert out and C has 0, so both take their invert in, 98.5 and 98. E's type 0.7
    // makes it a bend, which loses its invert out of 96.
    EXPECT_EQ(PipeSheetTexts(*control), (std::vector<std::string>{
                                            "1:A|0.000|100.000|99.800|1",
                                            "2:|10.000|99.500|0.000|0",
                                            "3:B|30.000|98.500|98.500|1",
                                            "4:C|40.000|98.000|98.000|-1",
                                            "5:D|50.000|97.500|97.000|1",
                                            "6:E|60.000|97.000|0.000|0",
                                        }));
}

// Keys are numbered by node and not by row: the zeros on row 8 become MH7 and F on row 9 becomes
// MH8. The blank row leaves no line behind, but it must not end the save either.
TEST_F(PipeControlSheet, SavesEveryNodePastABlankRowAndKeepsARowOfZeros) {
    CPipeControl* control = ControlOn(kSixNodes);
    ASSERT_NE(control, nullptr);
    CSpreadFrame& sheet = *control->Sheet();
    // Row 7 left empty, a row of zeros at 8, a manhole after it.
    Type(sheet, 8, {{"", "0", "0", "0", "0"}, {"F", "70", "96.5", "", "1"}});
    control->SaveNodes();
    // Saving clears the modified mark, so a close straight afterwards has nothing to ask about.
    EXPECT_EQ(sheet.Modified(), 0);
    EXPECT_EQ(StoredSection("PipeLong"), (std::vector<std::string>{
                                             "MH1=A,0.000,100.000,1,99.800",
                                             "MH2=,10.000,99.500,0,0.000",
                                             "MH3=B,30.000,98.500,1,98.500",
                                             "MH4=C,40.000,98.000,-1,98.000",
                                             "MH5=D,50.000,97.500,1,97.000",
                                             "MH6=E,60.000,97.000,0,0.000",
                                             "MH7=,0.000,0.000,0,0.000",
                                             "MH8=F,70.000,96.500,1,96.500",
                                         }));
}

// Rows 2 and 3 go, and the four nodes left are renumbered from MH1. An MH5 or MH6 left over from
// the longer section would come back as a node on the next load.
TEST_F(PipeControlSheet, SavingFourNodesAfterSixLeavesExactlyFour) {
    CPipeControl* control = ControlOn(kSixNodes);
    ASSERT_NE(control, nullptr);
    control->Sheet()->DeleteRows(2, 3);
    control->SaveNodes();
    EXPECT_EQ(StoredSection("PipeLong"), (std::vector<std::string>{
                                             "MH1=A,0.000,100.000,1,99.800",
                                             "MH2=C,40.000,98.000,-1,98.000",
                                             "MH3=D,50.000,97.500,1,97.000",
                                             "MH4=E,60.000,97.000,0,0.000",
                                         }));
}

// Manhole data is looked up by node name, so the name must stay the same through load, save and
// reload. The file's name carries XYZ past the 23rd byte; it is cut on loading and then matches
// the key under ManHole.
TEST_F(PipeControlSheet, ALongManholeNameKeepsItsManholeDataAcrossSaveAndReload) {
    const std::string name = "ManholeAtTheFarJunction";  // 23 characters
    ASSERT_EQ(name.size(), 23u);
    const std::string manhole = "[ManHole]\n" + name + "=1.5,1.2,0.3,4,5,6,7\n";
    CPipeControl* control = ControlOn("[PipeLong]\nMH1=" + name + "XYZ,5,99,1,98\n" + manhole);
    ASSERT_NE(control, nullptr);
    ASSERT_EQ(control->Nodes().size(), 1u);
    EXPECT_EQ(control->Nodes()[0].node.name, name);
    // No cell is typed in this test, so the sheet is marked as changed by hand.
    control->Sheet()->Modified(1);
    control->SaveNodes();
    EXPECT_EQ(StoredSection("PipeLong"), (std::vector<std::string>{"MH1=" + name + ",5.000,99.000,1,98.000"}));
    uiQueueAnswer(IDNO);
    ClosePipeControl();
    RunPipeCommand(false, true, [](CPipeControl&, bool) {});
    ASSERT_NE(pipeControl(), nullptr);
    const std::vector<PipeSheetNode> nodes = pipeControl()->Nodes();
    ASSERT_EQ(nodes.size(), 1u);
    char data[128] = "";
    // The default is empty, so a name that fails to match its key gives an empty text and not
    // stale data.
    dbfGetRoadDefault("ManHole", nodes[0].node.name.c_str(), "", data, sizeof data);
    EXPECT_STREQ(data, "1.5,1.2,0.3,4,5,6,7");
}

// The setting is read while the control is made, so it can be deleted straight after, before an
// assertion could leave the test and pass the setting on.
TEST_F(PipeControlSheet, GrowsByTenRowsForANodePastItsEnd) {
    coreSetDefaultInt("Vazuv", "MaxPipe", 100);
    CPipeControl* control = ControlOn("");
    coreDeleteItem("Vazuv", "MaxPipe");
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->Sheet()->MaxRow(), 100);
    // Growth goes in steps of ten until the row fits: row 101 takes 100 to 110, and row 125 takes
    // two steps to 130. The shared maxRows has to follow the sheet.
    control->WriteNode(101, {"P", 1, 2, 0, 0});
    EXPECT_EQ(control->Sheet()->MaxRow(), 110);
    EXPECT_EQ(roadModules().pipe.maxRows, 110);
    control->WriteNode(125, {"Q", 1, 2, 0, 0});
    EXPECT_EQ(control->Sheet()->MaxRow(), 130);
    ASSERT_EQ(control->Nodes().size(), 2u);
    EXPECT_EQ(control->Nodes()[1].row, 125);
}

// The design file is written anew in each round, so both start from one node. Yes leaves two lines
// on disk, and No leaves the one that was there.
TEST_F(PipeControlSheet, AsksBeforeAChangedSheetGoesAndSavesOnYes) {
    for (const int answer : {IDYES, IDNO}) {
        CPipeControl* control = ControlOn("[PipeLong]\nMH1=A,0,100,1,99\n");
        ASSERT_NE(control, nullptr);
        std::string title;
        control->Sheet()->GetWindowText(title);
        EXPECT_EQ(title, "Pipe Alignment - Road1");
        Type(*control->Sheet(), 2, {{"B", "20", "99.5", "", "1"}});
        // Clearing also drops the messages recorded so far, so the check below sees only the
        // question asked by the close.
        uiClearAnswers();
        uiQueueAnswer(answer);
        ClosePipeControl();
        EXPECT_EQ(pipeControl(), nullptr);
        EXPECT_EQ(tMessageBoxTexts(), (std::vector<std::string>{"Data changed: Save pipe alignment"}));
        EXPECT_EQ(StoredSection("PipeLong").size(), answer == IDYES ? 2u : 1u);
    }
}

TEST_F(PipeControlSheet, AnUnchangedSheetGoesWithoutAQuestion) {
    ASSERT_NE(ControlOn("[PipeLong]\nMH1=A,0,100,1,99\n"), nullptr);
    uiClearAnswers();
    ClosePipeControl();
    EXPECT_TRUE(tMessageBoxTexts().empty());
}

// Closing the window itself must take the same path as ClosePipeControl: the question, the save,
// then the end of the control.
TEST_F(PipeControlSheet, ClosingTheSheetEndsThePipeControl) {
    CPipeControl* control = ControlOn("[PipeLong]\nMH1=A,0,100,1,99\n");
    ASSERT_NE(control, nullptr);
    Type(*control->Sheet(), 2, {{"B", "20", "99.5", "", "1"}});
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    SendMessage(control->Sheet()->GetSafeHwnd(), WM_CLOSE, 0, 0);
    // Messages posted during the close are handled before the checks look at the result.
    PumpMessages();
    EXPECT_EQ(pipeControl(), nullptr);
    // The current class is the closing function of the running road function; left set, it would
    // name a control that is gone.
    EXPECT_EQ(dbfCurrentClass(), nullptr);
    EXPECT_EQ(tMessageBoxTexts(), (std::vector<std::string>{"Data changed: Save pipe alignment"}));
    EXPECT_EQ(StoredSection("PipeLong").size(), 2u);
}

using PipeCommandEntry = tPipeControlTest;

TEST_F(PipeCommandEntry, DoesNothingWithoutATerrain) {
    uiQueueAnswer(IDNO);
    dbfTerrainInit(0);
    // Drops the answer if switching the terrain off did not use it, and empties the records, so
    // any box found below comes from the command.
    uiClearAnswers();
    roadPipeEditAlignment();
    EXPECT_EQ(pipeControl(), nullptr);
    EXPECT_TRUE(uiModalRecords().empty());
    dbfTerrainInit(1);
}

TEST_F(PipeCommandEntry, ABusyRoadIsReportedAndGetsNoPipeControl) {
    dbfRoadSetBusyFlag(1);
    roadPipeEditAlignment();
    // The flag is cleared before the checks, so a failed assertion cannot leave the road busy for
    // the next test.
    dbfRoadSetBusyFlag(0);
    EXPECT_EQ(pipeControl(), nullptr);
    EXPECT_EQ(tMessageBoxTexts().size(), 1u);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords()[0].text, "A previous function is still in progress");
}

// The second command must bring back the same control: the typed row B exists only in the sheet,
// and a new control would load just A from the file. It also restores the minimized window.
TEST_F(PipeCommandEntry, ASecondCommandKeepsThePipeControlAndItsEdits) {
    WriteDesign(1, "[Global]\nVersion=6\n[PipeLong]\nMH1=A,0,100,1,99\n");
    dbfResetDesFile();
    roadPipeEditAlignment();
    CPipeControl* control = pipeControl();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(dbfCurrentClass(), &ClosePipeControl);
    Type(*control->Sheet(), 2, {{"B", "20", "99.5", "", "1"}});
    control->Sheet()->ShowWindow(SW_MINIMIZE);
    roadPipeEditAlignment();
    EXPECT_EQ(pipeControl(), control);
    EXPECT_FALSE(control->Sheet()->IsIconic());
    EXPECT_EQ(control->Nodes().size(), 2u);
}

// The sheet is unchanged, so the change of function goes through without a question and returns 1.
TEST_F(PipeCommandEntry, AnotherRoadFunctionEndsThePipeControl) {
    roadPipeEditAlignment();
    ASSERT_NE(pipeControl(), nullptr);
    EXPECT_EQ(dbfRoadChangeOrExit(), 1);
    EXPECT_EQ(pipeControl(), nullptr);
    EXPECT_EQ(dbfCurrentClass(), nullptr);
}

TEST_F(PipeCommandEntry, ASheetThatCannotBeMadeEndsTheCommandWithNoPipeControl) {
    // Without a frame the sheet cannot be made. The frame is given back before the checks, since
    // later sheets need it.
    initSpreadAPI(nullptr);
    roadPipeEditAlignment();
    initSpreadAPI(m_frame.get());
    EXPECT_EQ(pipeControl(), nullptr);
    EXPECT_EQ(dbfCurrentClass(), nullptr);
    EXPECT_EQ(tMessageBoxTexts(),
              (std::vector<std::string>{"Pipe Alignment: The Pipe Alignment spreadsheet could not be made"}));
}

TEST_F(PipeCommandEntry, ABusyCommandSetsTheRoadBusyAroundItsWorkOnly) {
    roadPipeEditAlignment();
    ASSERT_NE(pipeControl(), nullptr);
    // The function passed in captures nothing, so it hands its reading out through a static.
    static int busyDuring;
    for (const bool busy : {false, true}) {
        // Neither flag value is -1, so -1 afterwards would show that the work never ran. The
        // control exists already, hence made is false.
        busyDuring = -1;
        RunPipeCommand(busy, false, [](CPipeControl&, bool made) {
            busyDuring = dbfRoadGetBusyFlag();
            EXPECT_FALSE(made);
        });
        EXPECT_EQ(busyDuring, busy ? 1 : 0);
        EXPECT_EQ(dbfRoadGetBusyFlag(), 0);
    }
}

TEST_F(PipeCommandEntry, TheSheetFocusSettingChoosesBetweenTheSheetAndTheRoadWindow) {
    for (const int focus : {0, 1}) {
        coreSetDefaultInt("Vazuv", "PipeSpreadFocus", focus);
        roadPipeEditAlignment();
        CPipeControl* control = pipeControl();
        ASSERT_NE(control, nullptr);
        ASSERT_NE(dbfRoadFrame(), nullptr) << focus;
        // The focus is checked after a second command, when the sheet and the road window both
        // exist and either could be the active one.
        roadPipeEditAlignment();
        CWnd* active = m_frame->MDIGetActive();
        EXPECT_EQ(active, focus ? static_cast<CWnd*>(control->Sheet()) : dbfRoadFrame()) << focus;
        uiQueueAnswer(IDNO);
        ClosePipeControl();
    }
    coreDeleteItem("Vazuv", "PipeSpreadFocus");
}
