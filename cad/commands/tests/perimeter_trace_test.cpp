/*
 * Drives the AUTOPERIM verb with typed-ahead answers and checks the outline it leaves in the
 * current object. A test draws lines and arcs, stores them with addpat so that the traced sides
 * land in an object of their own, invokes the verb and reads the sides back. One fixture reads
 * lines alone and checks chaining and signed area; the other turns lines and arcs into text and
 * compares it with an exact expected string. Both set the global tolerance and dashed-line switch
 * before a test, because those globals outlive the fixture. Figures are given in millimetres,
 * multiplied by kMm on the way in and divided by it on the way out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "cad/base/perimeter_tolerance.h"
#include "cad/draw/perimeter_entry.h"
#include "cad/draw/perimeter_measure.h"
#include "cad/engine/element_adding.h"
#include "cad/store/element_records.h"
#include "hatch_fixture.h"
#include "platform/ui/modal_answers.h"

namespace {

// One side in the direction it is walked, from (x1, y1) to (x2, y2). Area and ExpectChained both
// depend on that direction, so the ends must not be swapped.
struct Edge {
    double x1, y1, x2, y2;
};

class PerimeterTrace : public HatchTest {
public:
    void SetUp() override {
        HatchTest::SetUp();
        cadPerimeterTolerance = 10.0;
        cadAcceptDashedLinetypes = false;
    }
    void TearDown() override {
        // The dashed-side test finishes with this switch on, so it has to be turned off again for
        // the tests that follow.
        cadAcceptDashedLinetypes = false;
        HatchTest::TearDown();
    }
    static void Solid(std::uint8_t* line) { line[LineLayout::kLineType] = 1; }
    // A rectangle of four lines stored as an object of its own (mm).
    void Rectangle(double x0, double y0, double x1, double y1) {
        // Closes whatever was being built, so that the four lines share an object with nothing
        // else. The second addpat leaves a fresh current object, which is where Perimeter() later
        // looks for the traced sides.
        Drawing().addpat("_");
        Solid(AddLine(x0 * kMm, y0 * kMm, x1 * kMm, y0 * kMm));
        Solid(AddLine(x1 * kMm, y0 * kMm, x1 * kMm, y1 * kMm));
        Solid(AddLine(x1 * kMm, y1 * kMm, x0 * kMm, y1 * kMm));
        Solid(AddLine(x0 * kMm, y1 * kMm, x0 * kMm, y0 * kMm));
        Drawing().addpat("_");
    }
    // The lines of the current object in mm.
    std::vector<Edge> Perimeter() {
        std::vector<Edge> edges;
        std::uint8_t* object = Drawing().CurrentObject();
        cadForEachElement(object, [&](std::uint8_t* e) {
            // Arcs are skipped, so for a figure with curved sides the result is shorter than the
            // object and does not form a closed chain.
            if (cadRecordType(e) == kRecLine)
                edges.push_back(
                    {cadGet<double>(e, LineLayout::kX1) / kMm, cadGet<double>(e, LineLayout::kY1) / kMm,
                     cadGet<double>(e, LineLayout::kX2) / kMm, cadGet<double>(e, LineLayout::kY2) / kMm});
            // True asks for the next element; the tests that expect four sides rely on the
            // iteration going on.
            return true;
        });
        return edges;
    }
    // The signed area of the closed chain (mm², positive counter-clockwise).
    static double Area(const std::vector<Edge>& edges) {
        // Shoelace sum. For the 100 by 60 rectangle the right and top sides each add 6000 and the
        // two sides through the origin add 0, so twice is 12000 and the area 6000. Walked
        // clockwise, the same sides would give -6000, which is how the tests detect direction.
        double twice = 0;
        for (const Edge& e : edges)
            twice += e.x1 * e.y2 - e.x2 * e.y1;
        return twice / 2;
    }
    static void ExpectChained(const std::vector<Edge>& edges) {
        // The modulo joins the last side back to the first, so a gap at the closing corner fails
        // too. An empty list passes without a check, so callers need their own test that something
        // was traced.
        for (std::size_t i = 0; i < edges.size(); ++i) {
            const Edge& a = edges[i];
            const Edge& b = edges[(i + 1) % edges.size()];
            EXPECT_NEAR(a.x2, b.x1, 1e-3) << i;
            EXPECT_NEAR(a.y2, b.y1, 1e-3) << i;
        }
    }
};

TEST_F(PerimeterTrace, APickInsideARectangleOutlinesItCounterClockwise) {
    Rectangle(0, 0, 100, 60);
    // The leading 0 leaves the picked line out as the starting side, and a 1 takes it first. The
    // pick is 5 mm above the bottom side, which makes that side the nearest. The result is the
    // number of parts walked.
    EXPECT_EQ(4, Commands().InvokeVerb("AUTOPERIM", ("0 " + Pt(30 * kMm, 5 * kMm)).c_str(), false));
    const std::vector<Edge> edges = Perimeter();
    ASSERT_EQ(4u, edges.size());
    ExpectChained(edges);
    EXPECT_NEAR(6000, Area(edges), 1e-3);
}

TEST_F(PerimeterTrace, TakingTheFirstLineStartsAtItsEndTheWalkLeaves) {
    Rectangle(0, 0, 100, 60);
    EXPECT_EQ(4, Commands().InvokeVerb("AUTOPERIM", ("1 " + Pt(30 * kMm, 5 * kMm)).c_str(), false));
    const std::vector<Edge> edges = Perimeter();
    ASSERT_FALSE(edges.empty());
    EXPECT_NEAR(0, edges[0].x1, 1e-3);  // the bottom side's left end, walked left to right
    EXPECT_NEAR(0, edges[0].y1, 1e-3);
    EXPECT_NEAR(100, edges[0].x2, 1e-3);
    EXPECT_NEAR(6000, Area(edges), 1e-3);
}

TEST_F(PerimeterTrace, OverlappingRectanglesGiveOnlyTheOverlapPicked) {
    Rectangle(0, 0, 100, 60);
    Rectangle(60, 30, 160, 90);
    // The figures overlap in x 60 to 100 and y 30 to 60, hence 40 by 30. The pick lies 5 mm above
    // the second rectangle's bottom side, and the walk has to change from one stored object to the
    // other where their sides cross.
    EXPECT_EQ(4, Commands().InvokeVerb("AUTOPERIM", ("0 " + Pt(80 * kMm, 35 * kMm)).c_str(), false));
    const std::vector<Edge> edges = Perimeter();
    ASSERT_EQ(4u, edges.size());
    ExpectChained(edges);
    EXPECT_NEAR(40 * 30, Area(edges), 1e-3);
}

TEST_F(PerimeterTrace, ADashedSideIsPassedThroughUntilDashesAreAccepted) {
    // A dashed line splits the rectangle in two.
    Rectangle(0, 0, 100, 60);
    Drawing().addpat("_");
    std::uint8_t* split = AddLine(50 * kMm, 0, 50 * kMm, 60 * kMm);
    // Line type 2 stands in for a dashed line here, against the 1 that Solid writes.
    split[LineLayout::kLineType] = 2;
    Drawing().addpat("_");
    struct Case {
        bool dashes;
        double area;
    };
    // The pick at x = 20 is left of the split at x = 50. With dashes ignored the walk goes round
    // the full 100 by 60; with dashes accepted it turns up the split and encloses 50 by 60, which
    // is 3000.
    for (const Case c : {Case{false, 6000}, Case{true, 3000}}) {
        SCOPED_TRACE(c.dashes);
        cadAcceptDashedLinetypes = c.dashes;
        // Perimeter() reads the whole current object, so the second case must not find the sides
        // traced by the first one there.
        Drawing().InitCurrentPattern("_");
        Commands().InvokeVerb("AUTOPERIM", ("0 " + Pt(20 * kMm, 5 * kMm)).c_str(), false);
        const std::vector<Edge> edges = Perimeter();
        ExpectChained(edges);
        EXPECT_NEAR(c.area, Area(edges), 1e-3);
    }
}

TEST_F(PerimeterTrace, WithoutAnyLineThePickIsReportedAndAskedAgain) {
    Drawing().addpat("_");
    AddArc(0, 0, 50 * kMm, 0, 1.5);
    Drawing().addpat("_");
    // The only element is an arc, which does not serve as the line to start from. The first pick
    // is turned down with a message, and the trailing [#] answers the repeated question so that
    // the verb can finish with 0.
    EXPECT_EQ(0, Commands().InvokeVerb("AUTOPERIM", ("0 " + Pt(0, 0) + " [#]").c_str(), false));
    EXPECT_EQ(std::vector<std::string>{"No line found near cursor"}, Shown("MessageBox"));
    EXPECT_TRUE(Perimeter().empty());
}

TEST_F(PerimeterTrace, AutoFromThePerimeterMenuEndsTheEntryWhenSatisfied) {
    Rectangle(0, 0, 100, 60);
    // The answers are queued before the entry starts: A chooses the automatic trace, the point is
    // its pick and Y accepts the outline. The entry then returns 1, not the number of sides.
    Type("A " + Pt(30 * kMm, 5 * kMm) + " Y");
    EXPECT_EQ(1, cadEnterPerimeter(Engine(), 0));
    EXPECT_EQ(4u, Perimeter().size());
}

TEST_F(PerimeterTrace, AnArcSideIsWalkedTheWayTheWalkGoes) {
    // A half disc: a line across and the arc round its right.
    const double r = 50 * kMm;
    Drawing().addpat("_");
    // The line is stored running upwards, from -r to r. A counter-clockwise walk follows the arc
    // up and must come back down this line, against its stored direction.
    Solid(AddLine(0, -r, 0, r));
    std::uint8_t* arc = AddArc(0, 0, r, -std::numbers::pi / 2, std::numbers::pi / 2);
    arc[ArcLayout::kLineType] = 1;
    Drawing().addpat("_");
    EXPECT_EQ(2, Commands().InvokeVerb("AUTOPERIM", ("0 " + Pt(5 * kMm, 0)).c_str(), false));
    std::uint8_t* object = Drawing().CurrentObject();
    const double world = Engine().DrawingToWorldLength(r);
    // Perimeter() would drop the arc, so the area comes from cadMeasurePerimeter, which works in
    // world units. The expected value is half a disc, pi r² / 2, and the tolerance grows with the
    // square of the radius. An arc followed the wrong way round would not give this area.
    EXPECT_NEAR(std::numbers::pi * world * world / 2, cadMeasurePerimeter(Engine(), object).area,
                1e-3 * world * world);
}

// One walked part of a traced perimeter, in millimetres.
struct Part {
    // Record type as stored; Describe treats kRecLine as a line and anything else as an arc.
    int type;
    double x1, y1, x2, y2;
    int clockwise;  // arcs only
};

class PerimeterTraceDrawings : public HatchTest {
public:
    void SetUp() override {
        HatchTest::SetUp();
        cadPerimeterTolerance = 10.0;
        cadAcceptDashedLinetypes = false;
    }
    void TearDown() override {
        cadPerimeterTolerance = 10.0;
        cadAcceptDashedLinetypes = false;
        HatchTest::TearDown();
    }
    // A solid line in millimetres, in the object being built.
    std::uint8_t* Line(double x1, double y1, double x2, double y2, std::uint8_t lineType = 1) {
        // The returned pointer leads into the stored record, so a caller can still change its
        // bytes, as is done here for the line type.
        std::uint8_t* e = AddLine(x1 * kMm, y1 * kMm, x2 * kMm, y2 * kMm);
        e[LineLayout::kLineType] = lineType;
        return e;
    }
    // A solid counter-clockwise arc about (cx, cy) from angle a0 to a1 (degrees).
    void Arc(double cx, double cy, double r, double a0, double a1) {
        std::uint8_t* e =
            AddArc(cx * kMm, cy * kMm, r * kMm, a0 * std::numbers::pi / 180, a1 * std::numbers::pi / 180);
        e[ArcLayout::kLineType] = 1;
    }
    void Outline(double x1, double y1, double x2, double y2) {
        // Sides go in as bottom, right, top, left, which is counter-clockwise when x1 < x2 and y1
        // < y2. No object is closed here, so lines added before or after share the object until
        // Store() is called.
        Line(x1, y1, x2, y1);
        Line(x2, y1, x2, y2);
        Line(x2, y2, x1, y2);
        Line(x1, y2, x1, y1);
    }
    // Ends the object being built: the next lines go into one of their own.
    void Store() { Drawing().addpat("_"); }
    std::string Pick(double x, double y) { return Pt(x * kMm, y * kMm); }
    std::int32_t Trace(double x, double y, int takeFirstLine) {
        // Without this the traced parts would be appended to the object that holds the figure, and
        // Traced() would return both.
        Store();
        return Commands().InvokeVerb("AUTOPERIM", (std::to_string(takeFirstLine) + " " + Pick(x, y)).c_str(),
                                     false);
    }
    std::vector<Part> Traced() {
        // Works on a copy of the bytes from the object's start to its current end. The header of
        // the copy is given that length before Elements walks it, so the object in the drawing is
        // left unaltered.
        current.assign(Drawing().CurrentObject(), Drawing().CurrentObject() + (Drawing().CurrentObjectEnd() -
                                                                               Drawing().CurrentObject()));
        tPatternHeader(current.data()).SetObjectLength(static_cast<std::int32_t>(current.size()));
        std::vector<Part> parts;
        for (const std::uint8_t* e : Elements(current)) {
            // Lines and arcs keep their end points at different offsets, so the record type has to
            // be known before a coordinate is read. For an arc, start and end are read as stored,
            // together with its direction flag.
            const bool line = cadRecordType(e) == kRecLine;
            parts.push_back({cadRecordType(e),
                             cadGet<double>(e, line ? LineLayout::kX1 : ArcLayout::kStartX) / kMm,
                             cadGet<double>(e, line ? LineLayout::kY1 : ArcLayout::kStartY) / kMm,
                             cadGet<double>(e, line ? LineLayout::kX2 : ArcLayout::kEndX) / kMm,
                             cadGet<double>(e, line ? LineLayout::kY2 : ArcLayout::kEndY) / kMm,
                             line ? 0 : cadGet<std::int16_t>(e, ArcLayout::kCw)});
        }
        return parts;
    }
    std::vector<std::uint8_t> current;
};

// The parts as "L x1,y1>x2,y2" or "A ... cw|ccw", coordinates rounded to 0.01 mm.
std::string Describe(const std::vector<Part>& parts) {
    std::string text;
    char one[160];
    for (const Part& p : parts) {
        // Adding 0.0 turns a negative zero into a plain one. A coordinate of -0.001 rounds to -0,
        // which %g would print as "-0" and so fail the text comparison.
        auto r = [](double v) { return std::round(v * 100) / 100 + 0.0; };
        std::snprintf(one, sizeof one, "%s %g,%g>%g,%g%s; ", p.type == kRecLine ? "L" : "A", r(p.x1), r(p.y1),
                      r(p.x2), r(p.y2), p.type == kRecLine ? "" : (p.clockwise ? " cw" : " ccw"));
        text += one;
    }
    return text;
}

TEST_F(PerimeterTraceDrawings, TracesTheRegionOnThePickedSideOfATableOfDrawings) {
    struct Case {
        const char* name;
        // A plain function pointer, which the lambdas in the table convert to because they capture
        // nothing; the fixture is therefore handed in as an argument.
        void (*draw)(PerimeterTraceDrawings&);
        double x, y;
        int takeFirstLine;
        std::int32_t result;
        std::string parts;
    };
    const Case cases[] = {
        {"rectangle: counter-clockwise from the first corner reached",
         [](PerimeterTraceDrawings& t) { t.Outline(0, 0, 100, 60); }, 50, 5, 0, 4,
         "L 100,0>100,60; L 100,60>0,60; L 0,60>0,0; L 0,0>100,0; "},
        {"rectangle with the first line: from the bottom side's left end",
         [](PerimeterTraceDrawings& t) { t.Outline(0, 0, 100, 60); }, 50, 5, 1, 4,
         "L 0,0>100,0; L 100,0>100,60; L 100,60>0,60; L 0,60>0,0; "},
        {"chain link: only the overlap",
         [](PerimeterTraceDrawings& t) {
             // The bottom of the second figure, y = 30, is nearest to the pick. It meets the first
             // figure's right side at (100,30), where the walk turns up, and the corners (100,60)
             // and (60,30) each belong to one figure only.
             t.Outline(0, 0, 100, 60);
             t.Store();
             t.Outline(60, 30, 160, 90);
         },
         80, 33, 0, 4, "L 100,30>100,60; L 100,60>60,60; L 60,60>60,30; L 60,30>100,30; "},
        {"a line cutting through splits the region",
         [](PerimeterTraceDrawings& t) {
             // The line sticks out 20 mm at both ends, so the region's corners at (40,60) and
             // (40,0) are crossings in the middle of lines, not end points.
             t.Outline(0, 0, 100, 60);
             t.Line(40, -20, 40, 80);
         },
         70, 5, 0, 4, "L 100,0>100,60; L 100,60>40,60; L 40,60>40,0; L 40,0>100,0; "},
        {"a spur off the side to the outside does not divert the walk",
         [](PerimeterTraceDrawings& t) {
             // The spur's foot at (100,30) still divides the right side, which is why five parts
             // are counted for a four-cornered region.
             t.Outline(0, 0, 100, 60);
             t.Line(100, 30, 140, 30);
         },
         50, 5, 1, 5, "L 0,0>100,0; L 100,0>100,30; L 100,30>100,60; L 100,60>0,60; L 0,60>0,0; "},
        {"island: picked inside the outer figure, the outer one only",
         [](PerimeterTraceDrawings& t) {
             t.Outline(0, 0, 200, 200);
             t.Store();
             t.Outline(80, 80, 120, 120);
         },
         100, 5, 1, 4, "L 0,0>200,0; L 200,0>200,200; L 200,200>0,200; L 0,200>0,0; "},
        {"island: picked outside it, the island clockwise",
         [](PerimeterTraceDrawings& t) {
             // The pick is 5 mm below the island's bottom side. Keeping the pick on the left of
             // the walk means following that side from right to left, and so the island clockwise.
             t.Outline(0, 0, 200, 200);
             t.Store();
             t.Outline(80, 80, 120, 120);
         },
         100, 75, 1, 4, "L 120,80>80,80; L 80,80>80,120; L 80,120>120,120; L 120,120>120,80; "},
        {"touching rectangles: the shared side bounds both",
         [](PerimeterTraceDrawings& t) {
             t.Outline(0, 0, 100, 60);
             t.Store();
             t.Outline(100, 0, 200, 60);
         },
         150, 5, 1, 4, "L 100,0>200,0; L 200,0>200,60; L 200,60>100,60; L 100,60>100,0; "},
        {"touching rectangles: the walk turns off the shared side, not back up it",
         [](PerimeterTraceDrawings& t) {
             // The shared side is stored twice, once upwards and once downwards. On reaching
             // (100,0) after coming down it, the walk must carry on to (200,0) and not return
             // along the other copy.
             t.Outline(0, 0, 100, 60);
             t.Store();
             t.Outline(100, 0, 200, 60);
         },
         150, 5, 0, 4, "L 200,0>200,60; L 200,60>100,60; L 100,60>100,0; L 100,0>200,0; "},
        {"touching rectangles stored the other way round",
         [](PerimeterTraceDrawings& t) {
             t.Outline(100, 0, 200, 60);
             t.Store();
             t.Outline(0, 0, 100, 60);
         },
         150, 5, 0, 4, "L 200,0>200,60; L 200,60>100,60; L 100,60>100,0; L 100,0>200,0; "},
        {"touching figures: a side drawn again the other way does not turn the walk back",
         [](PerimeterTraceDrawings& t) {
             t.Line(100, 0, 100, 60);
             t.Store();
             t.Outline(100, 0, 200, 60);
         },
         150, 5, 0, 4, "L 200,0>200,60; L 200,60>100,60; L 100,60>100,0; L 100,0>200,0; "},
        {"half disc picked inside: the arc counter-clockwise",
         [](PerimeterTraceDrawings& t) {
             t.Line(-50, 0, 50, 0);
             t.Arc(0, 0, 50, 0, 180);
         },
         0, 5, 0, 2, "A 50,0>-50,0 ccw; L -50,0>50,0; "},
        {"half disc picked outside: the arc clockwise",
         [](PerimeterTraceDrawings& t) {
             t.Line(-50, 0, 50, 0);
             t.Arc(0, 0, 50, 0, 180);
         },
         0, -5, 0, 2, "A -50,0>50,0 cw; L 50,0>-50,0; "},
        {"a line across a circle: the cap above it",
         [](PerimeterTraceDrawings& t) {
             // At y = 30 a circle of radius 50 is crossed at x = ±40, since 50² - 30² = 40². The
             // line's tails out to ±80 lie outside the circle and are left out.
             t.Arc(0, 0, 50, 0, 360);
             t.Line(-80, 30, 80, 30);
         },
         0, 35, 0, 2, "A 40,30>-40,30 ccw; L -40,30>40,30; "},
        {"open boundary: the walk stops at the dead end",
         [](PerimeterTraceDrawings& t) {
             // The top is missing. The walk leaves the foot at (50,0), reaches (100,0), records
             // the right side and finds nothing to follow at (100,60). That part is kept and
             // counted, and no message appears.
             t.Line(0, 0, 100, 0);
             t.Line(100, 0, 100, 60);
             t.Line(0, 60, 0, 0);
         },
         50, 5, 0, 1, "L 100,0>100,60; "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a drawing without the figures of the case before, since lines left over
        // would bound the region as well.
        m_engine.reset();
        c.draw(*this);
        EXPECT_EQ(c.result, Trace(c.x, c.y, c.takeFirstLine));
        EXPECT_EQ(c.parts, Describe(Traced()));
        EXPECT_TRUE(uiModalRecords().empty());
        uiClearAnswers();
    }
}

TEST_F(PerimeterTraceDrawings, AHatchedObjectAcrossTheRegionIsPassedOver) {
    Outline(0, 0, 100, 60);
    Store();
    Line(40, -20, 40, 80);
    // Must be set before Trace, which closes this object and makes another one current. The line
    // would otherwise cut the region at x = 40, as in the table; with the object hatched, the full
    // rectangle comes back.
    tPatternHeader(Drawing().CurrentObject()).SetHatch(0x0F000001);
    EXPECT_EQ(4, Trace(70, 5, 0));
    EXPECT_EQ("L 100,0>100,60; L 100,60>0,60; L 0,60>0,0; L 0,0>100,0; ", Describe(Traced()));
}

TEST_F(PerimeterTraceDrawings, ACrossingJustBeyondTheToleranceAheadIsSeen) {
    // The right side lies 150 drawing units ahead of the foot of the pick: a
    // fixed 200-unit blind distance would find nothing there.
    Outline(0, 0, 100, 60);
    // The pick is 100 drawing units above the bottom side and 150 from the right one, so the
    // bottom side is still the nearest and the foot falls 150 units short of the corner.
    EXPECT_EQ(4, Trace(100 - 150 / kMm, 100 / kMm, 0));
    EXPECT_EQ("L 100,0>100,60; L 100,60>0,60; L 0,60>0,0; L 0,0>100,0; ", Describe(Traced()));
    EXPECT_TRUE(Shown("MessageBox").empty());
}

TEST_F(PerimeterTraceDrawings, FailuresAreReportedAndAddNothing) {
    // A lone line: nothing meets it ahead of the foot of the pick.
    Line(0, 0, 100, 0);
    // Unlike the open boundary in the table, where one part was walked before the dead end, no
    // part is completed here; the result is 0 with a message.
    EXPECT_EQ(0, Trace(50, 5, 0));
    EXPECT_TRUE(Traced().empty());
    EXPECT_EQ(std::vector<std::string>{"Perimeter not linked"}, Shown("MessageBox"));
}

TEST_F(PerimeterTraceDrawings, APerimeterOutgrowingItsObjectIsReportedWithNothingCounted) {
    // Built from the record lengths, so it follows them if they change: a header, three lines and
    // 500 bytes more. The fourth side does not fit, and the verb returns 0 instead of the number
    // of sides already placed.
    cadMaxPatternSize = kPatternHeaderLength + 500 + 3 * kLineLength;
    Outline(0, 0, 100, 60);
    EXPECT_EQ(0, Trace(50, 5, 1));
    EXPECT_EQ(std::vector<std::string>{"Perimeter tracking caused pattern overflow. Please break boundary up "
                                       "into smaller regions."},
              Shown("MessageBox"));
}

TEST_F(PerimeterTraceDrawings, EachWalkedPartIsItsOwnUndoStep) {
    cadMacroUndo = 1;
    Outline(0, 0, 100, 60);
    EXPECT_EQ(4, Trace(50, 5, 1));
    // The step kept is the last part's: the perimeter with three parts.
    ASSERT_EQ(1u, Engine().GetUndo().size());
    // One undo entry remains after four steps. It holds the object as it was before the fourth
    // side, so its length is the header plus three lines. The const_cast only satisfies the
    // header's constructor; the length is just read.
    EXPECT_EQ(kPatternHeaderLength + 3 * kLineLength,
              tPatternHeader(const_cast<std::uint8_t*>(Engine().GetUndo()[0].data())).GetObjectLength());
    cadMacroUndo = 0;
}

}  // namespace
