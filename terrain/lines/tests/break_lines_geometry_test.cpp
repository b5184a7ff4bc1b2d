// Picking a line and crossing lines, checked against GEOS's distances and
// crossings on asymmetric cases, each end and both directions.

#include <gtest/gtest.h>

#include <utility>

#include "break_lines_geometry.h"
#include "segment_geos.h"

namespace {

// Two plane geometry functions, the distance from a pick to a line and the test for two lines
// crossing, are run over tables of cases and compared with GEOS. Each table also states the answer
// expected, so the cases are checked as well as the functions. The distance function takes points
// with heights while GEOS is given plane ones, so all its points get the same height and only the
// plan position matters.
PNT_3D_record WithHeight(const PNT_2D_record& p) {
    return {p.x, p.y, 17.5};
}

TEST(BreakLinesGeometry, APickIsAsFarFromALineAsGeosSaysWhereItsFootLiesOnTheLineElseNoCandidate) {
    const SegmentGeos geos;
    const PNT_2D_record q{1003.5, 2001.25};
    const PNT_2D_record p{1010.75, 2007.5};
    // The line through both, far beyond them: its distance is the perpendicular one.
    const PNT_2D_record farQ{q.x - 1000 * (p.x - q.x), q.y - 1000 * (p.y - q.y)};
    // The step from Q to P is 7.25, 6.25, so this end lies at 8260.75, 8257.5.
    const PNT_2D_record farP{p.x + 1000 * (p.x - q.x), p.y + 1000 * (p.y - q.y)};
    // A foot exactly on an end still counts: the offset square off Q, -0.625, 0.725, has a zero
    // dot product with 7.25, 6.25. The pick beside P is only about 0.35 past it along the line,
    // yet is no candidate.
    const struct {
        const char* where;
        PNT_2D_record pick;
        bool candidate;
    } cases[] = {
        {"left of the middle", {1005.0, 2006.0}, true},
        {"right of the middle", {1009.0, 2002.5}, true},
        {"on the line", {1007.125, 2004.375}, true},
        {"at Q", q, true},
        {"at P", p, true},
        {"square off Q", {1003.5 - 0.625, 2001.25 + 0.725}, true},
        {"beyond Q", {1001.0, 2000.5}, false},
        {"beyond P", {1013.0, 2010.0}, false},
        {"beside P, past it", {1012.5, 2006.0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        // Swapping the ends makes each of Q and P serve as the first and as the last point.
        for (const auto& [from, to] : {std::pair{q, p}, std::pair{p, q}}) {
            const double d = terrainDistanceToSegment(WithHeight(c.pick), WithHeight(from), WithHeight(to));
            if (c.candidate) {
                EXPECT_NEAR(d, geos.Distance(c.pick, from, to), 1e-9);
                // Equal distances to the segment and to the long line show that the foot lies
                // between the ends.
                EXPECT_NEAR(d, geos.Distance(c.pick, farQ, farP), 1e-9);
            } else {
                EXPECT_EQ(d, kNotOnSegment);
                // Here the segment is farther away than the long line, which confirms that the
                // foot falls outside the ends.
                EXPECT_GT(geos.Distance(c.pick, from, to), geos.Distance(c.pick, farQ, farP) + 1e-6);
            }
        }
    }
    // Both ends are the same point, so there is no direction to measure against and the result is
    // no candidate.
    EXPECT_EQ(terrainDistanceToSegment(WithHeight({1004, 2002}), WithHeight(q), WithHeight(q)),
              kNotOnSegment);
}

TEST(BreakLinesGeometry, SegmentsCrossWhereGeosSaysTheyCrossWhicheverWayRoundTheyAreGiven) {
    const SegmentGeos geos;
    // Only a crossing inside both segments counts, so touching, shared ends and overlap are all
    // false. The near-end case meets at 1000.002, 2000.001, just inside the first segment. In the
    // last two rows the first segment lies on y = x / 2, through the origin.
    const struct {
        const char* what;
        PNT_2D_record a, b, p, q;
        bool cross;
    } cases[] = {
        {"crossing clear of the ends", {1000, 2000}, {1012, 2005}, {1003, 2007}, {1006.5, 1999}, true},
        {"crossing a thousandth from an end",
         {1000, 2000},
         {1012, 2006},
         {1000.002, 1990},
         {1000.002, 2010},
         true},
        {"sharing an end", {1000, 2000}, {1012, 2005}, {1012, 2005}, {1003, 2011}, false},
        {"one ending on the other", {1000, 2000}, {1012, 2006}, {1006, 2003}, {1004.5, 2011}, false},
        {"meeting beyond an end", {1000, 2000}, {1012, 2005}, {1020, 2000}, {1016, 2012}, false},
        {"apart", {1000, 2000}, {1012, 2005}, {1001, 2009}, {1009, 2013}, false},
        {"parallel", {1000, 2000}, {1012, 2005}, {1000, 2003}, {1012, 2008}, false},
        {"collinear, overlapping", {1000, 2000}, {1012, 2006}, {1004, 2002}, {1018, 2009}, false},
        {"collinear through the origin", {-3, -1.5}, {5, 2.5}, {-1, -0.5}, {7, 3.5}, false},
        {"parallel either side of the origin", {-3, -1.5}, {5, 2.5}, {-3, -1}, {5, 3}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // GEOS must agree with the table first, so a wrongly written case stops the test before
        // the function is judged.
        ASSERT_EQ(geos.Crosses(c.a, c.b, c.p, c.q), c.cross);
        EXPECT_EQ(terrainSegmentsCross(c.a, c.b, c.p, c.q), c.cross);
        // Reversing both segments, swapping them, or doing both must not change the answer.
        EXPECT_EQ(terrainSegmentsCross(c.b, c.a, c.q, c.p), c.cross);
        EXPECT_EQ(terrainSegmentsCross(c.p, c.q, c.a, c.b), c.cross);
        EXPECT_EQ(terrainSegmentsCross(c.q, c.p, c.b, c.a), c.cross);
    }
}

}  // namespace
