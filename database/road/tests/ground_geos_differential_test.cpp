#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "database/road/ground_sections.h"
#include "database/strings/xsection.h"
#include "ground_geos_reference.h"
#include "ground_terrain_fixture.h"

namespace {

// A section across the line through (y, x) heading (dy, dx), from the left
// limit to the right.
struct SectionCase {
    double y, x, dy, dx, left, right;
};

class GroundAgainstGeos : public GroundTest {
protected:
    static void SectionAcross(const SectionCase& c, XSECTION& section) {
        tSectionFrame frame;
        CrossFrame(c.y, c.x, c.dy, c.dx, frame);
        section = XSECTION{};
        ASSERT_EQ(dbfSectionFromLines(c.y, c.x, 60, c.left, c.right, 0, 1, 0, frame, &section, nullptr, 1),
                  1);
    }

    static std::vector<GeosCrossing> GeosAcross(const GeosGroundReference& geos, const SectionCase& c) {
        return geos.Crossings(AtOffset(c.y, c.x, c.dy, c.dx, c.left), AtOffset(c.y, c.x, c.dy, c.dx, c.right),
                              c.left);
    }
};

// Skewed sections, both ways of travel, limits unequal on the two sides:
// every crossing GEOS finds between the limits, and no other, at the same
// offset and height.
TEST_F(GroundAgainstGeos, CrossSectionsMeetTheLinesWhereGeosDoes) {
    MakeTerrain();
    const GeosGroundReference geos(m_lines);
    const SectionCase cases[] = {
        {3, -2, 1, 0.4, -30, 25},
        {3, -2, -1, -0.4, -30, 25},  // the same line travelled back
        {-11.5, 7.25, -0.7, 1, -12, 33},
    };
    for (const SectionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dy << " " << c.dx);
        XSECTION section{};
        ASSERT_NO_FATAL_FAILURE(SectionAcross(c, section));
        const std::vector<GeosCrossing> expected = GeosAcross(geos, c);
        ASSERT_EQ(section.count, static_cast<int>(expected.size()));
        ASSERT_GT(section.count, 5);
        for (int i = 0; i < section.count; ++i) {
            EXPECT_NEAR(section.points[i].offset, expected[static_cast<std::size_t>(i)].offset, 1e-9) << i;
            EXPECT_NEAR(section.points[i].elevation, expected[static_cast<std::size_t>(i)].elevation, 1e-9)
                << i;
        }
    }
}

// Sections laid along the grid's lines and along its diagonals run through
// the vertices, where four to six lines meet: each place GEOS finds is one
// point of the section, however many lines end there. Two lines crossing
// the section at one place at different heights are a step in the ground
// and stay two points.
TEST_F(GroundAgainstGeos, ASectionThroughVerticesHoldsEachPlaceOnce) {
    MakeTerrain();
    Line("W", 5, 8, 100, 5, 12, 100);
    Line("V", 5.5, 8, 103, 4.5, 12, 103);
    const GeosGroundReference geos(m_lines);
    const SectionCase cases[] = {
        {0, 10, 0, 1, -35, 25},   // along x = 10, through the step at y = 5
        {0, 0, 1, -1, -30, 42},   // along the diagonal y = x
    };
    for (const SectionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dy << " " << c.dx);
        XSECTION section{};
        ASSERT_NO_FATAL_FAILURE(SectionAcross(c, section));
        // Places in offset order, a step's heights upwards, whatever
        // hair's breadth the lines' offsets differ by.
        const auto before = [](const GeosCrossing& a, const GeosCrossing& b) {
            const double da = std::round(a.offset * 1e6), db = std::round(b.offset * 1e6);
            return da < db || (da == db && a.elevation < b.elevation);
        };
        const auto samePlace = [](const GeosCrossing& a, const GeosCrossing& b) {
            return std::fabs(a.offset - b.offset) < 1e-6 && std::fabs(a.elevation - b.elevation) < 1e-6;
        };
        std::vector<GeosCrossing> expected = GeosAcross(geos, c);
        std::sort(expected.begin(), expected.end(), before);
        const std::size_t met = expected.size();
        expected.erase(std::unique(expected.begin(), expected.end(), samePlace), expected.end());
        ASSERT_LT(expected.size() + 4, met) << "the section meets no vertex";
        std::vector<GeosCrossing> found;
        for (int i = 0; i < section.count; ++i)
            found.push_back({section.points[i].offset, section.points[i].elevation});
        std::sort(found.begin(), found.end(), before);
        ASSERT_EQ(found.size(), expected.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_NEAR(found[i].offset, expected[i].offset, 1e-9) << i;
            EXPECT_NEAR(found[i].elevation, expected[i].elevation, 1e-9) << i;
        }
    }
}

}  // namespace
