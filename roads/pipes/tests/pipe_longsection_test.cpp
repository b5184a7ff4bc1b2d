// The pipe long section on the real road window, fed with events and read
// through a recording device: the starting view, the ground and cover lines,
// pipes and markers; insertion in chainage order (a full sheet grown),
// deletion asked, editing through the node dialog, a manhole dragged with its
// drop kept (the picture after the drop that of a fresh control on the moved
// node), a drag given up; the grade lock and the measure.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "database/road/section_file.h"
#include "database/roadwindow/road_event.h"
#include "pipe_control_fixture.h"
#include "pipes/pipe_longsection_edit.h"
#include "pipes/pipe_longsection_hook.h"
#include "pipes/pipe_longsection_view.h"
#include "pipes/pipe_view_state.h"
#include "road_window_drawing.h"
#include "roads/road_pipes.h"
#include "shell/module_values.h"

namespace {

// Base layer 1 and layer 2 at offset 0 (with a point either side).
struct tPipeGround {
    // Rows must stay in rising chainage with the first at 0: the paint test joins each row to the
    // one before it, and the one-level test deletes every row but the first.
    double chainage;
    double level1;
    double level2;
};
const tPipeGround kPipeGround[] = {
    {0.0, 100.0, 99.0}, {20.0, 101.0, 99.5}, {40.0, 103.0, 100.0}, {60.0, 102.0, 100.5}, {80.0, 104.0, 101.0},
    {100.0, 105.0, 101.5},
};

// The road is opened and closed again here, so the control later opens it for itself. ASSERT_TRUE
// leaves only this helper, but as SetUp calls it, a fatal failure still keeps the test body from
// running.
void tPipeStoreGround() {
    dbfRoadInit(1, 1);
    ASSERT_TRUE(dbfRoadOpen());
    for (const tPipeGround& g : kPipeGround) {
        CHGBASE record{};
        dbfInsertChainage(g.chainage, &record);
        // The first element names its pair type, so the braced second one is taken as the same
        // type.
        for (auto [layer, level] : {std::pair<short, double>{1, g.level1}, {2, g.level2}}) {
            auto section = std::make_unique<XSECTION>();
            section->capacity = kSectionCapacity;
            section->chainage = g.chainage;
            section->count = 0;
            // The centre point is half a unit above its sides, so a level read at the wrong offset
            // shows. At chainage 20 layer 1 holds 100.5, 101.0 and 100.5, and the tests expect
            // 101.0.
            section->points[section->count++] = {-5.0, level - 0.5, 0, 0};
            section->points[section->count++] = {0.0, level, 0, 0};
            section->points[section->count++] = {5.0, level - 0.5, 0, 0};
            ASSERT_TRUE(dbfStoreSect(g.chainage, layer, section.get()));
        }
    }
    dbfRoadClose();
}

// A manhole at 0 with a drop, a bend at 40, a manhole at 100.
const char* const kPipeDesign =
    "[PipeLong]\n"
    "MH1=MH1,0.000,98.000,1,97.800\n"
    "MH2=,40.000,97.000,0,0.000\n"
    "MH3=MH3,100.000,96.000,1,95.500\n";

// For mouse events x and y are road coordinates, chainage and level, not pixels. Fields not given
// stay zero through the empty braces.
EVENT tPipeEvent(int kind, double x = 0.0, double y = 0.0, int key = 0) {
    EVENT e{};
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.key = key;
    return e;
}

// The event is taken by value so that temporaries can be passed and the handler gets the address
// of a copy, leaving the caller's event as it was.
void tPipeSend(EVENT e) {
    PipeViewEvent(&e);
}

struct tPixelLine {
    COLORREF colour;
    CPoint from;
    CPoint to;
    // Direction is ignored: a line from a to b equals one from b to a if the colour matches.
    // Comparing two whole vectors with this still requires the same number of lines in the same
    // order.
    bool operator==(const tPixelLine& o) const {
        return colour == o.colour && ((from == o.from && to == o.to) || (from == o.to && to == o.from));
    }
};

// Keeps the order of drawing and reduces each recorded line to its colour and end points in
// pixels.
std::vector<tPixelLine> tPixelLines(const std::vector<std::string>& calls) {
    std::vector<tPixelLine> lines;
    for (const tDrawnLine& l : roadDrawnLines(calls))
        lines.push_back({l.colour, l.from, l.to});
    return lines;
}

// Tells only that a line is present, in either direction. Tests that must also exclude extra lines
// count them separately.
bool tHasLine(const std::vector<tPixelLine>& lines, COLORREF colour, CPoint a, CPoint b) {
    return std::find(lines.begin(), lines.end(), tPixelLine{colour, a, b}) != lines.end();
}

}  // namespace

class PipeLongSection : public tPipeControlTest {
protected:
    void SetUp() override {
        tPipeControlTest::SetUp();
        // Defaults and ground are in place before a test makes its control, because making it
        // already sets up the view from them. TearDown undoes this default.
        coreSetDefault("Vazuv", "VerRatio", "2");
        // This gives the second ground line, which the paint test expects along layer 2 in pen 6.
        coreSetJobDefault("PipeLines", "Line2", "1,6,2");
        tPipeStoreGround();
    }
    void TearDown() override {
        // The window can be gone by now, as after the test that sends it the closing event, so it
        // is checked before its drawing device is taken off.
        if (dbfRoadWnd() != nullptr)
            dbfRoadWnd()->SetDrawingDevice(nullptr);
        coreSetDefault("Vazuv", "VerRatio", nullptr);
        tPipeControlTest::TearDown();
    }
    // EXPECT_NE is used because ASSERT macros need a function returning void. A test that closes
    // the control must call this again and use the new reference, not the old one.
    CPipeControl& Control(const char* design = kPipeDesign) {
        CPipeControl* control = ControlOn(design);
        EXPECT_NE(control, nullptr);
        return *control;
    }
    COLORREF Pen(int pen) const { return m_cad->gsGetPenColor(pen); }
    // Expected pixels come from the window's own conversion, so they follow the view in force at
    // the moment of the call and hold for whatever size the window has.
    static CPoint At(double chainage, double level) { return dbfRoadWindowCoords(chainage, level); }
    // Sends a whole repaint and returns only the lines drawn during it, in drawing order.
    static std::vector<tPixelLine> Painted() {
        return tPixelLines(roadWindowCalls([] { tPipeSend(tPipeEvent(kRoadPaint)); }));
    }
    // Drops the sheet row of each node. The index here counts from 0 while sheet rows count from
    // 1, so index 1 is the node in row 2 as long as no row is empty.
    static std::vector<PIPE_NODE> Nodes(const CPipeControl& control) {
        std::vector<PIPE_NODE> nodes;
        for (const PipeSheetNode& n : control.Nodes())
            nodes.push_back(n.node);
        return nodes;
    }
};

TEST_F(PipeLongSection, TheViewCoversTheRoadWithMarginsAndARoadOfOneLevelGetsTheFixedView) {
    Control();
    _bsRECT view{};
    dbfRoadGetViewLimits(view);
    // Chainages 0..100 widened by 5; levels 100..105 by 5 (a quarter of
    // the span being less). The window widens one way to its shape.
    EXPECT_LE(view.left, -5.0 + 1e-6);
    EXPECT_GE(view.right, 105.0 - 1e-6);
    EXPECT_NEAR((view.left + view.right) / 2.0, 50.0, 1e-6);
    // The centre holds whichever way the window widens: (100 + 105) / 2 = 102.5. Only layer 1
    // counts; with layer 2, which goes down to 99, it would be 102, and with the lowest invert of
    // 95.5 it would be 100.25.
    EXPECT_NEAR((view.bottom + view.top) / 2.0, 102.5, 1e-6);
    // The least height is the span of 5 with a margin of 5 above and below.
    EXPECT_GE(view.bottom - view.top, 15.0 - 1e-6);
    EXPECT_EQ(pipeViewState().mode, kPipeNothingChosen);
}

TEST_F(PipeLongSection, ARoadOfOneLevelGetsTheFixedViewOffered) {
    dbfRoadInit(1, 1);
    ASSERT_TRUE(dbfRoadOpen());
    // Starts at 1, so the section at chainage 0 stays and the road keeps one single level, 100.
    for (std::size_t i = 1; i < std::size(kPipeGround); ++i)
        ASSERT_TRUE(dbfDelChainage(kPipeGround[i].chainage));
    dbfRoadClose();
    uiClearAnswers();
    // Queued before the control is made, since the view settings dialog opens and takes its answer
    // while Control() is still running.
    uiQueueAnswer(IDOK);
    Control();
    // Fatal when empty, because front() on an empty list is undefined.
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().front().caption, "View Settings");
    _bsRECT view{};
    dbfRoadGetViewLimits(view);
    // The centre is 50 both ways and does not come from the ground, whose only section lies at
    // chainage 0 and level 100.
    EXPECT_NEAR((view.left + view.right) / 2.0, 50.0, 1e-6);
    EXPECT_NEAR((view.bottom + view.top) / 2.0, 50.0, 1e-6);
}

TEST_F(PipeLongSection, AKeyRunsTheCommandSetForItAndAKeyWithoutOneNothing) {
    Control();
    // Static so that the lambda can count without a capture; set to 0 below because a static keeps
    // its value if the test is run again in the same process.
    static int runs = 0;
    runs = 0;
    pipeSetViewKeyCommand(116, [] { ++runs; });
    tPipeSend(tPipeEvent(kRoadKey, 0, 0, 116));
    tPipeSend(tPipeEvent(kRoadKey, 0, 0, 117));
    tPipeSend(tPipeEvent(kRoadKey, 0, 0, 500));
    // Takes the command off again, so that it does not stay set for the tests that follow.
    pipeSetViewKeyCommand(116, nullptr);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(pipeViewState().mode, kPipeNothingChosen);
}

TEST_F(PipeLongSection, APaintDrawsGroundLinesTheCoverLinePipesAndMarkers) {
    CPipeControl& control = Control();
    const PipeValues& v = roadModules().pipe;
    const std::vector<tPixelLine> lines = Painted();
    const COLORREF ground = Pen(v.lines[0].pen), cover = Pen(v.pens[2]), pipe = Pen(v.pens[0]),
                   second = Pen(6);
    // Six chainages give five stretches, each checked for the three lines that run along the
    // ground.
    for (std::size_t i = 1; i < std::size(kPipeGround); ++i) {
        const tPipeGround& a = kPipeGround[i - 1];
        const tPipeGround& b = kPipeGround[i];
        SCOPED_TRACE(b.chainage);
        EXPECT_TRUE(tHasLine(lines, ground, At(a.chainage, a.level1), At(b.chainage, b.level1)));
        // The cover line is layer 1 lowered by the least depth, point by point.
        EXPECT_TRUE(tHasLine(lines, cover, At(a.chainage, a.level1 - v.minDepth), At(b.chainage, b.level1 - v.minDepth)));
        EXPECT_TRUE(tHasLine(lines, second, At(a.chainage, a.level2), At(b.chainage, b.level2)));
    }
    // Pipes leave a manhole at its invert out and arrive at the invert in.
    EXPECT_TRUE(tHasLine(lines, pipe, At(0.0, 97.8), At(40.0, 97.0)));
    // The bend has an invert out of 0, so its pipe leaves at the invert in, 97.0, and not at level
    // 0.
    EXPECT_TRUE(tHasLine(lines, pipe, At(40.0, 97.0), At(100.0, 96.0)));
    // A manhole's line runs from the ground down to its lower invert; a bend
    // has a tick of 2 pixels each way.
    EXPECT_TRUE(tHasLine(lines, pipe, At(0.0, 100.0), At(0.0, 97.8)));
    // MH3 has inverts 96.0 and 95.5; the line has to reach the lower one.
    EXPECT_TRUE(tHasLine(lines, pipe, At(100.0, 105.0), At(100.0, 95.5)));
    // The tick is measured in pixels from the converted point, so its length does not change with
    // the view's scale.
    const CPoint bend = At(40.0, 97.0);
    EXPECT_TRUE(tHasLine(lines, pipe, CPoint(bend.x, bend.y - 2), CPoint(bend.x, bend.y + 2)));
    // Five are two pipes, two manhole lines and one bend tick. The count catches lines drawn
    // twice, and it relies on the pipe colour differing from those of the ground and cover lines.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const tPixelLine& l) { return l.colour == pipe; }), 5);
    // Between chainages the ground is interpolated; at one it is read.
    EXPECT_NEAR(GroundLevelAt(control, 50.0), 102.5, 1e-9);
    EXPECT_NEAR(GroundLevelAt(control, 80.0), 104.0, 1e-9);
    // 15 lies three quarters of the way from 0 to 20, so the level is 100 + 0.75 * 1 = 100.75.
    // Likewise 50 lies midway between 103 and 102, giving 102.5.
    EXPECT_NEAR(GroundLevelAt(control, 15.0), 100.75, 1e-9);
}

TEST_F(PipeLongSection, InsertedBendPointsGoInChainageOrder) {
    struct Case {
        double chainage;
        std::vector<double> chainages;
    };
    const Case cases[] = {
        {20.0, {0.0, 20.0, 40.0, 100.0}},
        // At a node's chainage: after that node; at the last: after it.
        {40.0, {0.0, 40.0, 40.0, 100.0}},
        {100.0, {0.0, 40.0, 100.0, 100.0}},
        {-10.0, {-10.0, 0.0, 40.0, 100.0}},
        {130.0, {0.0, 40.0, 100.0, 130.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chainage);
        // Each case starts from the same three nodes with a new control, so an insertion does not
        // carry over into the next case.
        CPipeControl& control = Control();
        roadPipeGraphicalInsert();
        EXPECT_EQ(pipeViewState().mode, kPipeInsert);
        // 95.25 is exact in binary and is no invert of the design, so the search below can find
        // the new node by plain equality.
        tPipeSend(tPipeEvent(kRoadLeftDown, c.chainage, 95.25));
        std::vector<double> chainages;
        for (const PIPE_NODE& n : Nodes(control))
            chainages.push_back(n.chainage);
        EXPECT_EQ(chainages, c.chainages);
        const std::vector<PIPE_NODE> nodes = Nodes(control);
        // An inserted point starts as a bend: no name, type 0, and an invert out of 0, with the
        // clicked level as its invert in.
        const auto inserted = std::find_if(nodes.begin(), nodes.end(), [](const PIPE_NODE& n) {
            return n.invertIn == 95.25 && n.type == 0 && n.name.empty() && n.invertOut == 0.0;
        });
        EXPECT_NE(inserted, nodes.end());
        uiClearAnswers();
        // The answer has to be waiting before the control is closed, because a modal question
        // takes it during the call.
        uiQueueAnswer(IDNO);
        ClosePipeControl();
    }
}

TEST_F(PipeLongSection, InsertionOnAFullSheetGrowsItAndKeepsTheLastNode) {
    // The row limit is set both in the values in use and in the stored default, so that the two
    // agree when the control is made.
    roadModules().pipe.maxRows = 100;
    coreSetDefault("Vazuv", "MaxPipe", "100");
    std::string design = "[PipeLong]\n";
    // One hundred bends at chainages 1 to 100 fill every row of the sheet.
    for (int n = 1; n <= 100; ++n)
        design += "MH" + std::to_string(n) + "=," + std::to_string(n) + ".000,90.000,0,0.000\n";
    CPipeControl& control = Control(design.c_str());
    ASSERT_EQ(control.LastRow(), 100);
    ASSERT_EQ(control.Sheet()->MaxRow(), 100);
    roadPipeGraphicalInsert();
    tPipeSend(tPipeEvent(kRoadLeftDown, 50.5, 91.0));
    // The sheet grows by ten rows at once, not by the single row needed.
    EXPECT_EQ(control.Sheet()->MaxRow(), 110);
    const std::vector<PIPE_NODE> nodes = Nodes(control);
    ASSERT_EQ(nodes.size(), 101u);
    // 50.5 falls between the nodes at 50 and 51, which were at indexes 49 and 50, so the new node
    // takes index 50 and the rest move down by one. The last node, at 100, must end up in row 101.
    EXPECT_DOUBLE_EQ(nodes[50].chainage, 50.5);
    EXPECT_DOUBLE_EQ(nodes.back().chainage, 100.0);
    coreSetDefault("Vazuv", "MaxPipe", nullptr);
}

TEST_F(PipeLongSection, DeletionIsAskedAndNoKeepsTheNode) {
    CPipeControl& control = Control();
    roadPipeGraphicalDelete();
    // Cleared once only, so that the boxes of both clicks are still on record when they are read
    // below.
    uiClearAnswers();
    uiQueueAnswer(IDNO);
    tPipeSend(tPipeEvent(kRoadLeftDown, 98.0, 97.0));
    uiQueueAnswer(IDYES);
    // The node is picked by its chainage: 41 is 1 away from the bend at 40, and the click being 7
    // below its level makes no difference.
    tPipeSend(tPipeEvent(kRoadLeftDown, 41.0, 90.0));
    const std::vector<std::string> boxes = tMessageBoxTexts();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "Delete: Delete manhole MH3");
    // A bend has no name, so the question gives its row number instead.
    EXPECT_EQ(boxes[1], "Delete: Delete bend point 2");
    const std::vector<PIPE_NODE> nodes = Nodes(control);
    ASSERT_EQ(nodes.size(), 2u);
    // The nodes below a deleted one close up: MH3, kept by the first answer, is now at index 1.
    EXPECT_EQ(nodes[1].name, "MH3");
}

TEST_F(PipeLongSection, ClicksWithoutNodesPickNothing) {
    CPipeControl& control = Control("");
    // These are the modes that need an existing node to act on. Insertion is not among them, since
    // it works on an empty sheet too.
    for (const int mode : {kPipeEdit, kPipeDelete, kPipeMove}) {
        pipeSetMode(mode);
        uiClearAnswers();
        tPipeSend(tPipeEvent(kRoadLeftDown, 10.0, 10.0));
        EXPECT_TRUE(uiModalRecords().empty()) << mode;
        EXPECT_FALSE(pipeViewState().moving);
    }
    EXPECT_EQ(control.LastRow(), 0);
}

TEST_F(PipeLongSection, EditingWritesTheDialogsNodeToItsRowAndCancelLeavesIt) {
    CPipeControl& control = Control();
    roadPipeGraphicalEdit();
    uiClearAnswers();
    // The script changes a field before cancelling, so the check below shows that a changed value
    // is dropped, not merely that nothing was typed.
    uiQueueAnswer(IDCANCEL, "type 1243 30");
    tPipeSend(tPipeEvent(kRoadLeftDown, 39.0, 97.5));
    EXPECT_DOUBLE_EQ(Nodes(control)[1].chainage, 40.0);
    // The bend between MH1 (leaving 97.8 at 0) and MH3 (96.0 at 100) put
    // midway by equal grades, and made a manhole.
    uiQueueAnswer(IDOK, "type 1713 -1.8; type 1714 -1.8; click 1245; type 1246 MH2; type 1113 96.5");
    tPipeSend(tPipeEvent(kRoadLeftDown, 39.0, 97.5));
    const PIPE_NODE edited = Nodes(control)[1];
    // From 97.8 at 0 a grade of -1.8% reaches 96.0 at 100, which is just MH3's invert in. Both
    // grades therefore lie on one line with no single meeting point, and the bend goes to 50 at
    // 97.8 - 0.9 = 96.9.
    EXPECT_NEAR(edited.chainage, 50.0, 1e-3);
    EXPECT_NEAR(edited.invertIn, 96.9, 1e-3);
    EXPECT_EQ(edited.type, 1);
    EXPECT_EQ(edited.name, "MH2");
    EXPECT_NEAR(edited.invertOut, 96.5, 1e-9);
}

TEST_F(PipeLongSection, ADraggedManholeKeepsItsDropAndIsDrawnAsAFreshControlDrawsIt) {
    CPipeControl& control = Control(
        "[PipeLong]\nMH1=MH1,0.000,98.000,1,97.800\nMH2=MH2,40.000,97.000,1,96.800\nMH3=MH3,100.000,96.000,1,95.500\n");
    roadPipeGraphicalMove();
    // The click needs only to be near MH2 at 40; picking the node up does not yet move it to the
    // click.
    tPipeSend(tPipeEvent(kRoadLeftDown, 41.0, 97.5));
    EXPECT_TRUE(pipeViewState().moving);
    const COLORREF pipe = Pen(roadModules().pipe.pens[0]);
    // The first move draws only the pipes at the cursor: those at the old
    // place were taken off as the move started.
    const std::vector<tPixelLine> first =
        tPixelLines(roadWindowCalls([] { tPipeSend(tPipeEvent(kRoadCursorMoved, 45.0, 98.0)); }));
    // One pipe goes to each neighbour, MH1 and MH3.
    EXPECT_EQ(first.size(), 2u);
    EXPECT_TRUE(tHasLine(first, pipe, At(45.0, 98.0), At(0.0, 97.8)));
    // Later moves take the last pipes off, then draw the new ones.
    const std::vector<tPixelLine> second =
        tPixelLines(roadWindowCalls([] { tPipeSend(tPipeEvent(kRoadCursorMoved, 48.0, 99.0)); }));
    // Two lines take off the pipes of the last position and two draw the new ones, so each move
    // must remember where the one before left them.
    EXPECT_EQ(second.size(), 4u);
    // The drop is 97.0 - 96.8 = 0.2, so at 45 with the invert in at 98.0 the pipe leaves at 97.8;
    // at 48 and 99.0 it leaves at 98.8.
    EXPECT_TRUE(tHasLine(second, pipe, At(45.0, 97.8), At(100.0, 96.0)));
    EXPECT_TRUE(tHasLine(second, pipe, At(48.0, 98.8), At(100.0, 96.0)));
    // Nothing reaches the sheet before the drop; the drop's own position is not used.
    EXPECT_DOUBLE_EQ(Nodes(control)[1].invertIn, 97.0);
    // This click ends the drag. The node stays at the last cursor position, 48 and 99.0, and not
    // at 70 and 50.
    tPipeSend(tPipeEvent(kRoadLeftDown, 70.0, 50.0));
    EXPECT_FALSE(pipeViewState().moving);
    // The move mode outlasts the drop, so another node can be dragged without choosing the command
    // again.
    EXPECT_EQ(pipeViewState().mode, kPipeMove);
    const PIPE_NODE moved = Nodes(control)[1];
    EXPECT_DOUBLE_EQ(moved.chainage, 48.0);
    EXPECT_NEAR(moved.invertIn, 99.0, 1e-9);
    EXPECT_NEAR(moved.invertOut, 98.8, 1e-9);
    // Taken before the control is closed, as a new one has to replace it for the comparison.
    const std::vector<tPixelLine> afterDrag = Painted();

    uiClearAnswers();
    uiQueueAnswer(IDNO);
    ClosePipeControl();
    Control("[PipeLong]\nMH1=MH1,0.000,98.000,1,97.800\nMH2=MH2,48.000,99.000,1,98.800\nMH3=MH3,100.000,96.000,1,95.500\n");
    // Compares every line in drawing order, so a leftover of the drag or a missing line would fail
    // here.
    EXPECT_EQ(afterDrag, Painted());
}

TEST_F(PipeLongSection, AbandonedDragsLeaveTheRowAndEscapeEndsTheMode) {
    CPipeControl& control = Control();
    // Three ways of giving up a drag: the right button, an abort event and the Escape key, whose
    // code is 27.
    for (const EVENT end : {tPipeEvent(kRoadRightDown), tPipeEvent(kRoadAbort), tPipeEvent(kRoadKey, 0, 0, 27)}) {
        SCOPED_TRACE(end.kind);
        roadPipeGraphicalMove();
        tPipeSend(tPipeEvent(kRoadLeftDown, 1.0, 98.0));
        tPipeSend(tPipeEvent(kRoadCursorMoved, 20.0, 80.0));
        tPipeSend(end);
        EXPECT_FALSE(pipeViewState().moving);
        // Row 0 means that no node is held, as sheet rows count from 1.
        EXPECT_EQ(pipeViewState().row, 0);
        // Only Escape leaves the move mode; after the other two a new drag can start at once.
        EXPECT_EQ(pipeViewState().mode, end.kind == kRoadKey ? kPipeIdle : kPipeMove);
        const PIPE_NODE first = Nodes(control)[0];
        EXPECT_DOUBLE_EQ(first.chainage, 0.0);
        EXPECT_DOUBLE_EQ(first.invertIn, 98.0);
        EXPECT_DOUBLE_EQ(first.invertOut, 97.8);
    }
    // In the idle mode Enter clicks nothing.
    tPipeSend(tPipeEvent(kRoadKey, 0, 0, 13));
    // The last round ended with Escape, so the mode is idle here, and three rows mean that nothing
    // was inserted or deleted.
    EXPECT_EQ(control.LastRow(), 3);
}

TEST_F(PipeLongSection, TheGradeKeyLocksTheCursorToThePipeAboutIt) {
    CPipeControl& control = Control();
    struct Case {
        double cursor;
        double middle;
        double level;
        double grade;
    };
    // The first pipe falls from 97.8 to 97.0 over 40: middle 20, level 97.4, grade -0.8 / 40 =
    // -0.02. The second falls from 97.0 to 96.0 over 60: middle 70, level 96.5, grade -1/60.
    // Grades here are ratios, not percentages.
    const Case cases[] = {
        {-20.0, 20.0, 97.4, -0.02},     // before the first node: the first pipe
        {40.0, 20.0, 97.4, -0.02},      // at a node: the pipe arriving
        {70.0, 70.0, 96.5, -1.0 / 60},  //
        {150.0, 70.0, 96.5, -1.0 / 60}, // beyond the last: the last pipe
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cursor);
        // The position goes in as the cursor and comes back as the middle of the pipe; its level
        // of 0 is replaced.
        PipePosition at{c.cursor, 0.0};
        double grade = 0.0;
        ASSERT_TRUE(PipeGradeAtCursor(control, at, grade));
        EXPECT_NEAR(at.chainage, c.middle, 1e-9);
        EXPECT_NEAR(at.level, c.level, 1e-9);
        EXPECT_NEAR(grade, c.grade, 1e-12);
        // The window has to hold the same slope, since that is what locks the cursor to the grade.
        EXPECT_NEAR(dbfRoadWnd()->Slope(), c.grade, 1e-12);
    }
    uiClearAnswers();
    uiQueueAnswer(IDNO);
    ClosePipeControl();
    CPipeControl& single = Control("[PipeLong]\nMH1=MH1,0.000,98.000,1,97.800\n");
    PipePosition at{10.0, 5.0};
    double grade = 7.0;
    // A single node has no pipe, so the call reports false and must leave the cursor's chainage
    // alone.
    EXPECT_FALSE(PipeGradeAtCursor(single, at, grade));
    EXPECT_DOUBLE_EQ(at.chainage, 10.0);
}

TEST_F(PipeLongSection, TheMeasureReportsDistancesAndGradeInfiniteOnEqualChainages) {
    Control();
    tPipeSend(tPipeEvent(kRoadKey, 0, 0, 119));
    EXPECT_EQ(pipeViewState().mode, kPipeMeasureStart);
    uiClearAnswers();
    tPipeSend(tPipeEvent(kRoadLeftDown, 10.0, 100.0));
    EXPECT_EQ(pipeViewState().mode, kPipeMeasureEnd);
    // Both points have chainage 10, so the grade would divide by zero and is reported as INF,
    // while the slope distance is the plain height of 3.
    tPipeSend(tPipeEvent(kRoadLeftDown, 10.0, 97.0));
    // The second measurement starts without the key, because the mode goes back to the start point
    // after each result.
    tPipeSend(tPipeEvent(kRoadLeftDown, 10.0, 100.0));
    tPipeSend(tPipeEvent(kRoadLeftDown, 50.0, 98.0));
    const std::vector<std::string> boxes = tMessageBoxTexts();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "Measure: Hor. Dist:  0.000\nVer. Dist:  3.000\nSlope Dist: 3.000\nGrade:       INF%");
    // From (10, 100) to (50, 98): the distance is the root of 40² + 2² = 40.050 and the grade -2 /
    // 40 = -5%. The vertical distance is given without its sign; only the grade shows the fall.
    EXPECT_EQ(boxes[1], "Measure: Hor. Dist:  40.000\nVer. Dist:  2.000\nSlope Dist: 40.050\nGrade:       -5.000%");
    EXPECT_EQ(pipeViewState().mode, kPipeMeasureStart);
}

TEST_F(PipeLongSection, TheModeKeysSetTheModesAndTheirPrompts) {
    Control();
    struct Case {
        int key;
        int mode;
        const char* prompt;
    };
    const Case cases[] = {
        {0, kPipeInsert, "Indicate position for new bend point"},
        {1, kPipeEdit, "Indicate bend point to edit"},
        {2, kPipeDelete, "Indicate bend point to delete"},
        {3, kPipeMove, "Indicate bend point to move"},
        {119, kPipeMeasureStart, "Measure: Indicate start point"},
    };
    for (const Case& c : cases) {
        // Each key is sent while the mode of the one before is still on, so the modes must change
        // over directly, without an Escape between them.
        tPipeSend(tPipeEvent(kRoadKey, 0, 0, c.key));
        EXPECT_EQ(pipeViewState().mode, c.mode) << c.key;
        EXPECT_STREQ(dbfRoadWnd()->SavedPrompt(), c.prompt);
    }
}

TEST_F(PipeLongSection, TheWindowClosingEndsThePipeControl) {
    Control();
    uiClearAnswers();
    uiQueueAnswer(IDNO);
    tPipeSend(tPipeEvent(kRoadClosed));
    EXPECT_EQ(pipeControl(), nullptr);
}

TEST_F(PipeLongSection, TheControlMadeWithItsViewStaysTheRoadFunctionThatAnotherEnds) {
    Control();
    ASSERT_NE(pipeControl(), nullptr);
    EXPECT_NE(dbfRoadWnd(), nullptr);
    // The road's current function is known by the address of the routine that ends it. Opening the
    // window for the view must not replace that entry, or dbfRoadChangeOrExit below would not
    // close this control.
    EXPECT_EQ(dbfCurrentClass(), &ClosePipeControl);
    uiClearAnswers();
    uiQueueAnswer(IDNO);
    EXPECT_EQ(dbfRoadChangeOrExit(), 1);
    EXPECT_EQ(pipeControl(), nullptr);
}

TEST_F(PipeLongSection, TheOnlyNodeDeletedLeavesNoPipelineAfterASaveAndReload) {
    CPipeControl& control = Control("[PipeLong]\nMH1=A,50.000,97.000,1,96.500\n");
    roadPipeGraphicalDelete();
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    // The click is 40 away from the only node, which is still picked.
    tPipeSend(tPipeEvent(kRoadLeftDown, 10.0, 90.0));
    EXPECT_TRUE(control.Nodes().empty());
    control.SaveNodes();
    // Saving no nodes has to empty the stored section. If the old entry stayed, the reload below
    // would bring the deleted node back.
    EXPECT_TRUE(StoredSection("PipeLong").empty());
    uiQueueAnswer(IDNO);
    ClosePipeControl();
    // The command does nothing itself; it is run to have a new control made from what is stored.
    RunPipeCommand(false, true, [](CPipeControl&, bool) {});
    ASSERT_NE(pipeControl(), nullptr);
    EXPECT_TRUE(pipeControl()->Nodes().empty());
}

// Rows are never sorted: a bend dragged past its next node stays in its row
// at the dropped chainage, and is stored and drawn there.
TEST_F(PipeLongSection, ABendDraggedPastItsNeighbourKeepsItsRowAtTheDroppedPlace) {
    CPipeControl& control = Control();
    roadPipeGraphicalMove();
    tPipeSend(tPipeEvent(kRoadLeftDown, 41.0, 97.0));
    tPipeSend(tPipeEvent(kRoadCursorMoved, 120.0, 95.0));
    // The drop is clicked at 0, 0, but the bend stays at the last cursor position, 120 and 95.
    tPipeSend(tPipeEvent(kRoadLeftDown, 0.0, 0.0));
    const std::vector<PipeSheetNode> nodes = control.Nodes();
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes[1].row, 2);
    EXPECT_DOUBLE_EQ(nodes[1].node.chainage, 120.0);
    EXPECT_DOUBLE_EQ(nodes[1].node.invertIn, 95.0);
    // A bend has no drop to keep. Treated like a manhole, its inverts of 97 and 0 would give a
    // drop of 97 and an invert out of -2.
    EXPECT_DOUBLE_EQ(nodes[1].node.invertOut, 0.0);
    EXPECT_EQ(nodes[2].node.name, "MH3");
    control.SaveNodes();
    // The stored key follows the row, so the second row is MH2 even though the bend has no name
    // and now lies beyond MH3.
    EXPECT_EQ(StoredSection("PipeLong")[1], "MH2=,120.000,95.000,0,0.000");
}
