#include "database/strings/string_side.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "core/ui_list.h"
#include "database/strings/string_records.h"

namespace {

// A string through the vertices (x, y); inactive vertices are skipped.
class StringSideTest : public ::testing::Test {
protected:
    ~StringSideTest() override { m_vertices.Destroy(); }
    void Vertex(double x, double y, bool active = true) {
        auto* vertex = new CVertexEle;
        vertex->m_x = x;
        vertex->m_y = y;
        vertex->m_active = active ? 1 : 0;
        m_vertices.Add(vertex);
    }
    int Side(double x, double y, int closed = 0) { return dbfPntRHSofString(&m_vertices, {x, y}, closed); }
    UI_LIST m_vertices;
};

TEST_F(StringSideTest, APointIsOnTheRightOrLeftOfTheNearestSegment) {
    Vertex(0, 0);
    Vertex(10, 0);
    Vertex(10, 10);
    // x runs north and y east: east of a string running north is its right.
    EXPECT_EQ(Side(5, 2), 1);
    EXPECT_EQ(Side(5, -2), -1);
    EXPECT_EQ(Side(12, 5), -1);
    EXPECT_EQ(Side(8, 5), 1);
    EXPECT_EQ(Side(5, 0), 0);
}

TEST_F(StringSideTest, BeyondTheEndsNoSegmentIsTakenUnlessTheStringIsClosed) {
    Vertex(0, 0);
    Vertex(10, 0);
    Vertex(10, 10);
    EXPECT_EQ(Side(-5, 20), 0);
    // The closing segment from (10, 10) back to (0, 0) is nearest.
    EXPECT_EQ(Side(2, 6, 1), -1);
    EXPECT_EQ(Side(2, 6, 0), 1);
}

TEST_F(StringSideTest, HiddenAndRepeatedVerticesAreSkipped) {
    Vertex(0, 0);
    Vertex(5, 50, false);
    Vertex(10, 0);
    Vertex(10, 0);
    EXPECT_EQ(Side(5, 2), 1);
    EXPECT_EQ(Side(5, -2), -1);
}

}  // namespace
