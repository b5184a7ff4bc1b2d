// The ".int" file: what a save writes, what a load reads back, and how a
// damaged file or a failed write is told.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <fstream>
#include <string>
#include <vector>

#include "intersection_fixture.h"
#include "roads/intersections.h"

namespace {

// The exact text a save of the fixture's sample intersection must give, and the base from which
// most of the damaged files are cut or altered. The tests drive the save and load commands through
// queued dialog answers, then look at the file, the module's flags and the message boxes. Changing
// a row here moves the places named in the expected messages and may break the searches that alter
// the text.
const char* kLayoutFile =
    "[RoadLayout]\n"
    "ML,1070.711,2029.289,51.500,3.500,3.600,-2.000,-2.500\n"
    "MR,1129.289,2029.289,52.500,3.700,3.800,-3.000,-3.500\n"
    "IP1,100.000,200.000,50.000,3.700,3.700,-2.000,-2.000\n"
    "SR,1100.000,1950.000,48.250,4.100,4.200,2.000,2.500\n"
    "\n"
    "[LeftLayout]\n"
    "15.000,0.000,10.000,2.000,1\n"
    "15.000\n"
    "0.000,10.000,12.500,-1.500,2\n"
    "\n"
    "[RightLayout]\n"
    "0.000,8.000,9.000,1.250,2\n"
    "18.000\n"
    "20.000,0.000,11.000,-0.750,1\n"
    "\n";

// The names are character arrays, so they are compared as text; a plain equality would compare
// their addresses. Each field is checked even after one has failed.
void ExpectSamePoint(const LAYOUTPOINT& a, const LAYOUTPOINT& b) {
    EXPECT_STREQ(a.name, b.name);
    EXPECT_DOUBLE_EQ(a.y, b.y);
    EXPECT_DOUBLE_EQ(a.x, b.x);
    EXPECT_DOUBLE_EQ(a.height, b.height);
    EXPECT_DOUBLE_EQ(a.widthLeft, b.widthLeft);
    EXPECT_DOUBLE_EQ(a.widthRight, b.widthRight);
    EXPECT_DOUBLE_EQ(a.crossfallLeft, b.crossfallLeft);
    EXPECT_DOUBLE_EQ(a.crossfallRight, b.crossfallRight);
}

// The fields stand in the order the braced curve values further down use: both portions' numbers,
// then the two types, with the central radius last. The file's rows have another order.
void ExpectSameCurve(const CURVELAYOUT& a, const CURVELAYOUT& b) {
    EXPECT_DOUBLE_EQ(a.leadInRadius, b.leadInRadius);
    EXPECT_DOUBLE_EQ(a.leadInTaper, b.leadInTaper);
    EXPECT_DOUBLE_EQ(a.leadInPiOffset, b.leadInPiOffset);
    EXPECT_DOUBLE_EQ(a.leadInGrade, b.leadInGrade);
    EXPECT_DOUBLE_EQ(a.leadOutRadius, b.leadOutRadius);
    EXPECT_DOUBLE_EQ(a.leadOutTaper, b.leadOutTaper);
    EXPECT_DOUBLE_EQ(a.leadOutPiOffset, b.leadOutPiOffset);
    EXPECT_DOUBLE_EQ(a.leadOutGrade, b.leadOutGrade);
    EXPECT_EQ(a.leadInType, b.leadInType);
    EXPECT_EQ(a.leadOutType, b.leadOutType);
    EXPECT_DOUBLE_EQ(a.centralRadius, b.centralRadius);
}

}  // namespace

class IntersectionFile : public IntersectionTest {
protected:
    // Loads the file through the command, the file dialog answered with it.
    void Load(const std::string& path) {
        // The answer has to wait in the queue before the command runs, as the dialog takes it
        // during the call.
        uiQueueAnswer(IDOK, path);
        roadIntersectionLoad();
    }
    // The path is used only while the intersection is untitled. Under another name the save writes
    // to that name and leaves the answer in the queue.
    void Save(const std::string& path) {
        uiQueueAnswer(IDOK, path);
        roadIntersectionSave();
    }
    // The error boxes' texts, first to last.
    static std::vector<std::string> Errors() {
        // File dialogs are recorded in the same list, so the kind decides what counts as a
        // message.
        std::vector<std::string> texts;
        for (const ModalRecord& r : uiModalRecords())
            if (r.kind == "MessageBox")
                texts.push_back(r.text);
        return texts;
    }
};

TEST_F(IntersectionFile, AnUntitledSaveAsksForANameAndWritesTheLayoutRowsWithThreeDecimals) {
    MadeIntersection();
    Module().dataChanged = 1;
    const std::string path = IntPath("t.int");
    Save(path);
    // Comparing the whole text also holds the order of the sections, the empty line after each and
    // the decimals.
    EXPECT_EQ(Contents(path), kLayoutFile);
    EXPECT_EQ(Module().fileName, path);
    EXPECT_EQ(Module().dataChanged, 0);
    // The first record is read next, which needs a list that is not empty.
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().front().kind, "FileDialog");
    EXPECT_EQ(uiModalRecords().front().caption, "Save Intersection file as...");
}

TEST_F(IntersectionFile, WhatASaveWroteLoadsBackFieldByField) {
    CRoadIntersection& saved = MadeIntersection();
    const std::string path = IntPath("round.int");
    Save(path);
    // The expected values sit in an intersection of their own, since the load fills the current
    // one, to which the first reference still points.
    CRoadIntersection expected(DetachedIntersection{});
    FillLayout(expected);

    // Everything is wiped between save and load, so a field the load skips shows as zero instead
    // of passing with its old value.
    saved.layout = {};
    saved.leftCurve = {};
    saved.rightCurve = {};
    Module().layoutValid = 0;
    Load(path);
    EXPECT_EQ(Module().layoutValid, 1);
    EXPECT_EQ(Module().bellmouth, 0);
    for (int n = 0; n < kLayoutPoints; ++n)
        ExpectSamePoint(saved.layout[n], expected.layout[n]);
    // These compares ask for equality, which a file of three decimals can give only for values
    // that have no more decimals than that.
    ExpectSameCurve(saved.leftCurve, expected.leftCurve);
    ExpectSameCurve(saved.rightCurve, expected.rightCurve);
    EXPECT_TRUE(Errors().empty());
}

// The comma parts the fields of a row. Written as it is, "IP,1,A" would load as the name "IP" with
// 1 as its y, and the coordinates would move along. The save changes the name in the layout too,
// so memory and file agree.
TEST_F(IntersectionFile, ANameWithCommasIsSavedWithBlanksAndStaysSoInMemory) {
    CRoadIntersection& ri = MadeIntersection();
    std::strcpy(ri.layout[kIntersectionPoint].name, "IP,1,A");
    const std::string path = IntPath("commas.int");
    Save(path);
    EXPECT_STREQ(ri.layout[kIntersectionPoint].name, "IP 1 A");
    EXPECT_NE(Contents(path).find("\nIP 1 A,100.000,200.000,"), std::string::npos);
    Load(path);
    EXPECT_STREQ(ri.layout[kIntersectionPoint].name, "IP 1 A");
    EXPECT_DOUBLE_EQ(ri.layout[kIntersectionPoint].y, 100.0);
}

// Files made by hand, each read by the load command.
struct LoadCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // and underscores.
    const char* name;
    std::string text;
    // The layoutValid flag expected after the load.
    int valid;
    // All the boxes expected, in the order shown; an empty list means the load must be silent.
    std::vector<std::string> messages;  // "%s" stands for the file's path
};

class IntersectionLoadCases : public IntersectionFile, public ::testing::WithParamInterface<LoadCase> {};

// The first argument is searched for and the second gives only the number of characters to take
// out, so callers pass the same text twice. Taking out a header this way leaves its line end, and
// so an empty line, in place.
std::string WithoutRows(const std::string& from, const std::string& rows) {
    std::string text = kLayoutFile;
    const std::size_t at = text.find(from);
    text.replace(at, rows.size(), "");
    return text;
}

TEST_P(IntersectionLoadCases, TellsWhatIsWrongAndWhereAndLeavesTheLayoutValidOnlyWhenWhole) {
    const LoadCase& c = GetParam();
    const std::string path = IntPath("case.int");
    Write(path, c.text);
    // The load gets a new current intersection without a valid layout of the sample's.
    makeCurrentIntersection();
    Load(path);
    EXPECT_EQ(Module().layoutValid, c.valid);
    std::vector<std::string> expected;
    // Each message is copied, as the parameter is constant and the path of the test's folder is
    // known only while it runs.
    for (std::string m : c.messages) {
        const std::size_t at = m.find("%s");
        if (at != std::string::npos)
            m.replace(at, 2, path);
        expected.push_back(m);
    }
    // Compared as whole lists, so a missing box, an extra one or a wrong order fails as well as a
    // wrong text.
    std::vector<std::string> shown = Errors();
    // The file dialog is no message.
    EXPECT_EQ(shown, expected);
}

// The place in a message counts from the top of the file, with headers and empty lines: once the
// left lead-out row is gone, the empty line after it is the tenth and is refused there. A row that
// cannot be read gives two boxes, the row with its place and then the layout it belongs to; bad
// bellmouth values give the first only, yet still leave the layout invalid. Short rows are no
// fault, but a number with a tail, one too large for a double such as 1e999, or a type of 1.5 is.
INSTANTIATE_TEST_SUITE_P(
    Files, IntersectionLoadCases,
    ::testing::Values(
        LoadCase{"Whole", kLayoutFile, 1, {}},
        // The left layout's lead-out row gone at the end of the file: its
        // third row cannot be read.
        LoadCase{"LeftLayoutOfTwoRowsAtTheEnd",
                 "[RightLayout]\n0,8,9,1.25,2\n18\n20,0,11,-0.75,1\n"
                 "[RoadLayout]\nML,1,2\nMR,3,4\nIP1,5,6\nSR,7,8\n[LeftLayout]\n15,0,10,2,1\n15",
                 0,
                 {"FileTxtRead on [LeftLayout] at position 2 failed", "Unable to read Left Curve layout"}},
        // Followed by the empty line before the next section: that line is
        // refused where it stands.
        LoadCase{"LeftLayoutOfTwoRows",
                 WithoutRows("0.000,10.000,12.500,-1.500,2\n", "0.000,10.000,12.500,-1.500,2\n"),
                 0,
                 {" <- Failure\n(%s, [LeftLayout], line 10)", "Unable to read Left Curve layout"}},
        LoadCase{"ShortRows",
                 "[RoadLayout]\nML,1\nMR\nIP1,5,6,7\nSR,7,8,9,1,2,3,4,5\n"
                 "[LeftLayout]\n15\n3\n1,2\n[RightLayout]\n0\n0\n0\n",
                 1,
                 {}},
        LoadCase{"ANumberThatIsNone",
                 "[RoadLayout]\nML,1,2\nMR,3,4x\nIP1,5,6\nSR,7,8\n",
                 0,
                 {"MR,3,4x <- Failure\n(%s, [RoadLayout], line 3)", "Unable to read Intersection layout"}},
        LoadCase{"AnInfiniteNumber",
                 std::string(kLayoutFile).replace(std::string(kLayoutFile).find("18.000"), 6, "1e999"),
                 0,
                 {"1e999 <- Failure\n(%s, [RightLayout], line 14)", "Unable to read Right Curve layout"}},
        LoadCase{
            "ATypeThatIsNoWholeNumber",
            std::string(kLayoutFile).replace(std::string(kLayoutFile).find(",2.000,1\n"), 9, ",2.000,1.5\n"),
            0,
            {"15.000,0.000,10.000,2.000,1.5 <- Failure\n(%s, [LeftLayout], line 8)",
             "Unable to read Left Curve layout"}},
        LoadCase{"NoRightLayout",
                 WithoutRows("[RightLayout]", "[RightLayout]"),
                 0,
                 {"SeekFlag on [RightLayout] failed", "Unable to read Right Curve layout"}},
        LoadCase{"NoRoadLayout", "[LeftLayout]\n1\n2\n3\n", 0, {"Unable to read Intersection layout"}},
        LoadCase{"RoadLayoutCutShort",
                 "[RoadLayout]\nML,1\nMR,2\n[LeftLayout]\n",
                 0,
                 {"Unable to read Intersection layout"}},
        LoadCase{"BadBellmouthValues",
                 std::string(kLayoutFile) + "[BellmouthLayout]\nLeft=1,2,x\n",
                 0,
                 {"Left=1,2,x <- Failure\n(%s, [BellmouthLayout], line 18)"}},
        // The header found inside a line; windows line ends and a file
        // without its last line end read as well.
        LoadCase{
            "HeadersInsideLinesAndWindowsLineEnds",
            "--[RoadLayout]--\r\nML,1,2\r\nMR,3,4\r\nIP1,5,6\r\nSR,7,8\r\n#[LeftLayout]#\r\n1\r\n2\r\n3\r\n"
            "[RightLayout] old\r\n4\r\n5\r\n6",
            1,
            {}}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

TEST_F(IntersectionFile, ShortRowsReadTheirMissingValuesAsZero) {
    const std::string path = IntPath("short.int");
    // The cases differ by row: values missing at the end, none at all, an empty field in the
    // middle, and one number too many.
    Write(path,
          "[RoadLayout]\nML,1\nMR\nIP1,5,6,,8\nSR,7,8,9,1,2,3,4,5\n"
          "[LeftLayout]\n15\n3\n1,2\n[RightLayout]\n,,4\n0\n0,0,0,0\n");
    CRoadIntersection& ri = makeCurrentIntersection();
    Load(path);
    ASSERT_EQ(Module().layoutValid, 1);
    ExpectSamePoint(ri.layout[0], {"ML", 1, 0, 0, 0, 0, 0, 0});
    ExpectSamePoint(ri.layout[1], {"MR", 0, 0, 0, 0, 0, 0, 0});
    // The empty field keeps its place: in "IP1,5,6,,8" the height is 0 and the 8 is still the left
    // width.
    ExpectSamePoint(ri.layout[2], {"IP1", 5, 6, 0, 8, 0, 0, 0});
    // Seven numbers belong to a point, so the eighth, 5, is dropped.
    ExpectSamePoint(ri.layout[3], {"SR", 7, 8, 9, 1, 2, 3, 4});
    // From "15", "3" and "1,2": lead-in radius 15, central radius 3 in the last place, lead-out
    // radius 1 and taper 2.
    ExpectSameCurve(ri.leftCurve, {15, 0, 0, 0, 1, 2, 0, 0, 0, 0, 3});
    ExpectSameCurve(ri.rightCurve, {0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0});
}

TEST_F(IntersectionFile, ALineOfThreeHundredCharactersIsOneRow) {
    // Read in pieces, the long name's tail would be taken as the next row.
    const std::string name(290, 'N');
    std::string text = kLayoutFile;
    // Only the three letters are replaced; the comma after them stays and ends the long name.
    text.replace(text.find("IP1,"), 3, name);
    // The blanks before the type make this row 26 + 280 + 1 = 307 characters long, and the number
    // after them must still be read.
    std::string curveRow = "15.000,0.000,10.000,2.000," + std::string(280, ' ') + "1";
    text.replace(text.find("15.000,0.000,10.000,2.000,1"), 27, curveRow);
    const std::string path = IntPath("long.int");
    Write(path, text);
    CRoadIntersection& ri = makeCurrentIntersection();
    Load(path);
    ASSERT_EQ(Module().layoutValid, 1);
    // The name is cut to 16 characters while the numbers after it are read from their proper
    // fields.
    EXPECT_STREQ(ri.layout[kIntersectionPoint].name, std::string(16, 'N').c_str());
    EXPECT_DOUBLE_EQ(ri.layout[kIntersectionPoint].y, 100.0);
    EXPECT_DOUBLE_EQ(ri.layout[kIntersectionPoint].crossfallRight, -2.0);
    // The next row still being "SR" shows that no piece of the long line was taken for a row.
    EXPECT_STREQ(ri.layout[kIntersectingRoad].name, "SR");
    EXPECT_EQ(ri.leftCurve.leadInType, kPortionCurve);
    EXPECT_DOUBLE_EQ(ri.leftCurve.centralRadius, 15.0);
}

TEST_F(IntersectionFile, ABellmouthSectionGivesBothEdgesTheirPointsAndASaveLeavesItOut) {
    const std::string path = IntPath("bell.int");
    // In the right side's row the second equals sign ends the values, so the last grade is -0.5
    // and the word after it is passed over.
    Write(path, std::string(kLayoutFile) +
                    "[BellmouthLayout]\n"
                    "Left=1001.5,2002.5,-1.25,1010,2020,1030.5,2040.5,2.75\n"
                    "Right=3001,4002,0.5,3010,4020,3030,4040,-0.5=ignored\n");
    CRoadIntersection& ri = makeCurrentIntersection();
    Load(path);
    ASSERT_EQ(Module().layoutValid, 1);
    EXPECT_EQ(Module().bellmouth, 1);
    // Each side's row in the file's order: start, its grade, the PI, the
    // end, its grade.
    const struct {
        // The edges and curves are held by reference, so the loop reads what the load put there.
        const char* side;
        const EDGEGEOMETRY& edge;
        const CURVELAYOUT& curve;
        std::array<double, 8> row;
    } sides[] = {
        {"left", ri.leftEdge, ri.leftCurve, {1001.5, 2002.5, -1.25, 1010, 2020, 1030.5, 2040.5, 2.75}},
        {"right", ri.rightEdge, ri.rightCurve, {3001, 4002, 0.5, 3010, 4020, 3030, 4040, -0.5}},
    };
    for (const auto& s : sides) {
        SCOPED_TRACE(s.side);
        // Points and grades go to different structures: the start, PI and end to the edge, the two
        // grades to the curve layout, where they replace those of the curve's own rows.
        const std::array<double, 8> read = {s.edge.Beg.y, s.edge.Beg.x,        s.curve.leadInGrade,
                                            s.edge.PI.y,  s.edge.PI.x,         s.edge.End.y,
                                            s.edge.End.x, s.curve.leadOutGrade};
        for (std::size_t i = 0; i < read.size(); ++i)
            EXPECT_DOUBLE_EQ(read[i], s.row[i]) << "field " << i;
    }
    // The rest of the curve layouts stands as the file gave it.
    EXPECT_DOUBLE_EQ(ri.leftCurve.leadInRadius, 15.0);

    const std::string copy = IntPath("copy.int");
    // The load has set the name to the file just read. Without going back to untitled, the save
    // would write over that file and the copy would not be made.
    Module().fileName = "untitled";
    Save(copy);
    std::string expected = kLayoutFile;
    // The section itself is not written, but its grades are, in the curve rows: the left lead-in
    // grade 2.000 has become -1.250. Searching with the type and line end after the grade finds
    // the right row, as 2.000 alone stands in other rows too.
    expected.replace(expected.find(",2.000,1\n"), 9, ",-1.250,1\n");
    expected.replace(expected.find(",-1.500,2\n"), 10, ",2.750,2\n");
    expected.replace(expected.find(",1.250,2\n"), 9, ",0.500,2\n");
    expected.replace(expected.find(",-0.750,1\n"), 10, ",-0.500,1\n");
    EXPECT_EQ(Contents(copy), expected);
}

TEST_F(IntersectionFile, ABellmouthSectionWithoutLinesOrEqualsSignsGivesZeros) {
    const std::string path = IntPath("bell0.int");
    Write(path, std::string(kLayoutFile) + "[BellmouthLayout]\nno values here\n");
    CRoadIntersection& ri = makeCurrentIntersection();
    // Values other than zero beforehand, so that the zeros below can only come from the load.
    ri.leftEdge.Beg = {5, 5};
    ri.rightEdge.End = {6, 6};
    Load(path);
    EXPECT_EQ(Module().layoutValid, 1);
    EXPECT_EQ(Module().bellmouth, 1);
    EXPECT_DOUBLE_EQ(ri.leftEdge.Beg.y, 0);
    // The one line of the section is taken for the left side. Having no equals sign it gives
    // zeros, and the 2.000 of the curve row is lost.
    EXPECT_DOUBLE_EQ(ri.leftCurve.leadInGrade, 0);
    EXPECT_DOUBLE_EQ(ri.rightEdge.End.x, 0);
    // No line is left for the right side, so its grade stays as the curve row gave it.
    EXPECT_DOUBLE_EQ(ri.rightCurve.leadInGrade, 1.25);
}

TEST_F(IntersectionFile, ALoadForgetsTheEdgesAndTheCalculationOfTheLayoutItReplaces) {
    CRoadIntersection& ri = MadeIntersection();
    // A calculated intersection with bellmouth edges is set up here; the file has no bellmouth
    // section, so just the load's own reset can clear these marks.
    Module().calculated = 1;
    Module().bellmouth = 1;
    ri.rightEdge.CC = {9, 9};
    const std::string path = IntPath("plain.int");
    Write(path, kLayoutFile);
    Load(path);
    EXPECT_EQ(Module().layoutValid, 1);
    EXPECT_EQ(Module().calculated, 0);
    EXPECT_EQ(Module().bellmouth, 0);
    EXPECT_DOUBLE_EQ(ri.rightEdge.CC.y, 0);
}

// The load drops the old layout before the name is chosen, so cancelling does not bring it back.
// The name ends empty, not "untitled".
TEST_F(IntersectionFile, ACancelledLoadLeavesNoFileNameAndNoValidLayout) {
    MadeIntersection();
    uiQueueAnswer(IDCANCEL);
    roadIntersectionLoad();
    EXPECT_EQ(Module().layoutValid, 0);
    EXPECT_EQ(Module().fileName, "");
}

TEST_F(IntersectionFile, AFailedLoadKeepsTheChosenNameAndWhatWasRead) {
    const std::string path = IntPath("cut.int");
    // The right section is the last to be read. With its header gone, the road layout and left
    // curve are already in memory when the load fails.
    Write(path, WithoutRows("[RightLayout]", "[RightLayout]"));
    CRoadIntersection& ri = makeCurrentIntersection();
    Load(path);
    EXPECT_EQ(Module().layoutValid, 0);
    EXPECT_EQ(Module().fileName, path);
    EXPECT_STREQ(ri.layout[kIntersectionPoint].name, "IP1");
    EXPECT_DOUBLE_EQ(ri.leftCurve.centralRadius, 15.0);
}

TEST_F(IntersectionFile, ASaveOfAnInvalidLayoutOrACancelledNameWritesNothing) {
    MadeIntersection();
    Module().dataChanged = 1;
    uiQueueAnswer(IDCANCEL);
    roadIntersectionSave();
    // A cancelled save must leave the change mark, or the unsaved layout would pass for saved.
    EXPECT_EQ(Module().dataChanged, 1);
    EXPECT_EQ(Module().fileName, "untitled");

    Module().layoutValid = 0;
    // Clears the records as well as the answers; the first save's file dialog would otherwise
    // still be in the list checked below.
    uiClearAnswers();
    roadIntersectionSave();
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(IntersectionFile, ASaveUnderANameWritesThereWithoutAsking) {
    MadeIntersection();
    const std::string path = IntPath("named.int");
    Module().fileName = path;
    Module().dataChanged = 1;
    roadIntersectionSave();
    // No answer was queued, and no box of any kind may have come up.
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_EQ(Contents(path), kLayoutFile);
    EXPECT_EQ(Module().dataChanged, 0);
}

// Headers are also found inside a line, so a point's name could be taken for one. If
// "A[LeftLayout]" in the second road row were, the rows of IP1 and SR would be read as the left
// curve.
TEST_F(IntersectionFile, APointNamedWithASectionsHeaderOrABracketLoadsBackAsSaved) {
    for (const char* name : {"A[LeftLayout]", "[RightLayout]", "[B1]"}) {
        SCOPED_TRACE(name);
        CRoadIntersection& ri = MadeIntersection();
        std::strcpy(ri.layout[kMainRoadRight].name, name);
        const std::string path = IntPath((std::string(name) + ".int").c_str());
        Save(path);
        // Wiped so that the checks below see only what the load put back.
        ri.layout = {};
        ri.leftCurve = {};
        ri.rightCurve = {};
        Load(path);
        EXPECT_TRUE(Errors().empty());
        EXPECT_EQ(Module().layoutValid, 1);
        EXPECT_STREQ(ri.layout[kMainRoadRight].name, name);
        // One value from each section: the point after the odd name, then a late value of the left
        // curve and the right curve's radius, to show that each section was found at its real
        // header.
        EXPECT_DOUBLE_EQ(ri.layout[kIntersectionPoint].y, 100.0);
        EXPECT_DOUBLE_EQ(ri.leftCurve.leadOutPiOffset, 12.5);
        EXPECT_DOUBLE_EQ(ri.rightCurve.centralRadius, 18.0);
        // The boxes recorded for this name must not be counted for the next one.
        uiClearAnswers();
    }
}
