/*
 * Checks the two-point transform, the elevation lookup on a ground profile, and the search for
 * where a sloping bank first meets that profile. Small fixtures turn literal points into the
 * coefficient array or the LongSection that the terrain functions take. Banks are tested first
 * against positions worked by hand, then against GEOS intersections on generated profiles. Modal
 * answers and message boxes are state shared between runs, so the bank tests that look at boxes
 * clear it before each call.
 */
#include <geos_c.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "database/road/long_section.h"
#include "message_boxes.h"
#include "platform/ui/modal_answers.h"
#include "section_frame.h"

namespace {

// One point in both systems: p and q are local, y and x world. The member order is the column
// order of the first two rows.
struct FramePoint {
    double p, q, y, x;
};

// The frame of two points; rows 3 and 4 filled.
struct TwoPointFrame {
    // Zeroed at the start, because the tests recognise a cell the transform leaves alone by its
    // still being 0.
    double rows[5][5] = {};
    TwoPointFrame(FramePoint first, FramePoint second) {
        const FramePoint both[2] = {first, second};
        for (int r = 0; r < 2; ++r) {
            rows[r][0] = both[r].p;
            rows[r][1] = both[r].q;
            rows[r][2] = both[r].y;
            rows[r][3] = both[r].x;
        }
        terrainTwoPointTransform(rows);
    }
};

TEST(SectionFrame, TwoPointsMapWorldDifferencesToLocalOnesAndBack) {
    const struct {
        const char* what;
        FramePoint first, second;
        double scale;  // local per world
    } cases[] = {
        {"north-east, local along q", {0, 0, 100, 200}, {0, 50, 130, 240}, 1},
        {"south-west, local along q", {0, 0, -30, 7}, {0, 25, -45, -13}, 1},
        {"westwards at survey coordinates", {0, 0, 2.5e6, -3.1e4}, {0, 10, 2.5e6 + 6, -3.1e4 - 8}, 1},
        {"scaled by 2 and turned", {1, 2, 10, 20}, {5, -1, 12.5, 21}, 5.0 / std::hypot(2.5, 1.0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TwoPointFrame f(c.first, c.second);
        const double dy = c.second.y - c.first.y;
        const double dx = c.second.x - c.first.x;
        const double dp = c.second.p - c.first.p;
        const double dq = c.second.q - c.first.q;
        // Each result row holds a cosine-like and a sine-like term, already multiplied by the
        // scale. The first case has dy 30, dx 40, dp 0, dq 50, which gives c1 = 0.8 and s1 = 0.6:
        // 0.8 * 30 - 0.6 * 40 = 0 and 0.6 * 30 + 0.8 * 40 = 50. The second row goes back with c2 =
        // 0.8 and s2 = -0.6.
        const double c1 = f.rows[2][0], s1 = f.rows[2][1], c2 = f.rows[3][0], s2 = f.rows[3][1];
        EXPECT_NEAR(c1 * dy - s1 * dx, dp, 1e-9);
        EXPECT_NEAR(s1 * dy + c1 * dx, dq, 1e-9);
        EXPECT_NEAR(c2 * dp - s2 * dq, dy, 1e-9);
        EXPECT_NEAR(s2 * dp + c2 * dq, dx, 1e-9);
        // The third column is the length ratio, and its reciprocal in the way back. In the turned
        // case the local length is 5 and the world length hypot(2.5, 1) = 2.693, so the scale is
        // about 1.857.
        EXPECT_NEAR(f.rows[2][2], c.scale, 1e-12);
        EXPECT_NEAR(f.rows[3][2], 1 / c.scale, 1e-12);
        // A third world point a quarter turn off the line keeps its side:
        // the local frame is a similarity, not a reflection.
        const double ty = -dx, tx = dy;
        // The turned world vector maps to (-dq, dp), so the cross product is -dq * dq - dp * dp. A
        // reflection would satisfy the length checks but give the opposite sign here.
        EXPECT_NEAR((c1 * ty - s1 * tx) * dq - (s1 * ty + c1 * tx) * dp, -(dp * dp + dq * dq), 1e-6);
        for (int r = 2; r < 4; ++r)
            EXPECT_EQ(f.rows[r][3], 0) << "column 4 of row " << r + 1 << " is not written";
        for (double cell : f.rows[4])
            EXPECT_EQ(cell, 0);
    }
}

// With no world length to divide by, a plain ratio would give NaN or infinity, which would spread
// into every coordinate computed from the frame.
TEST(SectionFrame, CoincidingWorldPointsStillGiveFiniteCoefficients) {
    const TwoPointFrame f({0, 0, 10, 10}, {0, 0, 10, 10});
    for (int r = 2; r < 4; ++r)
        for (int col = 0; col < 3; ++col)
            EXPECT_TRUE(std::isfinite(f.rows[r][col])) << r << "," << col;
}

// A profile of (offset, elevation, code) points.
struct ProfileFixture {
    LongSection section;
    // The third value of a point is optional and defaults to code 0. Code 1 marks a bank-line
    // crossing, and a span between two such points has no elevation to interpolate.
    explicit ProfileFixture(const std::vector<std::vector<double>>& points) {
        for (const auto& p : points)
            section.AddOffsetElevation(p[0], p[1], static_cast<short>(p.size() > 2 ? p[2] : 0));
    }
};

TEST(SectionFrame, ProfileElevationTakesAPointsOwnInterpolatesOrAnswersNone) {
    ProfileFixture ground({{-10, 100}, {0, 104, 1}, {10, 96, 1}, {20, 90}});
    ProfileFixture single({{5, 42}});
    const struct {
        const char* what;
        LongSection* profile;
        double offset, elevation;
    } cases[] = {
        {"on a point", &ground.section, -10, 100},
        {"within half a millimetre of one", &ground.section, 0.0004, 104},
        {"interpolated", &ground.section, -5, 102},
        {"interpolated, falling", &ground.section, 15, 93},
        {"between two bank-line crossings", &ground.section, 5, 0},
        {"before the profile", &ground.section, -10.01, 0},
        {"after the profile", &ground.section, 20.001, 0},
        {"one point, on it", &single.section, 5.0004, 42},
        {"one point, off it", &single.section, 5.001, 0},
    };
    // The tolerance case at 0.0004 lies in the span from 0 to 10, whose ends both carry code 1. It
    // answers 104 only because a near point is tried before the span, which alone would answer 0.
    // No elevation is reported as 0, so a caller cannot tell it from ground at height 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(terrainProfileElevation(c.offset, c.profile), c.elevation, 1e-9);
    }
}

struct BankCase {
    const char* what;
    std::vector<std::vector<double>> profile;
    // Slopes are horizontal metres per metre of height: the cut bank rises as z0 + x / cut and the
    // fill bank falls as z0 - x / fill, x counted from the start.
    double width, cut, fill, startOffset, startElevation;
    // With no crossing, the end is put at the width itself, counted from offset 0 and not from the
    // start. Starting at 4 with width 25 ends at 25, not 29, at the profile's elevation there.
    double offset, elevation;
    bool told;  // the slope was altered to the width
};

TEST(SectionFrame, ABankEndsWhereItFirstMeetsTheProfile) {
    const BankCase cases[] = {
        // Fill 2 from 4 m above a flat profile meets it 8 m on.
        {"fill onto flat ground", {{0, 100}, {50, 100}}, 20, 1.5, 2, 3, 104, 11, 100, false},
        // Cut 1 from the foot of a slope rising 1 in 2: y = 100 + (x - 10) / 2.
        {"cut into rising ground", {{0, 100}, {10, 100}, {40, 115}}, 20, 1, 2, 10, 95, 20, 105, false},
        // The fill bank (z = 101 - x / 2) meets the flat at 2, the cut bank
        // the rise beyond 10 only at 10.74.
        {"the nearer, fill", {{-5, 100}, {10, 100}, {12, 110}, {30, 110}}, 20, 4, 2, 0, 101, 2, 100, false},
        // The cut bank (z = 95 + x) meets the level ground at 5, the fill
        // bank the drop beyond 10 only at 10.69.
        {"the nearer, cut", {{-5, 100}, {10, 100}, {12, 70}, {30, 70}}, 20, 1, 2, 0, 95, 5, 100, false},
        {"no crossing within twice the width",
         {{0, 50}, {30, 50}, {60, 52}},
         25,
         1.5,
         10,
         4,
         60,
         25,
         50,
         true},
        {"no crossing, start not at 0", {{-40, 10}, {40, 10}}, 5, 1, 1, -30, 30, 5, 10, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProfileFixture ground(c.profile);
        // Each case expects its own number of boxes, so one left from the case before would break
        // the count.
        uiClearAnswers();
        if (c.told)
            uiQueueAnswer(IDOK);
        double offset = c.startOffset;
        double elevation = c.startElevation;
        terrainIntersectProfile(&ground.section, c.width, c.cut, c.fill, offset, elevation);
        EXPECT_NEAR(offset, c.offset, 1e-6);
        EXPECT_NEAR(elevation, c.elevation, 1e-6);
        const auto boxes = MessageBoxesCaptioned("Information");
        ASSERT_EQ(boxes.size(), c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_EQ(boxes[0].text, "Slope altered to intersect at specified maximum section width");
        }
    }
}

TEST(SectionFrame, AtEqualOffsetsTheCutBankWinsAndAnEmptyProfileAnswersNothing) {
    // From (0, 0) the cut bank meets the slope's foot at (4, 2) and the
    // fill bank the cliff's foot at (4, -2).
    ProfileFixture cliff({{1, 10}, {4, 2}, {4, -2}, {20, -2}});
    double offset = 0;
    double elevation = 0;
    // Offset and elevation are both input and output: the start goes in and the meeting comes out.
    terrainIntersectProfile(&cliff.section, 10, 2, 2, offset, elevation);
    EXPECT_NEAR(offset, 4, 1e-9);
    EXPECT_NEAR(elevation, 2, 1e-9);

    LongSection empty;
    offset = 7;
    elevation = 9;
    // The start (7, 9) is overwritten with zeros, so a caller that still needs it must keep a
    // copy.
    terrainIntersectProfile(&empty, 10, 1, 1, offset, elevation);
    EXPECT_EQ(offset, 0);
    EXPECT_EQ(elevation, 0);
}

// GEOS's nearest meeting of a bank segment with the profile's line string.
struct BankGeos {
    GEOSContextHandle_t h = GEOS_init_r();
    ~BankGeos() { GEOS_finish_r(h); }
    GEOSGeometry* Line(const std::vector<std::pair<double, double>>& points) const {
        GEOSCoordSequence* seq = GEOSCoordSeq_create_r(h, static_cast<unsigned>(points.size()), 2);
        for (unsigned i = 0; i < points.size(); ++i)
            GEOSCoordSeq_setXY_r(h, seq, i, points[i].first, points[i].second);
        // The line string takes ownership of the sequence, so it must not be destroyed here as
        // well.
        return GEOSGeom_createLineString_r(h, seq);
    }
    // The meeting with the least offset, infinity for none.
    std::pair<double, double> Nearest(const std::vector<std::pair<double, double>>& profile,
                                      std::pair<double, double> from, std::pair<double, double> to) const {
        GEOSGeometry* ground = Line(profile);
        GEOSGeometry* bank = Line({from, to});
        GEOSGeometry* meet = GEOSIntersection_r(h, ground, bank);
        std::pair<double, double> best{std::numeric_limits<double>::infinity(), 0};
        // An intersection may be empty, a point, several points or a shared stretch. Reducing it
        // to its distinct vertices lets one loop handle each of these, and an empty one leaves the
        // infinity in place.
        GEOSGeometry* points = GEOSGeom_extractUniquePoints_r(h, meet);
        for (int i = 0; i < GEOSGetNumGeometries_r(h, points); ++i) {
            const GEOSGeometry* p = GEOSGetGeometryN_r(h, points, i);
            double x = 0, y = 0;
            GEOSGeomGetX_r(h, p, &x);
            GEOSGeomGetY_r(h, p, &y);
            if (x < best.first)
                best = {x, y};
        }
        // The pointers from GEOSGetGeometryN_r belong to the collection and are not freed on their
        // own.
        for (GEOSGeometry* g : {ground, bank, meet, points})
            GEOSGeom_destroy_r(h, g);
        return best;
    }
};

TEST(SectionFrame, BankEndsAgreeWithGeosOnRandomProfiles) {
    std::mt19937 random(2207);
    std::uniform_real_distribution<double> step(0.5, 4), rise(-3, 3), start(-6, 6), ratio(0.5, 3);
    const BankGeos geos;
    int crossed = 0;
    for (int round = 0; round < 200; ++round) {
        std::vector<std::pair<double, double>> points;
        double x = -20, z = 500;
        // The step comes after the point is stored, so the profile begins at exactly (-20, 500).
        // Steps of at least 0.5 keep the offsets rising.
        for (int i = 0; i < 25; ++i, x += step(random), z += rise(random))
            points.emplace_back(x, z);
        LongSection profile;
        for (const auto& p : points)
            profile.AddOffsetElevation(p.first, p.second, 0);
        // Gives starts between -16 and -4, to the right of the profile's first point.
        const double o = start(random) - 10;
        const double z0 = 500 + 3 * start(random);
        const double width = 15, cut = ratio(random), fill = ratio(random);
        // The segment reaches twice the width, the same limit the searched function has. With cut
        // 2 it runs 30 across and 15 up.
        const auto up = geos.Nearest(points, {o, z0}, {o + 2 * width, z0 + 2 * width / cut});
        const auto down = geos.Nearest(points, {o, z0}, {o + 2 * width, z0 - 2 * width / fill});
        // Without a meeting the function alters the slope and shows a box, which GEOS has no
        // counterpart for.
        if (std::isinf(up.first) && std::isinf(down.first))
            continue;
        ++crossed;
        // The strict comparison gives a tie to the cut bank, as the function does.
        const auto expected = down.first < up.first ? down : up;
        double offset = o, elevation = z0;
        uiClearAnswers();
        terrainIntersectProfile(&profile, width, cut, fill, offset, elevation);
        SCOPED_TRACE(round);
        EXPECT_NEAR(offset, expected.first, 1e-7);
        EXPECT_NEAR(elevation, expected.second, 1e-7);
        EXPECT_TRUE(MessageBoxesCaptioned("Information").empty());
    }
    // Skipped rounds check nothing, so this keeps the test from passing on too few comparisons.
    EXPECT_GT(crossed, 100) << "the random profiles should mostly be met by a bank";
}

}  // namespace
