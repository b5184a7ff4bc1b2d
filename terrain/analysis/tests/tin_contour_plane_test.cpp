// Contours of a triangulated plane: straight lines from side to side of the
// site where the plane's equation puts them, by interval and single.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "database/points/polygon_tracing.h"
#include "tin_contour_fixture.h"

namespace {

// z = 10.5 + dy / 100 + dx / 50 over a 200 by 200 site: 10.5 to 16.5, no
// corner at a whole level.
double PlaneHeight(double dy, double dx) {
    return 10.5 + dy / 100 + dx / 50;
}

struct PlaneEnds {
    double level;
    double dy1, dx1, dy2, dx2;  // where the level leaves the site, about its corner
};

class TinContourPlane : public TinContourTest {
protected:
    void SetUp() override {
        TinContourTest::SetUp();
        Site(PlaneHeight, 11, 20);
    }
    // The ends of a level's lines taken together, along the level line, and
    // their length; every point on the plane at the level.
    static void CheckLevel(const tContourFile& file, const PlaneEnds& expected) {
        SCOPED_TRACE("level " + std::to_string(expected.level));
        const std::vector<tStoredContour> lines = file.At(expected.level);
        ASSERT_FALSE(lines.empty());
        // Along the level line: across the gradient (1/100, 1/50).
        auto along = [](const PNT_2D_record& p) { return (p.y - kY0) * 2 - (p.x - kX0); };
        PNT_2D_record first = lines[0].points[0], last = first;
        double length = 0;
        for (const tStoredContour& line : lines) {
            EXPECT_EQ(line.record.kind, 2);
            ASSERT_EQ(line.record.count, line.points.size());
            for (std::size_t i = 0; i < line.points.size(); ++i) {
                const PNT_2D_record& p = line.points[i];
                EXPECT_NEAR(PlaneHeight(p.y - kY0, p.x - kX0), expected.level, 1e-6);
                if (along(p) < along(first))
                    first = p;
                if (along(p) > along(last))
                    last = p;
                if (i > 0)
                    length += std::hypot(p.x - line.points[i - 1].x, p.y - line.points[i - 1].y);
            }
        }
        EXPECT_NEAR(first.y - kY0, expected.dy1, 1e-6);
        EXPECT_NEAR(first.x - kX0, expected.dx1, 1e-6);
        EXPECT_NEAR(last.y - kY0, expected.dy2, 1e-6);
        EXPECT_NEAR(last.x - kX0, expected.dx2, 1e-6);
        // Each stretch once: no piece doubled or missing.
        EXPECT_NEAR(length, std::hypot(expected.dy2 - expected.dy1, expected.dx2 - expected.dx1), 1e-6);
    }
    static void CheckHeader(const tContourFile& file, int method, double low, double high) {
        ASSERT_TRUE(file.read);
        EXPECT_EQ(file.header.surface, 1);
        EXPECT_EQ(file.header.method, method);
        EXPECT_DOUBLE_EQ(file.header.lowLevel, low);
        EXPECT_DOUBLE_EQ(file.header.highLevel, high);
    }
};

TEST_F(TinContourPlane, EachLevelRunsFromSideToSideWhereThePlanePutsIt) {
    ByInterval(1);
    const tContourFile file = ReadContours();
    CheckHeader(file, 0, 11, 16);
    const PlaneEnds table[] = {
        {11, 0, 25, 50, 0},    {12, 0, 75, 150, 0},     {13, 0, 125, 200, 25},
        {14, 0, 175, 200, 75}, {15, 50, 200, 200, 125}, {16, 150, 200, 200, 175},
    };
    for (const PlaneEnds& expected : table)
        CheckLevel(file, expected);
    for (const tStoredContour& line : file.lines)
        EXPECT_TRUE(line.record.height >= 11 && line.record.height <= 16) << line.record.height;
}

TEST_F(TinContourPlane, ASingleContourIsTheOnlyLevel) {
    Single(12.37);
    const tContourFile file = ReadContours();
    CheckHeader(file, 4, 12.37, 12.37);
    CheckLevel(file, {12.37, 0, 93.5, 187, 0});
    EXPECT_EQ(file.At(12.37).size(), file.lines.size());
}

// dy + 2 dx = 200 passes through the points (0, 100), (40, 80) ... (200, 0).
TEST_F(TinContourPlane, ALevelThroughPointsPassesBesideThemWithoutEmptySegments) {
    Single(12.5);
    const tContourFile file = ReadContours();
    ASSERT_FALSE(file.lines.empty());
    for (const tStoredContour& line : file.lines)
        for (std::size_t i = 0; i < line.points.size(); ++i) {
            const PNT_2D_record& p = line.points[i];
            const double z = PlaneHeight(p.y - kY0, p.x - kX0);
            EXPECT_LT(z, 12.5);
            EXPECT_GT(z, 12.5 - 0.0002);
            if (i > 0) {
                EXPECT_GT(std::hypot(p.x - line.points[i - 1].x, p.y - line.points[i - 1].y), 1e-4);
            }
        }
}

TEST_F(TinContourPlane, ASingleContourOutsideTheHeightsWritesTheHeaderAlone) {
    Single(40);
    const tContourFile file = ReadContours();
    CheckHeader(file, 4, 40, 40);
    EXPECT_TRUE(file.lines.empty());
}

}  // namespace
