// The crossing test of the serial import on the project's point database: a
// line across the middle of the new one, one through its end point, one out
// of the search square, one on a surface that does not pass, and the new
// line's own points' lines; and lines drawn at random against GEOS's
// intersection of the two segments.

#include <gtest/gtest.h>
#include <geos_c.h>

#include <cmath>
#include <random>

#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "import_frame_fixture.h"
#include "survey/exchange/line_crossing.h"

namespace {

class LineCrossing : public ImportTest {
protected:
    void SetUp() override {
        ImportTest::SetUp();
        const Grid g = DatabaseGrid();
        m_y = g.centreY;
        m_x = g.centreX;
        // The new line runs 20 units along y from a to b.
        m_a = AddPoint("A", m_y, m_x);
        m_b = AddPoint("B", m_y + 20, m_x);
    }
    unsigned Joined(const char* p, double py, double px, const char* e, double ey, double ex,
                    std::uint16_t surface = 1) {
        const unsigned from = AddPoint(p, m_y + py, m_x + px, 0, surface);
        const unsigned to = AddPoint(e, m_y + ey, m_x + ex, 0, surface);
        EXPECT_EQ(dbfAddLine(from, to, 0, 0), 1);
        return from;
    }
    double m_y = 0, m_x = 0;
    unsigned m_a = 0, m_b = 0;
};

TEST_F(LineCrossing, ALineAcrossTheMiddleCrossesInEitherDirection) {
    Joined("P", 10, -5, "E", 12, 5);
    EXPECT_TRUE(surveyLineCrossesExisting(m_a, m_b));
    EXPECT_TRUE(surveyLineCrossesExisting(m_b, m_a));
}

TEST_F(LineCrossing, ALineThroughTheNewLinesEndPointDoesNotCross) {
    // Through a's position, exactly.
    Joined("P", -4, -4, "E", 4, 4);
    EXPECT_FALSE(surveyLineCrossesExisting(m_a, m_b));
    // Short of the new line.
    Joined("Q", 10, 1, "F", 12, 5);
    EXPECT_FALSE(surveyLineCrossesExisting(m_a, m_b));
}

TEST_F(LineCrossing, OnlyTheSquareAroundTheMiddleIsSearched) {
    // A long line from 60 units on one side to 60 on the other: neither end
    // lies within 50 of the middle.
    Joined("P", 10, -60, "E", 10, 60);
    EXPECT_FALSE(surveyLineCrossesExisting(m_a, m_b));
    // Its start moved within the square: found from there.
    Joined("Q", 11, -45, "F", 11, 60);
    EXPECT_TRUE(surveyLineCrossesExisting(m_a, m_b));
}

TEST_F(LineCrossing, LinesOnASurfaceThatDoesNotPassAndTheNewPointsOwnLinesDoNotCount) {
    Joined("P", 10, -5, "E", 12, 5, 2);
    EXPECT_FALSE(surveyLineCrossesExisting(m_a, m_b));
    // a's own line across the new line's middle.
    const unsigned f = AddPoint("F", m_y + 10, m_x + 5);
    EXPECT_EQ(dbfAddLine(m_a, f, 0, 0), 1);
    EXPECT_FALSE(surveyLineCrossesExisting(m_a, m_b));
}

// Coordinates of a survey (three decimals) rarely give the meeting point
// of two lines exactly: where a line touches the new one at its end, the
// meeting point computed misses that end in its last digits.
TEST_F(LineCrossing, ALineTouchingTheNewLineAtItsEndDoesNotCrossWithDecimalCoordinates) {
    struct Case {
        const char* what;
        double ay, ax, by, bx, py, px, ey, ex;
    } const cases[] = {
        // A line from elsewhere to a point standing where a is.
        {"shared end at a", -7.811, 4.222, -15.491, 6.93, -18.006, -3.631, -7.811, 4.222},
        {"shared end at b", -4.328, -11.013, 1.288, -3.413, 24.669, -14.697, 1.288, -3.413},
        // A line through a's position: (p + e) / 2 = a.
        {"through a", -12.9, 14.7, -27.9, -3.3, -35.9, -27.3, 10.1, 56.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const unsigned a = AddPoint("NA", m_y + c.ay, m_x + c.ax), b = AddPoint("NB", m_y + c.by, m_x + c.bx);
        Joined("P", c.py, c.px, "E", c.ey, c.ex);
        EXPECT_FALSE(surveyLineCrossesExisting(a, b));
        EXPECT_FALSE(surveyLineCrossesExisting(b, a));
        // Through a point a twentieth of the way from a to b, it crosses.
        const double iy = c.ay + (c.by - c.ay) / 20, ix = c.ax + (c.bx - c.ax) / 20;
        Joined("Q", c.py, c.px, "F", 2 * iy - c.py, 2 * ix - c.px);
        EXPECT_TRUE(surveyLineCrossesExisting(a, b));
    }
}

// The new line and one line already there, both within the search square,
// their ends on a survey's millimetres: crossings where GEOS finds the two
// segments meet at one point away from the four ends; lines touching at an
// end, ending on the other line, overlapping along it or missing it do not
// cross. Lines meeting within a tenth of a millimetre of an end or passing
// within a millimetre of each other are left out as too close to call.
TEST_F(LineCrossing, LinesAtRandomCrossWhereGeosFindsTheSegmentsMeetAwayFromTheirEnds) {
    GEOSContextHandle_t geos = GEOS_init_r();
    std::mt19937 random(141);
    std::uniform_real_distribution<double> along(-24, 24);
    const auto mm = [&] { return std::round(along(random) * 1000) / 1000; };
    const auto segment = [&](double y1, double x1, double y2, double x2) {
        GEOSCoordSequence* ends = GEOSCoordSeq_create_r(geos, 2, 2);
        GEOSCoordSeq_setXY_r(geos, ends, 0, y1, x1);
        GEOSCoordSeq_setXY_r(geos, ends, 1, y2, x2);
        return GEOSGeom_createLineString_r(geos, ends);
    };
    int compared = 0, crossings = 0;
    for (int i = 0; i < 1500; ++i) {
        double ay = mm(), ax = mm(), by = mm(), bx = mm(), py = mm(), px = mm(), ey = mm(), ex = mm();
        switch (i % 4) {
            case 1:  // ending on the new line (a point the survey put on it)
                ey = std::round((ay + (by - ay) * 0.375) * 1000) / 1000;
                ex = std::round((ax + (bx - ax) * 0.375) * 1000) / 1000;
                break;
            case 2:  // from a point where a stands
                ey = ay;
                ex = ax;
                break;
            case 3:  // along the new line, both on one grid line
                by = py = ey = ay;
                px = ax + (bx - ax) * 0.25;
                ex = ax + (bx - ax) * 1.5;
                break;
        }
        GEOSGeometry* fresh = segment(m_y + ay, m_x + ax, m_y + by, m_x + bx);
        GEOSGeometry* there = segment(m_y + py, m_x + px, m_y + ey, m_x + ex);
        GEOSGeometry* meeting = GEOSIntersection_r(geos, fresh, there);
        double apart = 0;
        GEOSDistance_r(geos, fresh, there, &apart);
        bool expected = false, tooClose = apart > 0 && apart < 1e-3;
        if (GEOSGeomTypeId_r(geos, meeting) == GEOS_POINT) {
            double y = 0, x = 0;
            GEOSGeomGetX_r(geos, meeting, &y);
            GEOSGeomGetY_r(geos, meeting, &x);
            double nearest = INFINITY;
            for (const auto& [ty, tx] : {std::pair{ay, ax}, {by, bx}, {py, px}, {ey, ex}})
                nearest = std::min(nearest, std::hypot(y - (m_y + ty), x - (m_x + tx)));
            expected = nearest > 1e-3;
            tooClose = tooClose || (nearest > 1e-4 && nearest <= 1e-3);
        }
        GEOSGeom_destroy_r(geos, meeting);
        GEOSGeom_destroy_r(geos, there);
        GEOSGeom_destroy_r(geos, fresh);
        if (tooClose || (ay == by && ax == bx) || (py == ey && px == ex))
            continue;
        SCOPED_TRACE(::testing::Message() << "case " << i << ": a " << ay << "," << ax << " b " << by << ","
                                          << bx << " p " << py << "," << px << " e " << ey << "," << ex);
        const unsigned a = AddPoint("NA", m_y + ay, m_x + ax), b = AddPoint("NB", m_y + by, m_x + bx);
        Joined("P", py, px, "E", ey, ex);
        EXPECT_EQ(surveyLineCrossesExisting(a, b), expected);
        ++compared;
        crossings += expected ? 1 : 0;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfStartCoord(rec, nullptr))
            dbfRemCoord(ref);
    }
    GEOS_finish_r(geos);
    // Enough of each kind to tell.
    EXPECT_GT(compared, 1000);
    EXPECT_GT(crossings, 100);
    EXPECT_GT(compared - crossings, 600);
}

}  // namespace
