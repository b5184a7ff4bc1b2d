#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "cad/base/perimeter_tolerance.h"
#include "cad/draw/perimeter_entry.h"
#include "cad/draw/perimeter_measure.h"
#include "cad/store/element_records.h"
#include "hatch_fixture.h"
#include "platform/ui/modal_answers.h"

namespace {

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
        cadAcceptDashedLinetypes = false;
        HatchTest::TearDown();
    }
    static void Solid(std::uint8_t* line) { line[LineLayout::kLineType] = 1; }
    // A rectangle of four lines stored as an object of its own (mm).
    void Rectangle(double x0, double y0, double x1, double y1) {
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
            if (cadRecordType(e) == kRecLine)
                edges.push_back(
                    {cadGet<double>(e, LineLayout::kX1) / kMm, cadGet<double>(e, LineLayout::kY1) / kMm,
                     cadGet<double>(e, LineLayout::kX2) / kMm, cadGet<double>(e, LineLayout::kY2) / kMm});
            return true;
        });
        return edges;
    }
    // The signed area of the closed chain (mm², positive counter-clockwise).
    static double Area(const std::vector<Edge>& edges) {
        double twice = 0;
        for (const Edge& e : edges)
            twice += e.x1 * e.y2 - e.x2 * e.y1;
        return twice / 2;
    }
    static void ExpectChained(const std::vector<Edge>& edges) {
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
    split[LineLayout::kLineType] = 2;
    Drawing().addpat("_");
    struct Case {
        bool dashes;
        double area;
    };
    for (const Case c : {Case{false, 6000}, Case{true, 3000}}) {
        SCOPED_TRACE(c.dashes);
        cadAcceptDashedLinetypes = c.dashes;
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
    EXPECT_EQ(0, Commands().InvokeVerb("AUTOPERIM", ("0 " + Pt(0, 0) + " [#]").c_str(), false));
    EXPECT_EQ(std::vector<std::string>{"No line found near cursor"}, Shown("MessageBox"));
    EXPECT_TRUE(Perimeter().empty());
}

TEST_F(PerimeterTrace, AutoFromThePerimeterMenuEndsTheEntryWhenSatisfied) {
    Rectangle(0, 0, 100, 60);
    Type("A " + Pt(30 * kMm, 5 * kMm) + " Y");
    EXPECT_EQ(1, cadEnterPerimeter(Engine(), 0));
    EXPECT_EQ(4u, Perimeter().size());
}

TEST_F(PerimeterTrace, AnArcSideIsWalkedTheWayTheWalkGoes) {
    // A half disc: a line across and the arc round its right.
    const double r = 50 * kMm;
    Drawing().addpat("_");
    Solid(AddLine(0, -r, 0, r));
    std::uint8_t* arc = AddArc(0, 0, r, -std::numbers::pi / 2, std::numbers::pi / 2);
    arc[ArcLayout::kLineType] = 1;
    Drawing().addpat("_");
    EXPECT_EQ(2, Commands().InvokeVerb("AUTOPERIM", ("0 " + Pt(5 * kMm, 0)).c_str(), false));
    std::uint8_t* object = Drawing().CurrentObject();
    const double world = Engine().DrawingToWorldLength(r);
    EXPECT_NEAR(std::numbers::pi * world * world / 2, cadMeasurePerimeter(Engine(), object).area,
                1e-3 * world * world);
}

}  // namespace
