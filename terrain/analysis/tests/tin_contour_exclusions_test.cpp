// Contours that leave out the parts of the surface inside chosen polyfences,
// and levels past the 255 stamps of the work file.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "database/points/database_utilities.h"
#include "tin_contour_fixture.h"

namespace {

double TiltedHeight(double dy, double dx) {
    return 10.5 + dy / 100 + dx / 50;
}

class TinContourExclusions : public TinContourTest {
protected:
    void SetUp() override {
        TinContourTest::SetUp();
        Site(TiltedHeight, 11, 20);
    }
    // A square polyfence across level 13 (dy + 2 dx = 250) about (90, 80).
    void Hole() {
        m_hole = {{kY0 + 60, kX0 + 55},
                  {kY0 + 120, kX0 + 55},
                  {kY0 + 120, kX0 + 105},
                  {kY0 + 60, kX0 + 105},
                  {kY0 + 60, kX0 + 55}};
        StoredFence("Polygon Names", 1, "Hole", "p*Hole", m_hole);
        coreSetJobDefaultInt("Contour Fences", "ItemCount", 1);
        coreSetJobDefault("Contour Fences", "Item1", "Hole");
    }
    bool InHole(const PNT_2D_record& p) const {
        CArray<PNT_2D_record> polygon;
        for (const auto& [y, x] : m_hole)
            polygon.Add(PNT_2D_record{x, y});
        return dbfPointInPoly(p, polygon) != 0;
    }
    tWorldPoints m_hole;
};

TEST_F(TinContourExclusions, ALineIsCutWhereItsSegmentsLieInsideAPolyfence) {
    ByInterval(1);
    const tContourFile whole = ReadContours();
    Hole();
    ByInterval(1, 1, {IDOK});
    EXPECT_EQ(DialogsShown("Select Polygon(s)"), 1);
    const tContourFile cut = ReadContours();
    ASSERT_TRUE(cut.read);
    // Pieces on either side of the polyfence, none running through it.
    int before = 0, beyond = 0;
    for (const tStoredContour& line : cut.At(13)) {
        const bool first = line.points[0].y - kY0 < 90;
        for (std::size_t i = 1; i < line.points.size(); ++i) {
            const PNT_2D_record& a = line.points[i - 1];
            const PNT_2D_record& b = line.points[i];
            EXPECT_FALSE(InHole({(a.x + b.x) / 2, (a.y + b.y) / 2})) << a.y << "," << a.x;
            EXPECT_EQ(b.y - kY0 < 90, first);
        }
        (first ? before : beyond) += 1;
    }
    EXPECT_GT(before, 0);
    EXPECT_GT(beyond, 0);
    // The levels clear of the polyfence are as they were.
    for (const double level : {11.0, 12.0, 14.0, 15.0, 16.0}) {
        ASSERT_EQ(cut.At(level).size(), whole.At(level).size()) << level;
        for (std::size_t i = 0; i < cut.At(level).size(); ++i)
            EXPECT_EQ(cut.At(level)[i].points.size(), whole.At(level)[i].points.size()) << level;
    }
}

TEST_F(TinContourExclusions, CancellingTheFenceSelectionContoursNothing) {
    Hole();
    ByInterval(1, 1, {IDCANCEL});
    EXPECT_FALSE(ReadContours().read);
}

// 300 levels: the stamps run 1 to 255 and start again, and each level is
// still traced once.
TEST_F(TinContourExclusions, LevelsPastTheStampsRangeAreTracedOnce) {
    ByInterval(0.02);
    const tContourFile file = ReadContours();
    ASSERT_TRUE(file.read);
    const long levels = std::lround((file.header.highLevel - file.header.lowLevel) / 0.02) + 1;
    EXPECT_EQ(levels, 300);
    for (long n = 0; n < levels; ++n) {
        const double level = file.header.lowLevel + n * 0.02;
        double length = 0;
        std::vector<tStoredContour> lines;
        for (const tStoredContour& line : file.lines)
            if (std::fabs(line.record.height - level) < 1e-6)
                lines.push_back(line);
        ASSERT_FALSE(lines.empty()) << level;
        for (const tStoredContour& line : lines)
            for (std::size_t i = 1; i < line.points.size(); ++i)
                length += std::hypot(line.points[i].x - line.points[i - 1].x,
                                     line.points[i].y - line.points[i - 1].y);
        // Each level crosses the site once: as long as its chord (a level
        // through points passes 0.0001 beside them), never twice that.
        const double c = (level - 10.5) * 100;  // dy + 2 dx = c
        const double dyEnd = std::min(c, 200.0), dyStart = std::max(0.0, c - 400);
        const double chord = (dyEnd - dyStart) * std::sqrt(1.25);
        EXPECT_NEAR(length, chord, 0.05) << level;
    }
}

}  // namespace
