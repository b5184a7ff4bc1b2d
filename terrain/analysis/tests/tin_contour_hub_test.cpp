// Contours of a plane over a point with more triangle lines than its slots
// hold: the faces round the lines left out are crossed as the others are,
// each level a straight line across the model once, none doubled or lost.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "hub_ring.h"
#include "tin_contour_fixture.h"

namespace {

class TinContourHub : public TinContourTest {
protected:
    // The hub, count points round it at 50 and twelve at 90 (the outside).
    void Fan(int count) {
        m_outside = PlaceHubOnPlane(
            [](const std::string& name, double y, double x, double z) { Point(name, y, x, z); }, count);
        Triangulate();
    }
    // The length of the level's line inside the outside polygon.
    double LevelLength(double level) const {
        std::vector<std::pair<double, double>> crossings;
        for (std::size_t i = 0; i < m_outside.size(); ++i) {
            const auto& [y1, x1] = m_outside[i];
            const auto& [y2, x2] = m_outside[(i + 1) % m_outside.size()];
            const double d1 = HubPlane(y1, x1) - level, d2 = HubPlane(y2, x2) - level;
            if ((d1 < 0) != (d2 < 0)) {
                const double t = d1 / (d1 - d2);
                crossings.push_back({y1 + t * (y2 - y1), x1 + t * (x2 - x1)});
            }
        }
        if (crossings.size() != 2)
            return 0;
        return std::hypot(crossings[1].first - crossings[0].first, crossings[1].second - crossings[0].second);
    }
    std::vector<std::pair<double, double>> m_outside;
};

TEST_F(TinContourHub, EachLevelCrossesTheModelOnceOverTheFullPoint) {
    for (const int count : {30, 60}) {
        SCOPED_TRACE(count);
        m_outside.clear();
        Fan(count);
        ASSERT_EQ(LinedWith("HUB").size(), 24u);  // the rest were not stored
        ByInterval(1);
        const tContourFile file = ReadContours();
        ASSERT_TRUE(file.read);
        int levels = 0;
        for (double level = 8; level <= 13; level += 1) {
            SCOPED_TRACE(level);
            double length = 0;
            for (const tStoredContour& line : file.At(level)) {
                for (std::size_t i = 0; i < line.points.size(); ++i) {
                    EXPECT_NEAR(HubPlane(line.points[i].y, line.points[i].x), level, 1e-6);
                    if (i > 0)
                        length += std::hypot(line.points[i].x - line.points[i - 1].x,
                                             line.points[i].y - line.points[i - 1].y);
                }
            }
            EXPECT_NEAR(length, LevelLength(level), 1e-6);
            levels += LevelLength(level) > 0 ? 1 : 0;
        }
        EXPECT_GE(levels, 4);
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfStartCoord(rec, nullptr))
            dbfRemCoord(ref);
    }
}

}  // namespace
