// The area, length and centres of the region an object's lines and arcs bound.

#include "cad/draw/perimeter_measure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "cad/store/byte_io.h"
#include "store_fixture.h"

namespace {

constexpr double S = 100000.0;  // one metre in drawing units: 1 world unit, area 1
// The centroid fields hold exactly this value when no centroid is given, so it is compared with
// EXPECT_EQ and a caller has to test for it before using them.
constexpr double kNone = 9.9e100;

struct Segment {
    double x1, y1, x2, y2;
};

// Elements are given in drawing units and measured in world units, so a side of length S measures
// 1.
class PerimeterMeasure : public StoreTest {
public:
    void SetUp() override {
        StoreTest::SetUp();
        // Ten drawing units are 0.1 mm, since 100000 of them make a metre. Ends no farther apart
        // than this count as meeting.
        cadPerimeterTolerance = 10.0;
        Drawing().addpat("_");
    }
    std::uint8_t* Object() { return Drawing().CurrentObject(); }
    tPerimeterMeasures Measure() { return cadMeasurePerimeter(Engine(), Object()); }
    void Lines(const std::vector<Segment>& segments) {
        for (const Segment& s : segments)
            AddLine(s.x1, s.y1, s.x2, s.y2);
    }
    // An arc about a centre from one point to another (clockwise when cw).
    void Arc(double cx, double cy, double x1, double y1, double x2, double y2, bool cw) {
        // The radius and angles passed here do not matter, because both ends are overwritten. The
        // real radius is the distance from the centre to the given points, which must be the same
        // for both.
        std::uint8_t* e = AddArc(cx, cy, 1, 0, 0);
        cadPut(e, ArcLayout::kStartX, x1);
        cadPut(e, ArcLayout::kStartY, y1);
        cadPut(e, ArcLayout::kEndX, x2);
        cadPut(e, ArcLayout::kEndY, y2);
        cadPut(e, ArcLayout::kCw, static_cast<std::int16_t>(cw ? 1 : 0));
    }
    // An arc whose start and end coincide stands for a full turn, not for an arc of no length.
    void Circle(double cx, double cy, double r) { Arc(cx, cy, cx + r, cy, cx + r, cy, false); }
};

// The unit square as four lines in several orders and directions.
TEST_F(PerimeterMeasure, ASquareMeasuresTheSameWhateverTheOrderAndDirectionOfItsLines) {
    // In this order the sides run counterclockwise, one starting where the last ended. The lists
    // below break that by winding, by order or by single turned lines, and must still give the
    // same figures.
    const Segment bottom{0, 0, S, 0}, right{S, 0, S, S}, top{S, S, 0, S}, left{0, S, 0, 0};
    auto reversed = [](Segment s) { return Segment{s.x2, s.y2, s.x1, s.y1}; };
    const std::vector<std::vector<Segment>> cases = {
        {bottom, right, top, left},
        {left, top, right, bottom},                      // clockwise
        {bottom, top, left, right},                      // out of order
        {reversed(bottom), right, reversed(top), left},  // mixed directions
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        Drawing().addpat("_");
        Lines(cases[i]);
        const tPerimeterMeasures m = Measure();
        // The area stays positive for the clockwise list too, where a plain signed sum would give
        // -1.
        EXPECT_NEAR(m.area, 1.0, 1e-12);
        EXPECT_NEAR(m.length, 4.0, 1e-12);
        EXPECT_NEAR(m.centroidX, 0.5, 1e-12);
        EXPECT_NEAR(m.centroidY, 0.5, 1e-12);
        EXPECT_NEAR(m.centreX, 0.5, 1e-12);
        EXPECT_NEAR(m.centreY, 0.5, 1e-12);
    }
}

TEST_F(PerimeterMeasure, AFullCircleGivesItsAreaCircumferenceAndCentre) {
    Circle(3 * S, 2 * S, 2 * S);
    // Chaining may reorder and turn elements, so the object's bytes are kept here and compared
    // afterwards: measuring must leave the object itself unchanged.
    const std::vector<std::uint8_t> before(Object(), Object() + tPatternHeader(Object()).GetObjectLength());
    const tPerimeterMeasures m = Measure();
    // At radius 2 both figures come to 4 * pi: pi * 2 * 2 for the area and 2 * pi * 2 for the
    // length.
    EXPECT_NEAR(m.area, 4 * std::numbers::pi, 1e-9);
    EXPECT_NEAR(m.length, 4 * std::numbers::pi, 1e-9);
    EXPECT_NEAR(m.centroidX, 3, 1e-9);
    EXPECT_NEAR(m.centroidY, 2, 1e-9);
    // The mean of its start and its opposite point.
    EXPECT_NEAR(m.centreX, 3, 1e-9);
    EXPECT_NEAR(m.centreY, 2, 1e-9);
    EXPECT_EQ(std::vector<std::uint8_t>(Object(), Object() + before.size()), before);
}

TEST_F(PerimeterMeasure, GapsDecideBetweenAClosingLineAndStoredOrder) {
    struct Case {
        const char* what;
        std::vector<Segment> lines;
        bool addText;
        double area, length;
    };
    const double gap = 0.25 * S;
    // With the gap at the end, sides of 1 + 1 + 1 + 0.75 and a closing line of 0.25 make 4. With
    // the gap in the middle, half the cross products of the line ends add up to 0.375 + 0.5 =
    // 0.875. In the text case the missing piece lies on x = 0 and adds nothing to such a sum, so
    // the area stays 1 while the length lacks 0.25.
    const std::vector<Case> cases = {
        // All four chain; a closing line bridges the last end to the first start.
        {"gap at the end", {{0, 0, S, 0}, {S, 0, S, S}, {S, S, 0, S}, {0, S, 0, gap}}, false, 1.0, 4.0},
        // Within the tolerance the corner is closed: no closing line.
        {"gap within tolerance",
         {{0, 0, S, 0}, {S, 0, S, S}, {S, S, 0, S}, {0, S, 0, 10}},
         false,
         1.0,
         4.0 - 1e-4},
        // The chain stops after two lines: the lines in stored order, no closing line.
        {"gap in the middle",
         {{0, 0, S, 0}, {S, 0, S, S - gap}, {S, S, 0, S}, {0, S, 0, 0}},
         false,
         1.0 - 0.125,
         4.0 - 0.25},
        // A text makes five records: four chained lines are not all of them.
        {"text beside", {{0, 0, S, 0}, {S, 0, S, S}, {S, S, 0, S}, {0, S, 0, gap}}, true, 1.0, 3.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new object for this case keeps the lines of the previous one out of the measurement.
        Drawing().addpat("_");
        Lines(c.lines);
        if (c.addText)
            AddText(S / 2, S / 2, "LOT 4");
        const tPerimeterMeasures m = Measure();
        EXPECT_NEAR(m.area, c.area, 1e-9);
        EXPECT_NEAR(m.length, c.length, 1e-9);
    }
}

TEST_F(PerimeterMeasure, AnArcSideAddsOrRemovesItsSegment) {
    // The arc replaces the top side: a quarter turn over a chord of 1 m, so its radius is 0.7071
    // m. The segment between arc and chord has an area of about 0.1427, and its centroid lies 1 /
    // (12 * 0.1427) = 0.584 from the arc's centre.
    const double r = S / std::sqrt(2.0);
    const double segment = (std::numbers::pi / 2 - 1) / 4;  // a quarter circle's segment on a unit chord
    const double d = 1 / (12 * segment);                    // its centroid's distance from the arc's centre
    struct Case {
        const char* what;
        double cy;
        bool cw, storedBackwards;
        double area, centroidY;
    };
    // Centroids are weighted by area: 0.5 for the square and 0.5 + 0.584 = 1.084 for the segment
    // give about 0.573. In the inward case the segment's centroid is at 1.5 - 0.584 = 0.916 and is
    // taken off, which gives about 0.431.
    const double outwardY = (0.5 + segment * (0.5 + d)) / (1 + segment);
    const std::vector<Case> cases = {
        {"outward", S / 2, false, false, 1 + segment, outwardY},
        {"outward stored backwards", S / 2, true, true, 1 + segment, outwardY},
        {"inward", 1.5 * S, true, false, 1 - segment, (0.5 - segment * (1.5 - d)) / (1 - segment)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Drawing().addpat("_");
        Lines({{0, 0, S, 0}, {S, 0, S, S}});
        // Swapping the ends needs the direction swapped as well to describe the same curve.
        // Swapping the ends alone would give the other three quarters of the circle.
        if (c.storedBackwards)
            Arc(S / 2, c.cy, 0, S, S, S, c.cw);
        else
            Arc(S / 2, c.cy, S, S, 0, S, c.cw);
        Lines({{0, S, 0, 0}});
        const tPerimeterMeasures m = Measure();
        EXPECT_NEAR(m.area, c.area, 1e-9);
        EXPECT_NEAR(m.length, 3 + r / S * std::numbers::pi / 2, 1e-9);
        EXPECT_NEAR(m.centroidX, 0.5, 1e-9);
        EXPECT_NEAR(m.centroidY, c.centroidY, 1e-9);
    }
}

TEST_F(PerimeterMeasure, TwoArcsWithChordsLeaveTheCentroidOutButConcentricCirclesGiveIt) {
    // The left and right sides are quarter arcs bulging outwards, so two segments of about 0.1427
    // are added to the square. The area is still given, but the centroid is not.
    Lines({{0, 0, S, 0}});
    Arc(S / 2, S / 2, S, 0, S, S, false);
    Lines({{S, S, 0, S}});
    Arc(S / 2, S / 2, 0, S, 0, 0, false);
    tPerimeterMeasures m = Measure();
    EXPECT_NEAR(m.area, 1 + 2 * (std::numbers::pi / 2 - 1) / 4, 1e-9);
    EXPECT_EQ(m.centroidX, kNone);
    EXPECT_EQ(m.centroidY, kNone);

    // The inner circle's test point lies in the hole: its area is taken off.
    Drawing().addpat("_");
    Circle(S, S, 2 * S);
    Circle(S, S, S);
    m = Measure();
    // Areas subtract, 4 * pi - pi, while the lengths of both circles add up, 4 * pi + 2 * pi.
    EXPECT_NEAR(m.area, 3 * std::numbers::pi, 1e-9);
    EXPECT_NEAR(m.length, 6 * std::numbers::pi, 1e-9);
    EXPECT_NEAR(m.centroidX, 1, 1e-9);
    EXPECT_NEAR(m.centroidY, 1, 1e-9);
}

TEST_F(PerimeterMeasure, TheAreaFollowsTheScaleTheLayerAndTheAreaUnit) {
    Lines({{0, 0, S, 0}, {S, 0, S, S}, {S, S, 0, S}, {0, S, 0, 0}});
    std::uint8_t* defaults = Engine().GetDrawingState().GetDrawingDefaults();
    // These settings act when the object is measured, not when it is drawn: the same four lines
    // are measured three times. A scale of 3 gives a length of 3 * 4 = 12 and an area of 3 * 3 =
    // 9.
    cadPut(defaults, DrawingDefaultsLayout::kScale, 3.0);
    tPerimeterMeasures m = Measure();
    EXPECT_NEAR(m.area, 9, 1e-9);
    EXPECT_NEAR(m.length, 12, 1e-9);
    cadPut(defaults, 252, 1e6);  // square centimetres
    m = Measure();
    EXPECT_NEAR(m.area, 90000, 1e-6);
    // A magnification of 2 halves lengths and quarters areas: 12 / 2 = 6 and 90000 / 4 = 22500.
    // The length does not follow the area unit.
    cadPut(Engine().GetLayerTable().layers.at(0).bytes, LayerDefLayout::kMagX, 2.0f);
    m = Measure();
    EXPECT_NEAR(m.area, 22500, 1e-6);
    EXPECT_NEAR(m.length, 6, 1e-9);
}

TEST_F(PerimeterMeasure, AnObjectWithoutLinesOrArcsMeasuresNothing) {
    AddText(0, 0, "NOTE");
    const tPerimeterMeasures m = Measure();
    EXPECT_EQ(m.area, 0);
    EXPECT_EQ(m.length, 0);
    EXPECT_EQ(m.centroidX, kNone);
    // Unlike the centroid, the centre has no special value for an empty result: 0 can also be a
    // true position.
    EXPECT_EQ(m.centreX, 0);
}

TEST_F(PerimeterMeasure, ChainingTurnsElementsMeetingByTheirEndAndClosesAnOpenChain) {
    UI_LIST source, chain;
    Lines({{0, 0, S, 0}, {0, S, S, S}, {S, S, S, 0}});     // second and third meet the chain by their end
    Arc(5 * S, 5 * S, 6 * S, 5 * S, 5 * S, 6 * S, false);  // meets nothing
    int records = 0;
    cadCollectPerimeterElements(Object(), source, records);
    EXPECT_EQ(records, 4);
    ASSERT_EQ(source.Count(), 4);
    // The chain leaves (S, 0) by the third line, then (S, S) by the second, both turned round, and
    // stops at (0, S). The result of 3 leaves out the line added from there back to (0, 0).
    EXPECT_EQ(cadChainPerimeterElements(source, chain), 3);
    ASSERT_EQ(chain.Count(), 4);  // with the closing line
    std::vector<std::vector<double>> got;
    for (auto* e = static_cast<PerimEl*>(chain.First()); e; e = static_cast<PerimEl*>(e->Next()))
        got.push_back({e->startX, e->startY, e->endX, e->endY, double(e->type)});
    // The closing line carries the same type, 3, as the drawn lines, so code that walks the chain
    // cannot tell it apart by type.
    const std::vector<std::vector<double>> want = {
        {0, 0, S, 0, 3}, {S, 0, S, S, 3}, {S, S, 0, S, 3}, {0, S, 0, 0, 3}};
    EXPECT_EQ(got, want);
    // The arc was not taken into the chain, so its free flag is still 1 in the source list.
    EXPECT_EQ(static_cast<PerimEl*>(source.Last())->free, 1);
}

TEST_F(PerimeterMeasure, TheInsideTestCountsACrossingAtASharedCornerOnce) {
    UI_LIST square;
    Lines({{0, 0, 100, 0}, {100, 0, 100, 100}, {100, 100, 0, 100}, {0, 100, 0, 0}});
    int records = 0;
    cadCollectPerimeterElements(Object(), square, records);
    struct Case {
        double x, y;
        int inside;
    };
    // (60, 80) and (-40, 30) send their rays through the corner (100, 100).
    const Case cases[] = {{50, 50, 1}, {60, 80, 1}, {-40, 30, 0}, {150, 50, 0}, {50, -1, 0}};
    // Both corner rays rise 1 for 2 across. From (60, 80) the corner is the one crossing, and an
    // odd count means inside; from (-40, 30) the ray first crosses the left side at (0, 50), which
    // makes two, outside. Counting the corner once for each of its two lines would turn both
    // answers round.
    for (const Case& c : cases)
        EXPECT_EQ(cadPointInPerimeter(c.x, c.y, square), c.inside) << c.x << "," << c.y;
}

}  // namespace
