// The layerwork box on the six-point section, by offsets and by point
// location codes, against sections worked by hand; the batter crossings
// against GEOS's segment intersection.

#include <geos_c.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/modal_answers.h"
#include "section_six_points.h"
#include "sections/section_box_deduct.h"

namespace {

// GEOS's crossing of the line through a and b (taken as a segment reaching
// a kilometre beyond both) with the section's segments k-1..k for k from
// `from` stepping by `step`: the first one met.
std::optional<std::pair<double, double>> geosFirstCrossing(std::pair<double, double> a, std::pair<double, double> b,
                                                           const XSECTION& s, int from, int step) {
    GEOSContextHandle_t h = GEOS_init_r();
    auto segment = [h](double x1, double y1, double x2, double y2) {
        GEOSCoordSequence* c = GEOSCoordSeq_create_r(h, 2, 2);
        GEOSCoordSeq_setXY_r(h, c, 0, x1, y1);
        GEOSCoordSeq_setXY_r(h, c, 1, x2, y2);
        return GEOSGeom_createLineString_r(h, c);
    };
    const double dx = b.first - a.first;
    const double dy = b.second - a.second;
    const double reach = 1000 / std::hypot(dx, dy);
    GEOSGeometry* line =
        segment(a.first - dx * reach, a.second - dy * reach, b.first + dx * reach, b.second + dy * reach);
    std::optional<std::pair<double, double>> found;
    for (int k = from; k >= 1 && k < s.count && !found; k += step) {
        GEOSGeometry* seg = segment(s.points[k - 1].offset, s.points[k - 1].elevation, s.points[k].offset,
                                    s.points[k].elevation);
        GEOSGeometry* cross = GEOSIntersection_r(h, line, seg);
        if (cross && !GEOSisEmpty_r(h, cross) && GEOSGeomTypeId_r(h, cross) == GEOS_POINT) {
            double x = 0;
            double y = 0;
            GEOSGeomGetX_r(h, cross, &x);
            GEOSGeomGetY_r(h, cross, &y);
            found = std::make_pair(x, y);
        }
        if (cross)
            GEOSGeom_destroy_r(h, cross);
        GEOSGeom_destroy_r(h, seg);
    }
    GEOSGeom_destroy_r(h, line);
    GEOS_finish_r(h);
    return found;
}

BoxDeduct boxOf(double depth, bool left, bool right, bool outside) { return {depth, left, right, outside}; }

struct BoxCase {
    std::string name;
    PointRunLimits limits;
    BoxDeduct box;
    std::vector<SixPoint> want;
};

// The crossings on the six-point section worked by hand: the bottom line
// rises 1/6 to the left from (-6, 99.2) and meets the slope of 0.375 from
// -10 to -6 at 1.44 m out; on the right it falls 0.075 from (4, 99.6) and
// meets the slope of -0.28 from 4 to 9 at 0.3 / 0.205 m out.
const double kRightOut = 0.3 / 0.205;
const SixPoint kLeftCrossing{-7.44, 98.96, 0, 0};
const SixPoint kRightCrossing{4 + kRightOut, 99.6 - 0.075 * kRightOut, 0, 0};

}  // namespace

TEST(SectionBoxDeduct, BoxTable) {
    // By offsets the edges -5 and 2 take the surface's levels there.
    const double atMinus5 = 99.5 + 0.5 / 3;
    const double at2 = 100.05;
    const std::vector<BoxCase> cases{
        {"offsets: steps up at both sides",
         runByOffsets(-5, 2),
         boxOf(0.3, false, false, false),
         {{-5.0001, atMinus5, 0, 0}, {-4.9999, atMinus5 - 0.3, 0, 0}, {-3, 99.7, 3, -100},
          {0, 99.9, 4, 0}, {1.9999, at2 - 0.3, 0, 0}, {2.0001, at2, 0, 0}}},
        {"offsets: with the points outside",
         runByOffsets(-5, 2),
         boxOf(0.3, false, false, true),
         {{-10, 98.0, 1, -104}, {-6, 99.5, 2, -101}, {-5.0001, atMinus5, 0, 0}, {-4.9999, atMinus5 - 0.3, 0, 0},
          {-3, 99.7, 3, -100}, {0, 99.9, 4, 0}, {1.9999, at2 - 0.3, 0, 0}, {2.0001, at2, 0, 0},
          {4, 99.9, 5, 100}, {9, 98.5, 6, 104}}},
        {"offsets: both batters met, the points outside carried over",
         runByOffsets(-5, 2),
         boxOf(0.3, true, true, true),
         {{-10, 98.0, 1, -104}, kLeftCrossing, {-4.9999, atMinus5 - 0.3, 0, 0}, {-3, 99.7, 3, -100},
          {0, 99.9, 4, 0}, {1.9999, at2 - 0.3, 0, 0}, kRightCrossing, {9, 98.5, 6, 104}}},
        {"offsets: in one segment, no surface points",
         runByOffsets(-5.5, -4),
         boxOf(0.5, false, false, false),
         {{-5.5001, 99.5 + 0.5 / 6, 0, 0}, {-5.4999, 99.0 + 0.5 / 6, 0, 0},
          {-4.0001, 99.0 + 1.0 / 3, 0, 0}, {-3.9999, 99.5 + 1.0 / 3, 0, 0}}},
        {"offsets: edges on the section's ends",
         runByOffsets(-10, 9),
         boxOf(0.3, false, false, true),
         {{-10.0001, 98.0, 0, 0}, {-9.9999, 97.7, 0, 0}, {-6, 99.2, 2, -101}, {-3, 99.7, 3, -100},
          {0, 99.9, 4, 0}, {4, 99.6, 5, 100}, {8.9999, 98.2, 0, 0}, {9.0001, 98.5, 0, 0}}},
        {"codes: steps up at both sides",
         runByCodes(-101, 100),
         boxOf(0.3, false, false, false),
         {{-6.0001, 99.5, 0, 0}, {-5.9999, 99.2, 0, 0}, {-3, 99.7, 3, -100},
          {0, 99.9, 4, 0}, {3.9999, 99.6, 0, 0}, {4.0001, 99.9, 0, 0}}},
        {"codes: the box cut into the section",
         runByCodes(-101, 100),
         boxOf(0.3, false, false, true),
         {{-10, 98.0, 1, -104}, {-6.0001, 99.5, 0, 0}, {-5.9999, 99.2, 0, 0}, {-3, 99.7, 3, -100},
          {0, 99.9, 4, 0}, {3.9999, 99.6, 0, 0}, {4.0001, 99.9, 0, 0}, {9, 98.5, 6, 104}}},
        {"codes: both batters met",
         runByCodes(-101, 100),
         boxOf(0.3, true, true, false),
         {kLeftCrossing, {-5.9999, 99.2, 0, 0}, {-3, 99.7, 3, -100}, {0, 99.9, 4, 0},
          {3.9999, 99.6, 0, 0}, kRightCrossing}},
        {"codes: no segment left of the first point, the top corner stays",
         runByCodes(-104, 100),
         boxOf(0.3, true, false, false),
         {{-10.0001, 98.0, 0, 0}, {-9.9999, 97.7, 0, 0}, {-6, 99.2, 2, -101}, {-3, 99.7, 3, -100},
          {0, 99.9, 4, 0}, {3.9999, 99.6, 0, 0}, {4.0001, 99.9, 0, 0}}},
        {"codes: one point gives four",
         runByCodes(-100, -100),
         boxOf(0.3, false, false, false),
         {{-3.0001, 99.7, 0, 0}, {-3.0001, 100.0, 0, 0}, {-2.9999, 99.7, 0, 0}, {-2.9999, 100.0, 0, 0}}},
        // The level bottom at 99.8 meets the slope from -6 to -3 at -4.2 on
        // the left, and on the right passes under the surface to the slope
        // from 4 to 9 at 0.1 / 0.28 m out; the right search must not take
        // the segment ending at the point, which lies left of the box.
        {"codes: one point, each batter met on its own side",
         runByCodes(-100, -100),
         boxOf(0.2, true, true, true),
         {{-10, 98.0, 1, -104}, {-6, 99.5, 2, -101}, {-4.2, 99.8, 0, 0}, {-3.0001, 99.8, 0, 0},
          {-2.9999, 99.8, 0, 0}, {4 + 0.1 / 0.28, 99.8, 0, 0}, {9, 98.5, 6, 104}}},
    };
    const auto process = makeSection(sixPointRows());
    for (const BoxCase& c : cases) {
        XSECTION result{};
        ASSERT_TRUE(BoxDeductSection(*process, c.limits, c.box, result)) << c.name;
        EXPECT_EQ(result.chainage, 120) << c.name;
        expectSection(result, c.want, c.name, 1e-9);
    }
}

TEST(SectionBoxDeduct, BatterCrossingsAgreeWithGeos) {
    // An uneven section so that no bottom line runs parallel to a batter
    // segment by chance; each side searched outwards as the box does.
    const std::vector<SixPoint> rows{
        {-14, 96.1, 1, -104}, {-8.5, 99.3, 2, -101}, {-2.5, 100.1, 3, -100},
        {1, 100.3, 4, 0},     {5.5, 99.6, 5, 100},   {12, 95.2, 6, 104},
    };
    const auto process = makeSection(rows);
    struct Case {
        PointRunLimits limits;
        int leftFrom;   // the segment the left search starts with (its end point)
        int rightFrom;  // the right one's
    };
    const std::vector<Case> cases{
        {runByOffsets(-6, 3), 2, 4},
        {runByOffsets(-8, -1), 2, 3},
        {runByOffsets(-3, 7), 2, 5},
        {runByCodes(-101, 100), 1, 4},
        {runByCodes(-100, 100), 2, 4},
    };
    int crossings = 0;
    for (const double depth : {0.25, 0.6, 1.7}) {
        for (const Case& c : cases) {
            XSECTION plain{};
            ASSERT_TRUE(BoxDeductSection(*process, c.limits, boxOf(depth, false, false, false), plain));
            XSECTION met{};
            ASSERT_TRUE(BoxDeductSection(*process, c.limits, boxOf(depth, true, true, false), met));
            // The bottom lines: each edge's bottom corner (its step undone)
            // to the box's next point inwards.
            const std::pair<double, double> leftEdge{plain.points[1].offset - kBoxStep, plain.points[1].elevation};
            const std::pair<double, double> leftInner{plain.points[2].offset, plain.points[2].elevation};
            const int n = plain.count;
            const std::pair<double, double> rightEdge{plain.points[n - 2].offset + kBoxStep,
                                                      plain.points[n - 2].elevation};
            const std::pair<double, double> rightInner{plain.points[n - 3].offset, plain.points[n - 3].elevation};
            const auto left = geosFirstCrossing(leftInner, leftEdge, *process, c.leftFrom, -1);
            const auto right = geosFirstCrossing(rightEdge, rightInner, *process, c.rightFrom, 1);
            const std::string label = "depth " + std::to_string(depth) + " limits " +
                                      std::to_string(c.limits.leftOffset) + "/" + std::to_string(c.limits.leftCode);
            // Without a crossing the side keeps its top corner.
            ASSERT_EQ(met.count, n) << label;
            const SECTMEM& outLeft = met.points[0];
            const SECTMEM& outRight = met.points[n - 1];
            const std::pair<double, double> wantLeft =
                left ? *left : std::make_pair(plain.points[0].offset, plain.points[0].elevation);
            const std::pair<double, double> wantRight =
                right ? *right : std::make_pair(plain.points[n - 1].offset, plain.points[n - 1].elevation);
            EXPECT_NEAR(outLeft.offset, wantLeft.first, 1e-7) << label;
            EXPECT_NEAR(outLeft.elevation, wantLeft.second, 1e-7) << label;
            EXPECT_NEAR(outRight.offset, wantRight.first, 1e-7) << label;
            EXPECT_NEAR(outRight.elevation, wantRight.second, 1e-7) << label;
            EXPECT_EQ(outLeft.code, 0) << label;
            EXPECT_EQ(outRight.identifier, 0) << label;
            crossings += (left ? 1 : 0) + (right ? 1 : 0);
        }
    }
    // Most sides meet their batter; the rest keep the corner.
    EXPECT_GE(crossings, 20);
}

TEST(SectionBoxDeduct, ABottomLineMeetingNoBatterKeepsTheTopCorner) {
    // A cutting: the surface rises outwards more steeply than the bottom
    // line on the left, which so never meets it there.
    const auto process = makeSection({{-9, 104, 1, -104}, {-5, 100.0, 2, -101}, {0, 100.5, 3, 0},
                                      {5, 100.0, 4, 101}, {9, 98, 5, 104}});
    XSECTION result{};
    ASSERT_TRUE(BoxDeductSection(*process, runByCodes(-101, 101), boxOf(0.4, true, false, false), result));
    ASSERT_EQ(result.count, 5);
    EXPECT_DOUBLE_EQ(result.points[0].offset, -5.0001);
    EXPECT_DOUBLE_EQ(result.points[0].elevation, 100.0);
}

TEST(SectionBoxDeduct, ACrossingInsideTheBoxIsNoBatter) {
    // A box 0.3 mm wide on the slope of 1 from -6 to -2, 0.2 deep: the left
    // bottom line through (-3, 99.8) and the bottom corner (-2.9998, 99.8003)
    // rises 1.5 and meets that slope at -2.6, right of the box, so the left
    // side steps up; the right one, rising the same, meets it at -2.5997.
    const auto process = makeSection({{-6, 97, 1, 0}, {-2, 101, 2, 0}, {2, 101, 3, 0}, {6, 97, 4, 0}});
    XSECTION result{};
    ASSERT_TRUE(BoxDeductSection(*process, runByOffsets(-3, -2.9997), boxOf(0.2, true, true, false), result));
    expectSection(result,
                  {{-3.0001, 100.0, 0, 0}, {-2.9999, 99.8, 0, 0}, {-2.9998, 99.8003, 0, 0},
                   {-2.5997, 100.4003, 0, 0}},
                  "narrow box", 1e-6);
}

TEST(SectionBoxDeduct, LimitsThatDoNotFitBuildNothing) {
    const std::vector<std::pair<std::string, PointRunLimits>> cases{
        {"left code after right code", runByCodes(100, -101)},
        {"code selecting no point", runByCodes(-103, 100)},
        {"left offset not below right", runByOffsets(3, 3)},
        {"offsets right of the section", runByOffsets(10, 12)},
        {"left edge left of the section", runByOffsets(-12, 2)},
        {"right edge right of the section", runByOffsets(-2, 9.5)},
    };
    const auto process = makeSection(sixPointRows());
    for (const auto& [name, limits] : cases) {
        XSECTION result{};
        result.count = 3;
        EXPECT_FALSE(BoxDeductSection(*process, limits, boxOf(0.2, true, true, true), result)) << name;
        EXPECT_EQ(result.count, 0) << name;
        EXPECT_EQ(result.chainage, 120) << name;
    }
}

TEST(SectionBoxDeduct, AFullSectionTellsOnceAndKeepsTheBox) {
    std::vector<SixPoint> rows;
    for (int k = 0; k < kSectionCapacity; ++k)
        rows.push_back({-100.0 + k, 100.0 - std::fabs(k - 100.0) * 0.02, static_cast<double>(k % 250), 0});
    const auto process = makeSection(rows);
    uiClearAnswers();
    XSECTION result{};
    // The box between offsets -50 and 50 and all 200 points around it would
    // make 204: the last outside points are left out.
    ASSERT_TRUE(BoxDeductSection(*process, runByOffsets(-50.5, 50.5), boxOf(0.2, false, false, true), result));
    EXPECT_EQ(result.count, kSectionCapacity);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_NE(uiModalRecords()[0].text.find("Section is at maximum capacity\nUnable to add new points"),
              std::string::npos);
    for (int k = 1; k < result.count; ++k)
        EXPECT_LE(result.points[k - 1].offset, result.points[k].offset);
    EXPECT_DOUBLE_EQ(result.points[0].offset, -100);
    uiClearAnswers();
}
