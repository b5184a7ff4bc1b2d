// Construction geometry: the lines and circles the commands lay, the sides
// their parallels and tangents take, the searches, and the drawing elements
// made along them. Points are given in drawing units and typed in world units.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "cad/draw/basic_elements.h"
#include "cad/draw/construction_geometry.h"
#include "cad/engine/element_adding.h"
#include "cad/engine/geometry_lines.h"
#include "cad/engine/immediate_adds.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/geometry_store.h"
#include "found_elements.h"
#include "macro_fixture.h"

namespace {

// A stored geometry record reduced to what the tests compare. Type 52 is a line a*x + b*y = c, so
// (0, 1, 7) is y = 7; type 53 is a circle with centre (a, b) and radius c.
struct Item {
    int type;
    double a, b, c;
};

// Tests lay geometry directly with Line and Circle or through a command with Run, then read the
// store back with Items, in the order of adding. Items laid as a setting come first, so the
// results of a command start at the index after them.
class ConstructionTest : public MacroTest {
public:
    void SetUp() override {
        MacroTest::SetUp();
        // These defaults are globals that commands overwrite with the values typed last, so each
        // test starts by setting them again.
        cadDefaultRadius = 10.0;
        cadDefaultDiameter = 2.0;
        cadGeometrySlope = 0;
        cadGeometryParallelDistance = 1.0;
    }

    // The answers are one string, consumed in the order the command prompts. For the commands that
    // add geometry the result is how many times they succeeded, which need not be the number of
    // records.
    int Run(const char* verb, const std::string& answers) {
        return Commands().InvokeVerb(verb, answers.c_str(), false);
    }
    // A drawing point typed as a world point.
    std::string P(double x, double y) {
        // Converts the two parameters in place; they are copies, so the caller's values stay. The
        // blank at the end of the text parts this answer from the next.
        Engine().DrawingToWorld(x, y);
        char text[96];
        std::snprintf(text, sizeof text, "[%.12g,%.12g] ", x, y);
        return text;
    }
    // A drawing length typed in world units.
    std::string L(double length) {
        char text[48];
        // Lengths have a conversion of their own, without the origin that a point needs.
        std::snprintf(text, sizeof text, "%.12g ", Engine().DrawingToWorldLength(length));
        return text;
    }
    std::vector<Item> Items() {
        std::vector<Item> items;
        cadForEachGeometryRecord(Drawing(), [&](const std::uint8_t* r) {
            // The three values are consecutive 8-byte doubles at 12, 20 and 28, for lines and
            // circles alike.
            items.push_back(
                {cadRecordType(r), cadGet<double>(r, 12), cadGet<double>(r, 20), cadGet<double>(r, 28)});
            // True keeps the walk going to the next record.
            return true;
        });
        return items;
    }
    // A failed ASSERT leaves just this helper: the test goes on and also fails later, on its item
    // counts.
    void Line(double a, double b, double c) { ASSERT_NE(cadAddGeometryLine(Engine(), a, b, c), nullptr); }
    void Circle(double x, double y, double r) { ASSERT_NE(cadAddGeometryCircle(Engine(), x, y, r), nullptr); }
};

// The default tolerance takes up the rounding of points that went through world units and 12
// printed digits.
void ExpectItem(const Item& item, int type, double a, double b, double c, double tolerance = 1e-6) {
    EXPECT_EQ(item.type, type);
    EXPECT_NEAR(item.a, a, tolerance);
    EXPECT_NEAR(item.b, b, tolerance);
    EXPECT_NEAR(item.c, c, tolerance);
}

TEST_F(ConstructionTest, OneLineGivenWithEitherSignIsStoredOnce) {
    // y = 7 and -y = -7 are one line. The signs are settled before the store is searched, so the
    // second call finds the first line and returns 0.
    EXPECT_EQ(cadAddAndDrawGeometryLine(Engine(), 0, 1, 7), 1);
    EXPECT_EQ(cadAddAndDrawGeometryLine(Engine(), 0, -1, -7), 0);
    // Given with a negative b, it is stored with all three signs turned, as (0.6, 0.8, 2).
    EXPECT_EQ(cadAddAndDrawGeometryLine(Engine(), -0.6, -0.8, -2), 1);
    EXPECT_EQ(cadAddAndDrawGeometryLine(Engine(), 0.6, 0.8, 2), 0);
    const auto items = Items();
    ASSERT_EQ(items.size(), 2u);
    ExpectItem(items[0], 52, 0, 1, 7);
    ExpectItem(items[1], 52, 0.6, 0.8, 2);
}

TEST_F(ConstructionTest, CirclesOfNoRadiusOrStoredAlreadyAreNotAdded) {
    EXPECT_EQ(cadAddAndDrawGeometryCircle(Engine(), 5, 5, 0), 0);
    EXPECT_EQ(cadAddAndDrawGeometryCircle(Engine(), 5, 5, 100), 1);
    EXPECT_EQ(cadAddAndDrawGeometryCircle(Engine(), 5, 5, 100), 0);
    // One unit more in radius about the same centre is a different circle.
    EXPECT_EQ(cadAddAndDrawGeometryCircle(Engine(), 5, 5, 101), 1);
    EXPECT_EQ(Items().size(), 2u);
}

TEST_F(ConstructionTest, AFullStoreAddsNothingAndSaysSo) {
    int added = 0;
    // The centre moves with i, so no circle is refused as a duplicate; the loop ends on the first
    // refusal, or at 1000 if there were none.
    for (int i = 0; i < 1000 && cadAddAndDrawGeometryCircle(Engine(), i, 0, 50) == 1; ++i)
        ++added;
    EXPECT_GT(added, 0);
    EXPECT_LT(added, 1000);
    EXPECT_NE(Reported().find("Geom overflow"), std::string::npos);
    // The refused circle left no partial record behind.
    EXPECT_EQ(Items().size(), static_cast<std::size_t>(added));
}

TEST_F(ConstructionTest, NearestLineGivesTheParallelOnThePointsSide) {
    Line(0, 1, 0);     // y = 0
    Line(1, 0, 1000);  // x = 1000
    // The first three numbers are the point and the offset; then come the line expected, its c
    // moved by the offset towards the point, and the distance. For (990, 300), x = 1000 is 10 away
    // and y = 0 is 300 away, so c becomes 1000 - 5 = 995.
    struct Case {
        double x, y, offset;
        double a, b, c, shifted, distance;
    } cases[] = {
        {3, -2, 5, 0, 1, 0, -5, 2},
        {3, 2, 5, 0, 1, 0, 5, 2},
        {990, 300, 5, 1, 0, 1000, 995, 10},
        {1010, 300, 5, 1, 0, 1000, 1005, 10},
    };
    for (const Case& k : cases) {
        double a = 0, b = 0, c = 0, shifted = 0;
        EXPECT_DOUBLE_EQ(cadNearestGeometryLine(Engine(), k.x, k.y, k.offset, a, b, c, shifted), k.distance);
        EXPECT_EQ(a, k.a);
        EXPECT_EQ(b, k.b);
        EXPECT_EQ(c, k.c);
        EXPECT_EQ(shifted, k.shifted) << k.x << "," << k.y;
    }
}

TEST_F(ConstructionTest, NearestCircleShiftsItsRadiusTowardsThePoint) {
    Circle(0, 0, 100);
    // The centre starts at 1 so that reading 0 afterwards shows that the search wrote it.
    double cx = 1, cy = 1, r = 0, shifted = 0;
    // 130 from the centre lies 30 outside the radius of 100, so the radius grows by 20 to 120. At
    // 70 the point lies 30 inside, and it shrinks to 80.
    EXPECT_DOUBLE_EQ(cadNearestGeometryCircle(Engine(), 130, 0, 20, cx, cy, r, shifted), 30);
    EXPECT_EQ(cx, 0);
    EXPECT_EQ(r, 100);
    EXPECT_EQ(shifted, 120);
    EXPECT_DOUBLE_EQ(cadNearestGeometryCircle(Engine(), 0, 70, 20, cx, cy, r, shifted), 30);
    EXPECT_EQ(shifted, 80);
}

TEST_F(ConstructionTest, SearchesOfAnEmptyStoreFindNothing) {
    // Left unset and not read: with an empty store the returned distance is the sign that nothing
    // was found.
    double a, b, c, s;
    // The exact value is compared because it marks "nothing found" and is no measured distance.
    EXPECT_EQ(cadNearestGeometryLine(Engine(), 0, 0, 1, a, b, c, s), 9.99e101);
    EXPECT_EQ(cadNearestGeometryCircle(Engine(), 0, 0, 1, a, b, c, s), 9.99e101);
}

TEST_F(ConstructionTest, TheExcludingSearchPassesOverGeometryOnThePickedElements) {
    Line(0, 1, 0);      // on the line element below
    Line(0, 1, 50);     // y = 50
    Circle(0, 0, 300);  // on the arc element below
    Circle(0, 0, 320);
    // Zeroed records made by hand, outside the drawing. Only the length, the type and the
    // coordinates that are not zero need filling in.
    std::vector<std::uint8_t> line(kLineLength), arc(kArcLength);
    cadPut<std::int32_t>(line.data(), 0, kLineLength);
    cadPut<std::int16_t>(line.data(), 4, kRecLine);
    // With the other coordinates zero, the element runs from (0, 0) to (1000, 0), along y = 0.
    cadPut(line.data(), LineLayout::kX2, 1000.0);
    cadPut<std::int32_t>(arc.data(), 0, kArcLength);
    cadPut<std::int16_t>(arc.data(), 4, kRecArc);
    // Centre (0, 0), from (300, 0) to (0, 300): part of the circle with radius 300.
    cadPut(arc.data(), ArcLayout::kStartX, 300.0);
    cadPut(arc.data(), ArcLayout::kEndY, 300.0);
    std::int32_t offset = -1;
    const std::int32_t base = Drawing().GeometryBase();
    // Near y = 0: the line element's own line is passed over; y = 50 is next.
    EXPECT_DOUBLE_EQ(cadNearestGeometryExcluding(Engine(), 100, 1, line.data(), nullptr, offset), 49);
    // Records are 40 bytes long, so the four items start at base, base + 40, base + 80 and base +
    // 120. The offset found names the record.
    EXPECT_EQ(offset, base + 40);
    // With nothing excluded, the line y = 0 at distance 1 wins again.
    EXPECT_DOUBLE_EQ(cadNearestGeometryExcluding(Engine(), 100, 1, nullptr, nullptr, offset), 1);
    EXPECT_EQ(offset, base);
    // Near the arc's circle: the circle of radius 320 instead.
    EXPECT_DOUBLE_EQ(cadNearestGeometryExcluding(Engine(), 0, 305, line.data(), arc.data(), offset), 15);
    EXPECT_EQ(offset, base + 120);
}

TEST_F(ConstructionTest, CrossAddsBothLinesOnceAtAPoint) {
    // The point is given twice. The first adds two lines and counts once; the second finds both
    // stored and adds nothing.
    EXPECT_EQ(Run("GCROSS", P(100, 200) + P(100, 200)), 1);
    const auto items = Items();
    ASSERT_EQ(items.size(), 2u);
    ExpectItem(items[0], 52, 0, 1, 200);
    ExpectItem(items[1], 52, 1, 0, 100);
}

TEST_F(ConstructionTest, SlopedLinesAreStoredWithANonNegativeB) {
    // Three pairs of point and angle in degrees. The line at 180 degrees counts as new because its
    // a is a tiny number and not the 0 of the first line.
    EXPECT_EQ(Run("GLINESLP", P(5, 7) + "0 " + P(5, 7) + "180 " + P(0, 0) + "45"), 3);
    const auto items = Items();
    ASSERT_EQ(items.size(), 3u);
    ExpectItem(items[0], 52, 0, 1, 7);
    ExpectItem(items[1], 52, 0, 1, 7, 1e-9);  // the same line but for the sine of 180 degrees
    // At 45 degrees a is minus the sine and b the cosine of the slope; through the origin c is 0.
    ExpectItem(items[2], 52, -std::sqrt(0.5), std::sqrt(0.5), 0);
    // The angle typed last stays as the default for the next line.
    EXPECT_EQ(cadGeometrySlope, 45);
}

TEST_F(ConstructionTest, ParallelByDistanceLiesOnTheSideOfThePick) {
    Line(0, 1, 0);
    // Y chooses parallels by distance, and then pick and distance repeat. The pick at y = -2 puts
    // the first line at 0 - 5, the pick at y = 2 the second at 0 + 5.
    EXPECT_EQ(Run("GLINEPRL", "Y " + P(3, -2) + L(5) + P(3, 2) + L(5)), 2);
    const auto items = Items();
    ASSERT_EQ(items.size(), 3u);
    ExpectItem(items[1], 52, 0, 1, -5);
    ExpectItem(items[2], 52, 0, 1, 5);
}

TEST_F(ConstructionTest, ParallelsOfElementsAndCircles) {
    cadAddLine(Engine(), 0, 0, 1000, 1000, 1, 1, 0, 0);  // x - y = 0
    Circle(5000, 0, 500);
    cadAddArc(Engine(), 8300, 0, 8000, 0, 8300, 0, 0, 1, 1, 0, 0, 1, 0);  // radius 300
    // Through a point from the line element, out from the geometry circle, in from the arc.
    EXPECT_EQ(
        Run("GLINEPRL", "N " + P(600, 500) + P(0, 100) + P(5510, 0) + P(5700, 0) + P(8290, 0) + P(8100, 0)),
        3);
    const auto items = Items();
    ASSERT_EQ(items.size(), 4u);
    const double h = std::sqrt(0.5);
    ExpectItem(items[1], 52, -h, h, 100 * h);
    ExpectItem(items[2], 53, 5000, 0, 700);
    ExpectItem(items[3], 53, 8000, 0, 100);
}

TEST_F(ConstructionTest, CircleTangentToTwoLines) {
    Line(1, 0, 0);
    Line(0, 1, 0);
    // The first pick is nearer y = 0 and the second nearer x = 0. Both lie in the quadrant where x
    // and y are positive, which selects centre (1, 1) out of four possible circles of diameter 2.
    EXPECT_EQ(Run("GCTANLL", L(2) + P(5, 1) + P(1, 5)), 1);
    const auto items = Items();
    ASSERT_EQ(items.size(), 3u);
    ExpectItem(items[2], 53, 1, 1, 1);
    // The default is kept in world units, as typed, not in drawing units.
    EXPECT_EQ(cadDefaultDiameter, Engine().DrawingToWorldLength(2));
}

TEST_F(ConstructionTest, CircleTangentToParallelLinesIsRefused) {
    Line(0, 1, 0);
    Line(0, 1, 5000);
    // Answers for two tries are typed, but there is one box: the refusal ends the command and the
    // second set stays unused.
    EXPECT_EQ(Run("GCTANLL", L(200) + P(0, 10) + P(0, 4990) + L(200) + P(0, 10) + P(0, 4990)), 0);
    EXPECT_EQ(Shown("MessageBox").size(), 1u);
    EXPECT_EQ(Items().size(), 2u);
}

// Every tangent circle is checked against what it must touch: its distance
// from each line and from each circle's centre.
TEST_F(ConstructionTest, TangentCirclesTouchWhatWasPicked) {
    // The two lines and two circles take indices 0 to 3, so the four commands below fill 4 to 7 in
    // the order they run.
    Line(0, 1, 0);  // y = 0
    Line(1, 0, 0);  // x = 0
    Circle(5000, 0, 1000);
    Circle(7500, 0, 1000);
    const double r = 500;
    // This command and the next are given the diameter first; the two after them take the radius
    // after the first pick. Each way the new circle has radius 500.
    EXPECT_EQ(Run("GCTANLC", L(2 * r) + P(3000, 100) + P(4500, 900)), 1);
    // The centres are 2500 apart, which leaves a gap of 500, too narrow for a circle 1000 wide. It
    // sits above or below at about y = 829 or -829, and the picks at y = 300 choose the upper
    // place.
    EXPECT_EQ(Run("GCTANCC", L(2 * r) + P(6100, 300) + P(6400, 300)), 1);
    EXPECT_EQ(Run("GCTANLP", P(100, 2000) + L(r) + P(300, 2000)), 1);
    EXPECT_EQ(Run("GCTANCPT", P(5000, 1100) + L(r) + P(5000, 1700)), 1);
    const auto items = Items();
    ASSERT_EQ(items.size(), 8u);
    const Item& lc = items[4];  // on y = 0 and outside the first circle, above the line
    EXPECT_NEAR(lc.c, r, 1e-6);
    EXPECT_NEAR(lc.b, r, 1e-6);
    EXPECT_NEAR(std::hypot(lc.a - 5000, lc.b), 1000 + r, 1e-6);
    // Resting on the line at y = 500 and 1500 from the centre, the circle could be at about x =
    // 3586 or 6414; the picks lie to the left.
    EXPECT_LT(lc.a, 5000);
    const Item& cc = items[5];  // outside both circles, above the axis
    EXPECT_NEAR(std::hypot(cc.a - 5000, cc.b), 1000 + r, 1e-6);
    EXPECT_NEAR(std::hypot(cc.a - 7500, cc.b), 1000 + r, 1e-6);
    EXPECT_GT(cc.b, 0);
    // Centres at about y = 1542 and 2458 both satisfy this, so the checks hold for either.
    const Item& lp = items[6];  // right of x = 0 through (300, 2000)
    EXPECT_NEAR(lp.a, r, 1e-6);
    EXPECT_NEAR(std::hypot(lp.a - 300, lp.b - 2000), r, 1e-6);
    const Item& cp = items[7];  // outside the first circle through (5000, 1700)
    EXPECT_NEAR(std::hypot(cp.a - 5000, cp.b), 1000 + r, 1e-6);
    EXPECT_NEAR(std::hypot(cp.a - 5000, cp.b - 1700), r, 1e-6);
}

TEST_F(ConstructionTest, TangentCircleOutOfReachSaysSo) {
    Circle(0, 0, 1000);
    Circle(100000, 0, 1000);
    // The two circles are 98000 apart at their nearest, and the tangent circle asked for is 1000
    // across, so it cannot touch both.
    EXPECT_EQ(Run("GCTANCC", L(1000) + P(900, 0) + P(99000, 0)), 0);
    const auto shown = Shown("MessageBox");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("Tangent circle not possible"), std::string::npos);
}

TEST_F(ConstructionTest, CircleTangentToThreeLinesIsTheInCircleNearTheirPicks) {
    // The triangle (0,0), (3000,0), (0,4000): its in-circle has centre (1000, 1000), radius 1000.
    Line(0, 1, 0);
    Line(1, 0, 0);
    // The long side in unit form: 0.8 * 3000 and 0.6 * 4000 both give 2400. The centre (1000,
    // 1000) gives 1400, which is 1000 short of the line, the radius.
    Line(0.8, 0.6, 2400);
    EXPECT_EQ(Run("GCTAN3L", P(1000, 10) + P(10, 1000) + P(1500, 2000)), 1);
    const auto items = Items();
    ASSERT_EQ(items.size(), 4u);
    ExpectItem(items[3], 53, 1000, 1000, 1000);
}

TEST_F(ConstructionTest, ThreePointCircleAsksAgainForPointsInARow) {
    // The first three points lie on x = y. After the box the same run takes the next three, which
    // are all 1000 from the origin, and counts one circle.
    EXPECT_EQ(Run("GC3POINT", P(0, 0) + P(100, 100) + P(300, 300) + P(1000, 0) + P(0, 1000) + P(-1000, 0)),
              1);
    const auto shown = Shown("MessageBox");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("Three points in a straight line"), std::string::npos);
    const auto items = Items();
    ASSERT_EQ(items.size(), 1u);
    ExpectItem(items[0], 53, 0, 0, 1000);
}

TEST_F(ConstructionTest, DiametersMakeCirclesFromTheLastTyped) {
    // The quotes join both diameters into one answer about a single centre. They are used from the
    // back: 20 gives radius 10 first, then 10 gives radius 5.
    EXPECT_EQ(Run("GCIRDIA", P(50, 60) + "\"" + L(10) + L(20) + "\""), 2);
    const auto items = Items();
    ASSERT_EQ(items.size(), 2u);
    ExpectItem(items[0], 53, 50, 60, 10);
    ExpectItem(items[1], 53, 50, 60, 5);
}

TEST_F(ConstructionTest, CircleByCentreAndPointEndsBelowTheSmallestRadius) {
    // (300, 400) gives radius 500. (1, 1) gives about 1.4, which is below the smallest radius and
    // ends the command, so the third pair is not used.
    EXPECT_EQ(Run("GCIR", P(0, 0) + P(300, 400) + P(0, 0) + P(1, 1) + P(0, 0) + P(0, 900)), 1);
    const auto items = Items();
    ASSERT_EQ(items.size(), 1u);
    ExpectItem(items[0], 53, 0, 0, 500);
}

TEST_F(ConstructionTest, TangentLinesToCircles) {
    Circle(0, 0, 1000);
    Circle(5000, 0, 1000);
    cadGeometrySlope = 0;
    // Fixed angle 0 picked above: y = 1000; then a tangent through (2000, -2000).
    // The outer tangent of both circles below them: y = -1000.
    EXPECT_EQ(Run("GLNTANC", P(0, 1100) + "Y 0 " + P(0, 990) + "N " + P(2000, -2000)), 2);
    // Both picks are below their circles, which selects the lower outer tangent from the four
    // lines that touch both.
    EXPECT_EQ(Run("GLNTANCC", P(0, -1100) + P(5000, -1100)), 1);
    const auto items = Items();
    ASSERT_EQ(items.size(), 5u);
    ExpectItem(items[2], 52, 0, 1, 1000);
    // The tangent through (2000, -2000) touches the circle: distance of the centre is the radius.
    EXPECT_NEAR(std::fabs(items[3].c), 1000, 1e-6);
    // Putting the point into the line's equation shows that the line runs through it. Two tangents
    // do so, and the test accepts either.
    EXPECT_NEAR(items[3].a * 2000 + items[3].b * -2000, items[3].c, 1e-6);
    ExpectItem(items[4], 52, 0, 1, -1000);
}

TEST_F(ConstructionTest, TangentFromInsideACircleEndsTheCommand) {
    Circle(0, 0, 1000);
    // (10, 10) is inside the circle, where no tangent passes. The answers after it would give a
    // valid line at slope 0, so a result of 0 shows that they were not used.
    EXPECT_EQ(Run("GLNTANC", P(0, 1000) + "N " + P(10, 10) + P(0, 1000) + "Y 0"), 0);
    const auto shown = Shown("MessageBox");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("tangent line inside a circle"), std::string::npos);
}

TEST_F(ConstructionTest, PerpendicularBisectorAndPerpendicularThroughAPoint) {
    Line(0, 1, 0);
    // Y takes two points and gives their bisector, x = 100. N takes a pick of a line and a point
    // and gives the perpendicular through the point, x = 70, whatever x the pick had.
    EXPECT_EQ(Run("GLNPERPB", "Y " + P(0, 0) + P(200, 0) + "N " + P(50, 10) + P(70, 300)), 2);
    const auto items = Items();
    ASSERT_EQ(items.size(), 3u);
    ExpectItem(items[1], 52, 1, 0, 100);
    ExpectItem(items[2], 52, 1, 0, 70);
}

TEST_F(ConstructionTest, MakeGeometryCopiesLinesAndArcs) {
    cadAddLine(Engine(), 0, 0, 0, 1000, 1, 1, 0, 0);
    cadAddArc(Engine(), 5300, 0, 5000, 0, 5000, 300, 0, 1, 1, 0, 0, 1, 0);
    // The geometry made has no ends: the line element gives the whole of x = 0, and the quarter
    // arc a full circle of radius 300.
    EXPECT_EQ(Run("MAKEGEOM", P(10, 500) + P(5000, 290)), 2);
    const auto items = Items();
    ASSERT_EQ(items.size(), 2u);
    ExpectItem(items[0], 52, 1, 0, 0);
    ExpectItem(items[1], 53, 5000, 0, 300);
}

TEST_F(ConstructionTest, PolylinesGiveTheLineOfTheSegmentPicked) {
    AddPolyline({{0, 0}, {1000, 0}, {1000, 1000}});
    // The pick is 10 from the second leg, x = 1000, and 500 from the first, so the second leg
    // gives the line.
    EXPECT_EQ(Run("MAKEGEOM", P(990, 500)), 1);
    // Parallel to the first leg, 300 below it: the pick's side.
    EXPECT_EQ(Run("GLINEPRL", "Y " + P(500, -10) + L(300)), 1);
    const auto items = Items();
    ASSERT_EQ(items.size(), 2u);
    ExpectItem(items[0], 52, 1, 0, 1000);
    ExpectItem(items[1], 52, 0, 1, -300);
}

TEST_F(ConstructionTest, FilledArcRunsThroughItsMiddlePoint) {
    Circle(0, 0, 1000);
    // The middle point and the direction expected. From (1000, 0) to (-1000, 0) both halves of the
    // circle are possible: over (0, 1000) the arc runs counterclockwise, 0, and over (0, -1000)
    // clockwise, 1.
    struct Case {
        double mx, my;
        std::int16_t direction;
    } cases[] = {{0, 1000, 0}, {0, -1000, 1}};
    for (const Case& k : cases) {
        // Ends given off the circle are brought onto it.
        EXPECT_EQ(cadFillGeometryArc(Engine(), 1200, 0, k.mx, k.my, -500, 0), 1);
        const auto arcs = FindElements(Engine(), kRecArc);
        ASSERT_FALSE(arcs.empty());
        // The arc of the first case is still in the drawing, so the newest one is taken from the
        // end.
        const FoundElement& arc = arcs.back();
        EXPECT_NEAR(arc.Get<double>(ArcLayout::kStartX), 1000, 1e-9);
        EXPECT_NEAR(arc.Get<double>(ArcLayout::kEndX), -1000, 1e-9);
        EXPECT_EQ(arc.Get<std::int16_t>(ArcLayout::kCw), k.direction);
    }
}

TEST_F(ConstructionTest, FillingWithoutAGeometryCircleAddsNothing) {
    Line(0, 1, 0);
    // The store holds a line, so it is not empty, but an arc can be filled along a circle alone.
    EXPECT_EQ(cadFillGeometryArc(Engine(), 0, 0, 10, 10, 20, 0), 0);
    EXPECT_EQ(Run("FILLGCIR", P(0, 0)), 0);
    EXPECT_TRUE(FindElements(Engine(), kRecArc).empty());
}

TEST_F(ConstructionTest, FillCircleAndArcCommandsAddElementsInTheLineDefaults) {
    Circle(0, 0, 1000);
    Circle(5000, 0, 500);
    std::uint8_t* d = Engine().GetDrawingState().GetLineArcDefaults();
    // Filled elements are drawing elements and take the pen of the line defaults, not the one kept
    // for geometry.
    cadPut<std::int32_t>(d, LineArcDefaultsLayout::kPen, 7);
    EXPECT_EQ(Run("FILLGCIR", P(5000, 520)), 1);
    EXPECT_EQ(Run("FILLGARC", P(0, 1000) + P(-1000, 0) + P(0, -1000)), 1);
    const auto arcs = FindElements(Engine(), kRecArc);
    ASSERT_EQ(arcs.size(), 2u);
    // A full circle is stored as an arc that starts and ends at one point, here the centre's x of
    // 5000 plus the radius of 500.
    EXPECT_NEAR(arcs[0].Get<double>(ArcLayout::kStartX), 5500, 1e-9);
    EXPECT_NEAR(arcs[0].Get<double>(ArcLayout::kEndX), 5500, 1e-9);
    EXPECT_EQ(arcs[0].Get<std::int32_t>(ArcLayout::kPen), 7);
    // From the top through the left to the bottom is counterclockwise.
    EXPECT_EQ(arcs[1].Get<std::int16_t>(ArcLayout::kCw), 0);
    EXPECT_NEAR(arcs[1].Get<double>(ArcLayout::kEndY), -1000, 1e-9);
}

TEST_F(ConstructionTest, FillGeometryFollowsLinesAndCirclesFromPointToPoint) {
    Line(0, 1, 0);
    Circle(0, 0, 1000);
    // From (-1000, 0) along the circle over the top to (1000, 0), back along the line.
    EXPECT_EQ(Run("FILLGEOM", P(-1000, 0) + P(0, 1000) + P(1000, 0) + P(0, 5) + P(-1000, 0)), 2);
    const auto arcs = FindElements(Engine(), kRecArc);
    const auto lines = FindElements(Engine(), kRecLine);
    ASSERT_EQ(arcs.size(), 1u);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(arcs[0].Get<std::int16_t>(ArcLayout::kCw), 1);  // clockwise over the top
    EXPECT_NEAR(lines[0].Get<double>(LineLayout::kX1), 1000, 1e-9);
    EXPECT_NEAR(lines[0].Get<double>(LineLayout::kX2), -1000, 1e-9);
}

TEST_F(ConstructionTest, GeometryPenAndLineStyleSetTheDefaultsNewGeometryTakes) {
    // In this record the pen is a 32-bit number at 10 and the line type a 16-bit number at 14.
    std::uint8_t* defaults = Engine().GetDrawingState().GetRecord(kRecGeometryLinePen);
    cadPut<std::int32_t>(defaults, 10, 3);
    // The result is the pen before the change, not a count.
    EXPECT_EQ(Run("GEOMPEN", "12"), 3);
    EXPECT_EQ(cadGet<std::int32_t>(defaults, 10), 12);
    // 300 is not accepted as a pen: the old value 12 is returned and also stays in the record.
    EXPECT_EQ(Run("GEOMPEN", "300"), 12);
    EXPECT_EQ(cadGet<std::int32_t>(defaults, 10), 12);
    // New geometry takes the pen.
    Line(0, 1, 0);
    // The pen of a stored item is at 36, right after the three doubles, and this is the first
    // record of the store.
    EXPECT_EQ(cadGet<std::int32_t>(Drawing().GeometryStore() + Drawing().GeometryBase(), 36), 12);
    // Line type and pen typed ahead are written into the geometry defaults.
    EXPECT_EQ(Run("GEOMLINEPEN", "255 17"), 0);
    // The line type comes first in the answers and the pen second.
    EXPECT_EQ(cadGet<std::int16_t>(defaults, 14), 255);
    EXPECT_EQ(cadGet<std::int32_t>(defaults, 10), 17);
}

}  // namespace
