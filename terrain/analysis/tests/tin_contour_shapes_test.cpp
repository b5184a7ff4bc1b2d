// Contours of a triangulated cone and saddle where working them out by hand
// puts them: closed rings about the cone's top, the saddle's two branches
// kept apart.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tin_contour_fixture.h"

namespace {

constexpr double kCentreY = 100, kCentreX = 100;  // about the grid's corner
constexpr double kSpacing = 10;

// Top 30.5 at the centre, falling 1 in 10.
double ConeHeight(double dy, double dx) {
    return 30.5 - std::hypot(dy - kCentreY, dx - kCentreX) / 10;
}

// 20 at the centre, rising along y and falling along x: 10 to 30.
double SaddleHeight(double dy, double dx) {
    const double y = dy - kCentreY, x = dx - kCentreX;
    return 20 + (y * y - x * x) / 1000;
}

class TinContourShapes : public TinContourTest {};

TEST_F(TinContourShapes, ConeLevelsAreClosedRingsAtTheirRadius) {
    Site(ConeHeight, 21, kSpacing);
    ByInterval(1);
    const tContourFile file = ReadContours();
    ASSERT_TRUE(file.read);
    EXPECT_DOUBLE_EQ(file.header.lowLevel, 17);  // the corners at 16.36
    EXPECT_DOUBLE_EQ(file.header.highLevel, 30);
    // Radius 10 (30.5 - level); rings of radius up to 90 stay inside the
    // 100-unit half-width of the site.
    for (int level = 22; level <= 30; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const std::vector<tStoredContour> lines = file.At(level);
        ASSERT_EQ(lines.size(), 1u);
        const tStoredContour& ring = lines[0];
        ASSERT_GE(ring.points.size(), 4u);
        // Back where it began, its first edge crossed from the other side.
        EXPECT_NEAR(ring.points.front().x, ring.points.back().x, 1e-6);
        EXPECT_NEAR(ring.points.front().y, ring.points.back().y, 1e-6);
        EXPECT_EQ(ring.record.startLabel, 0);
        EXPECT_EQ(ring.record.endLabel, 1);
        const double radius = (30.5 - level) * 10;
        // Along a chord of length h the model's height is straight between
        // points on the cone, so the ring lies inside the circle by at most
        // h^2 / (8 r), h at most a diagonal of the grid.
        const double sag = 2 * kSpacing * kSpacing / (8 * radius);
        for (const PNT_2D_record& p : ring.points) {
            const double r =
                std::hypot(p.y - TinContourTest::kY0 - kCentreY, p.x - TinContourTest::kX0 - kCentreX);
            EXPECT_LE(r, radius + 1e-6);
            EXPECT_GE(r, radius - sag - 1e-6);
        }
    }
    // Lower levels are cut by the site's sides: open lines, labelled there.
    for (int level = 16; level <= 20; ++level)
        for (const tStoredContour& line : file.At(level)) {
            const bool closed = line.points.front().x == line.points.back().x &&
                                line.points.front().y == line.points.back().y;
            EXPECT_FALSE(closed) << level;
            EXPECT_EQ(line.record.endLabel, 1) << level;
        }
}

TEST_F(TinContourShapes, SaddleBranchesStayApartAndFollowTheirHyperbola) {
    Site(SaddleHeight, 21, kSpacing);
    ByInterval(4);
    const tContourFile file = ReadContours();
    ASSERT_TRUE(file.read);
    EXPECT_DOUBLE_EQ(file.header.lowLevel, 12);
    EXPECT_DOUBLE_EQ(file.header.highLevel, 28);
    for (const double level : {12.0, 16.0, 24.0, 28.0}) {
        SCOPED_TRACE("level " + std::to_string(level));
        const std::vector<tStoredContour> lines = file.At(level);
        ASSERT_FALSE(lines.empty());
        // y^2 - x^2 = 1000 (level - 20): above 20 the branches lie on either
        // side of the centre along y, below it along x. A straight chord of
        // length h misses the quadric by at most h^2 / 4 in those units.
        const bool alongY = level > 20;
        int sides[2] = {0, 0};
        for (const tStoredContour& line : lines) {
            int side = -1;
            for (const PNT_2D_record& p : line.points) {
                const double y = p.y - TinContourTest::kY0 - kCentreY,
                             x = p.x - TinContourTest::kX0 - kCentreX;
                EXPECT_NEAR(y * y - x * x, 1000 * (level - 20), 2 * kSpacing * kSpacing / 4);
                const int here = (alongY ? y : x) > 0 ? 1 : 0;
                if (side < 0)
                    side = here;
                EXPECT_EQ(here, side) << "a line crosses between the branches";
            }
            ++sides[side];
        }
        EXPECT_GT(sides[0], 0);
        EXPECT_GT(sides[1], 0);
    }
}

}  // namespace
