// The polyline verbs answered by typed-ahead text, and the adding of polylines
// and vertices they stand on: the vertices stored, the ids taken, what ends
// each verb, and a polyline outgrowing its object.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cad/draw/basic_elements.h"
#include "cad/draw/polyline_commands.h"
#include "cad/engine/element_adding.h"
#include "cad/engine/immediate_adds.h"
#include "cad/render/polyline_adding.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/polyline_records.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/vmem_settings.h"
#include "found_elements.h"
#include "macro_fixture.h"
#include "platform/ui/modal_answers.h"

namespace {

// Runs the polyline verbs on typed-ahead answers and compares the stored vertices in world units.
// The default radius, pending ids and maximum object size are globals that the tests change, so
// SetUp and TearDown between them put those back.
class PolylineCommandsTest : public MacroTest {
public:
    void SetUp() override {
        MacroTest::SetUp();
        // POLYBULGE overwrites this with the last radius answered, so a known value is needed at
        // the start.
        cadDefaultRadius = 10.0;
        cadElementIds() = tElementIdState();
        uiClearAnswers();
    }
    void TearDown() override {
        cadElementIds() = tElementIdState();
        // The overflow test lowers the limit to 2000; later tests must not inherit it.
        cadMaxPatternSize = kDefaultMaxPatternSize;
        MacroTest::TearDown();
    }

    int Run(const char* verb, const char* answers) { return Commands().InvokeVerb(verb, answers, false); }
    std::vector<FoundElement> Polylines() { return FindElements(Engine(), kRecPolyline); }

    // The vertices of a found polyline in world units, with their kinds.
    struct V {
        double x, y;
        int kind;
    };
    std::vector<V> World(const FoundElement& p) {
        std::vector<V> out;
        for (const tPolylineVertex& v : cadPolylineVertices(p.data())) {
            // DrawingToWorld changes its arguments in place, so the stored coordinates are copied
            // first.
            double x = v.x, y = v.y;
            Engine().DrawingToWorld(x, y);
            out.push_back({x, y, v.GetKind()});
        }
        return out;
    }
    void ExpectVertices(const FoundElement& p, const std::vector<V>& expected) {
        const std::vector<V> got = World(p);
        // Guards the indexing below when the counts differ. A failed ASSERT leaves only this
        // helper, and the calling test carries on.
        ASSERT_EQ(expected.size(), got.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(expected[i].x, got[i].x, 1e-6) << "vertex " << i;
            EXPECT_NEAR(expected[i].y, got[i].y, 1e-6) << "vertex " << i;
            EXPECT_EQ(expected[i].kind, got[i].kind) << "vertex " << i;
        }
    }
    static std::vector<std::string> Errors() { return Shown("MessageBox"); }

    // A line and a counter-clockwise arc between world points, in the current object.
    void Line(double x1, double y1, double x2, double y2) {
        // The conversion overwrites the parameters, which are passed by value, so the caller's
        // numbers stay in world units.
        Engine().WorldToDrawing(x1, y1);
        Engine().WorldToDrawing(x2, y2);
        cadAddDefaultLine(Engine(), x1, y1, x2, y2);
    }
    void Arc(double sx, double sy, double cx, double cy, double ex, double ey) {
        // The points are start, centre and end, in that order. Giving the same point for start and
        // end makes a full circle, which the circle test uses.
        Engine().WorldToDrawing(sx, sy);
        Engine().WorldToDrawing(cx, cy);
        Engine().WorldToDrawing(ex, ey);
        cadAddArc(Engine(), sx, sy, cx, cy, ex, ey, 0, 1, 1, 0, 0, 1, 0);
    }
};

TEST_F(PolylineCommandsTest, PlineStoresEveryPointWithTheLineDefaultsAndPendingIds) {
    // The defaults are edited in place before the verb runs; the checks on pen, line type and
    // closed flag show that the new polyline takes them over.
    std::uint8_t* d = Engine().GetDrawingState().GetLineArcDefaults();
    cadPut<std::int32_t>(d, LineArcDefaultsLayout::kPen, 5);
    cadPut<std::int16_t>(d, LineArcDefaultsLayout::kLineType, 3);
    cadPut<std::int16_t>(d, 74, 1);  // closed
    // Three pending ids are handed out in order: 41 becomes the record's key, 42 its start node
    // and 43 its end node.
    EXPECT_EQ(0, Run("SETID", "41 42 43"));
    EXPECT_EQ(3, Run("PLINE", "[0,0] [10,0] [10,10]"));
    const auto found = Polylines();
    ASSERT_EQ(1u, found.size());
    ExpectVertices(found[0], {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
    const std::uint8_t* p = found[0].data();
    // The offset at which a fourth vertex would begin is also the length of a record holding
    // three.
    EXPECT_EQ(cadPolylineVertex(3), cadRecordLength(p));
    EXPECT_EQ(41, tRecordHeader(const_cast<std::uint8_t*>(p)).GetKey());
    EXPECT_EQ(42, cadGet<std::int32_t>(p, PolylineLayout::kStartNode));
    EXPECT_EQ(43, cadGet<std::int32_t>(p, PolylineLayout::kEndNode));
    EXPECT_EQ(5, cadGet<std::int32_t>(p, PolylineLayout::kPen));
    EXPECT_EQ(3, p[PolylineLayout::kLineType]);
    EXPECT_TRUE(cadPolylineClosed(p));
    EXPECT_EQ(0, cadElementIds().count);  // consumed
}

TEST_F(PolylineCommandsTest, PlineEndedAfterItsFirstPointByAMacroKeepsOneVertex) {
    // The answers run out after one point. The verb still ends normally, returns 1 and leaves the
    // one-vertex polyline in the drawing.
    EXPECT_EQ(1, Run("PLINE", "[3,4]"));
    const auto found = Polylines();
    ASSERT_EQ(1u, found.size());
    ExpectVertices(found[0], {{3, 4, 0}});
}

TEST_F(PolylineCommandsTest, VertexVerbsAppendTheirKindsToTheLastPolylineOnly) {
    ASSERT_EQ(2, Run("PLINE", "[0,0] [10,0]"));
    // Each verb returns the number of points it took, not the polyline's total. The kinds appended
    // are 2 for the counter-clockwise verb, 0 for plain vertices and 1 for the clockwise verb.
    EXPECT_EQ(1, Run("PCCWARCVERTEX", "[10,10]"));
    EXPECT_EQ(2, Run("PVERTEX", "[10,20] [0,20]"));
    EXPECT_EQ(1, Run("PCWARCVERTEX", "[0,30]"));
    ExpectVertices(Polylines()[0], {{0, 0, 0}, {10, 0, 0}, {10, 10, 2}, {10, 20, 0}, {0, 20, 0}, {0, 30, 1}});

    // With a line last, nothing is added and the count still grows.
    Engine().GetVirtualDrawing().addpat("_");
    Line(0, 0, 1, 1);
    // The last element is now a line, so the two points have nowhere to go. The result still
    // counts them, while the earlier polyline stays at its six vertices.
    EXPECT_EQ(2, Run("PVERTEX", "[5,5] [6,6]"));
    EXPECT_EQ(6u, World(Polylines()[0]).size());
}

TEST_F(PolylineCommandsTest, SetIdKeepsTheFirstTenIds) {
    EXPECT_EQ(0, Run("SETID", "1 2 3 4 5 6 7 8 9 10 11 12"));
    const tElementIdState& ids = cadElementIds();
    // Twelve numbers were given and the last two are dropped. The ASSERT keeps the look at
    // pending[9] below from reading an entry that was not filled.
    ASSERT_EQ(10, ids.count);
    EXPECT_EQ(1, ids.pending[0]);
    EXPECT_EQ(10, ids.pending[9]);
    // A new SETID starts the list afresh.
    EXPECT_EQ(0, Run("SETID", "7"));
    EXPECT_EQ(1, cadElementIds().count);
    EXPECT_EQ(7, cadElementIds().pending[0]);
}

TEST_F(PolylineCommandsTest, PolyBulgeWithBendsRepeatsEachInnerCorner) {
    // After the second point, a radius follows each point, and giving the last point again ends
    // the verb. A radius of 0 makes a sharp bend, stored as the corner twice: 1 start + 2 + 2 + 1
    // end = 6.
    EXPECT_EQ(6, Run("POLYBULGE", "[0,0] [10,0] 0 [10,10] 0 [20,10] 0 [20,10]"));
    ExpectVertices(Polylines()[0],
                   {{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 10, 0}, {10, 10, 0}, {20, 10, 0}});
}

TEST_F(PolylineCommandsTest, PolyBulgeRoundsCornersTangentToBothLegs) {
    // A left turn and a right turn of radius 2.
    EXPECT_EQ(10, Run("POLYBULGE", "[0,0] [10,0] 2 [10,10] 2 [20,10] 2 [20,10]"));
    ExpectVertices(Polylines()[0], {{0, 0, 0},
                                    {8, 0, 0},
                                    {8, 2, kVertexCcwCentre},
                                    {10, 2, 0},
                                    {10, 2, 0},
                                    {10, 8, 0},
                                    {12, 8, kVertexCwCentre},
                                    {12, 10, 0},
                                    {12, 10, 0},
                                    {20, 10, 0}});
    // The last radius answered stays behind as the default, replacing the 10 from SetUp.
    EXPECT_EQ(2.0, cadDefaultRadius);
}

TEST_F(PolylineCommandsTest, PolyBulgeDropsACornerWhoseLegTurnsStraightBack) {
    // [0,0] -> [10,0] -> back to [5,0]: no arc meets both legs; the corner is asked again.
    EXPECT_EQ(6, Run("POLYBULGE", "[0,0] [10,0] 2 [5,0] [10,0] 2 [10,10] 2 [10,10]"));
    const std::vector<V> got = World(Polylines()[0]);
    for (const V& v : got) {
        // Checked separately so that a corner computed from such a turn shows up as an infinity or
        // NaN, not merely as a wrong position.
        EXPECT_TRUE(std::isfinite(v.x));
        EXPECT_TRUE(std::isfinite(v.y));
    }
    ExpectVertices(Polylines()[0],
                   {{0, 0, 0}, {8, 0, 0}, {8, 2, kVertexCcwCentre}, {10, 2, 0}, {10, 2, 0}, {10, 10, 0}});
}

TEST_F(PolylineCommandsTest, BulgeCornerTurnTable) {
    // The first leg runs from (0,0) to (10,0) and the radius is 1; only the next point varies. For
    // (10,10) the tangent points are (9,0) and (10,1) about the centre (9,1).
    struct Case {
        double nx, ny;
        bool found, clockwise;
    } cases[] = {
        {10, 10, true, false},   // left turn
        {10, -10, true, true},   // right turn
        {0, 0, false, false},    // straight back
        {20, 0, false, false},   // straight on: the arc would be a whole circle
        {20, 0.5, true, false},  // nearly straight on
    };
    for (const Case& c : cases) {
        tBulgeCorner corner;
        ASSERT_EQ(c.found, cadBulgeCorner(0, 0, 10, 0, c.nx, c.ny, 1, corner)) << c.nx << "," << c.ny;
        // When no arc exists, the result alone is checked, since the corner has no values to
        // compare.
        if (!c.found)
            continue;
        EXPECT_EQ(c.clockwise, corner.clockwise) << c.nx << "," << c.ny;
        // Both tangent points lie at the radius from the centre.
        EXPECT_NEAR(1, std::hypot(corner.t1x - corner.mx, corner.t1y - corner.my), 1e-9);
        EXPECT_NEAR(1, std::hypot(corner.t2x - corner.mx, corner.t2y - corner.my), 1e-9);
        EXPECT_NEAR(0, corner.t1y, 1e-9);  // on the first leg
    }
}

TEST_F(PolylineCommandsTest, CopyToPolyFollowsLinesAndArcsEndToEnd) {
    // The pick at (1,0) is nearer to the (0,0) end, so the polyline starts there although the line
    // was stored from (10,0).
    Line(10, 0, 0, 0);  // given backwards: picked at (1,0) it runs forwards
    Arc(10, 0, 10, 5, 10, 10);
    Line(10, 10, 0, 10);
    Engine().GetVirtualDrawing().addpat("_");
    // The arc has its centre at (10,5) and radius 5, so (14.9,5) is 0.1 from its rightmost point.
    // It adds two vertices, its centre and its far end, while each following line adds only its
    // far end: five in all.
    EXPECT_EQ(0, Run("COPYTOPOLY", "[1,0] [14.9,5] [5,10]"));
    const auto found = Polylines();
    ASSERT_EQ(1u, found.size());
    ExpectVertices(found[0], {{0, 0, 0}, {10, 0, 0}, {10, 5, kVertexCcwCentre}, {10, 10, 0}, {0, 10, 0}});
    EXPECT_EQ(1, found[0].data()[PolylineLayout::kLineType]);
    EXPECT_FLOAT_EQ(1.0f, cadPolylineFillScale(found[0].data()));
}

TEST_F(PolylineCommandsTest, CopyToPolyTakesACircleOnlyFirst) {
    Arc(10, 0, 0, 0, 10, 0);
    Line(50, 0, 60, 0);
    Engine().GetVirtualDrawing().addpat("_");
    // The pick is 0.5 outside the circle of radius 10. A circle completes the polyline on its own:
    // start, centre, and the start again as the end.
    EXPECT_EQ(0, Run("COPYTOPOLY", "[10.5,0]"));
    ExpectVertices(Polylines()[0], {{10, 0, 0}, {0, 0, 1}, {10, 0, 0}});

    // Later the circle is refused and the run goes on; two items only make nothing.
    uiClearAnswers();
    // The line at (51,0) is taken first, then (0,10) lies on the circle, which is refused because
    // a run has begun. The line alone gives two vertices, hence the second message and no new
    // polyline.
    EXPECT_EQ(0, Run("COPYTOPOLY", "[51,0] [0,10]"));
    const auto errors = Errors();
    ASSERT_EQ(2u, errors.size());
    EXPECT_NE(std::string::npos, errors[0].find("Circles can only be selected by themselves"));
    EXPECT_NE(std::string::npos, errors[1].find("Polyline requires 3 or more vertices"));
    EXPECT_EQ(1u, Polylines().size());
}

TEST_F(PolylineCommandsTest, AddingAVertexToAnythingButAPolylineFails) {
    cadAddDefaultLine(Engine(), 0, 0, 1, 1);
    // The length is taken before the attempt, so that a record which grew despite the -1 would be
    // noticed.
    const std::int32_t before =
        tPatternHeader(Engine().GetVirtualDrawing().CurrentObject()).GetObjectLength();
    EXPECT_EQ(-1, cadAddPolylineVertex(Engine(), tPolylineVertex::Point(2, 2)));
    EXPECT_EQ(before, tPatternHeader(Engine().GetVirtualDrawing().CurrentObject()).GetObjectLength());
}

TEST_F(PolylineCommandsTest, APolylineOutgrowingItsObjectKeepsEveryVertexAndSegment) {
    // Small enough that 120 vertices cannot stay in one object, which the check for at least two
    // pieces confirms.
    cadMaxPatternSize = 2000;
    // Starts a polyline without vertices; the loop supplies them one by one, and each call must
    // succeed even when it causes a split.
    ASSERT_EQ(0, cadAddPolyline(Engine(), Engine().GetDrawingState().GetLineArcDefaults()));
    const int n = 120;
    for (int i = 0; i < n; ++i)
        ASSERT_EQ(0, cadAddPolylineVertex(Engine(), tPolylineVertex::Point(i, i % 2)));
    // Every object stays within the maximum; the pieces join end to start.
    std::vector<std::vector<tPolylineVertex>> pieces;
    for (const FoundElement& p : Polylines())
        pieces.push_back(cadPolylineVertices(p.data()));
    ASSERT_GE(pieces.size(), 2u);
    std::vector<double> xs;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        ASSERT_FALSE(pieces[k].empty());
        // A later piece begins with a copy of the vertex that ended the piece before, so that the
        // segment between them is not lost. Skipping that copy leaves each original vertex once in
        // xs.
        for (std::size_t i = k == 0 ? 0 : 1; i < pieces[k].size(); ++i)
            xs.push_back(pieces[k][i].x);
        if (k > 0) {
            EXPECT_EQ(pieces[k - 1].back().x, pieces[k].front().x);
        }
    }
    // Since x was the vertex's own index, a lost, doubled or misplaced vertex shows as a wrong
    // count or as a value that differs from its position.
    ASSERT_EQ(static_cast<std::size_t>(n), xs.size());
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(static_cast<double>(i), xs[static_cast<std::size_t>(i)]);
    EXPECT_LE(tPatternHeader(Engine().GetVirtualDrawing().CurrentObject()).GetObjectLength(),
              cadMaxPatternSize);
}

}  // namespace
