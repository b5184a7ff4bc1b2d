// The contour file the command writes, drawn by the site display line for
// line.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "database/site/site_contours.h"
#include "tin_contour_fixture.h"

namespace {

double RidgeHeight(double dy, double dx) {
    return 50 - std::hypot(dy - 100, dx - 70) / 8 + dy / 40;
}

using tPixelSegment = std::array<int, 4>;

// "(x1,y1)-(x2,y2)" as its pixels; a stretch within one pixel draws nothing
// to compare and is left out.
std::vector<tPixelSegment> PixelSegments(const std::set<std::string>& segments) {
    std::vector<tPixelSegment> found;
    for (const std::string& s : segments) {
        tPixelSegment p{};
        if (std::sscanf(s.c_str(), "(%d,%d)-(%d,%d)", &p[0], &p[1], &p[2], &p[3]) == 4 &&
            (std::abs(p[0] - p[2]) > 1 || std::abs(p[1] - p[3]) > 1))
            found.push_back(p);
    }
    return found;
}

// Whether every segment of a has one in b whose ends lie within a pixel of
// its own (the display rounds a polyline's vertices its own way).
bool AllNear(const std::vector<tPixelSegment>& a, const std::vector<tPixelSegment>& b) {
    for (const tPixelSegment& s : a) {
        const bool matched = std::any_of(b.begin(), b.end(), [&](const tPixelSegment& t) {
            for (int i = 0; i < 4; ++i)
                if (std::abs(s[i] - t[i]) > 1)
                    return false;
            return true;
        });
        if (!matched) {
            ADD_FAILURE() << "(" << s[0] << "," << s[1] << ")-(" << s[2] << "," << s[3] << ") unmatched";
            return false;
        }
    }
    return true;
}

class TinContourDisplay : public TinContourTest {};

TEST_F(TinContourDisplay, TheSiteDisplayDrawsTheStoredLinesLineForLine) {
    Site(RidgeHeight, 11, 20);
    ByInterval(2);
    const tContourFile file = ReadContours();
    ASSERT_TRUE(file.read);
    ASSERT_GT(file.lines.size(), 3u);
    std::set<std::string> stored;
    for (const tStoredContour& line : file.lines)
        for (std::size_t i = 1; i < line.points.size(); ++i)
            stored.insert(
                Segment(line.points[i - 1].y, line.points[i - 1].x, line.points[i].y, line.points[i].x));
    // Straight lines in one pen, unlabelled, every level of the file.
    coreSetJobDefault("Plan", "Contour", "0,0,0,9,0,1,9,1,5,2,1,5,6,15,3,1,4,1,5,1,0,0,0");
    coreSetJobDefault("Terrain", "MinMaxContour", "0.00,0.00");
    coreSetJobDefault("Terrain", "DisplayContours", "0.0,1,2,2");
    int escape = 0;
    const std::set<std::string> shown = SegmentsLeftBy([&] { dbfDrawContours(escape); });
    EXPECT_EQ(escape, 0);
    const std::vector<tPixelSegment> drawn = PixelSegments(shown), kept = PixelSegments(stored);
    ASSERT_FALSE(kept.empty());
    EXPECT_TRUE(AllNear(kept, drawn));
    EXPECT_TRUE(AllNear(drawn, kept));
}

}  // namespace
