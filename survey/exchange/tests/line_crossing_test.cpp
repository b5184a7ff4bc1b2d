// The crossing test of the serial import on the project's point database: a
// line across the middle of the new one, one through its end point, one out
// of the search square, one on a surface that does not pass, and the new
// line's own points' lines.

#include <gtest/gtest.h>

#include "database/points/point_lines.h"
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

}  // namespace
