// The buffer of one object of each kind against shapely's buffer of the same
// vertices, and the slots the selection commands read.

#include <gtest/gtest.h>

#include "buffer_fixture.h"

namespace {

class CalculateBuffer : public BufferProject {};

TEST_F(CalculateBuffer, AreasAgreeWithShapelyWithinTheChordErrorForEveryKind) {
    struct tBuffer {
        int kind, id, segments;
        double area;
    };
    std::vector<tBuffer> buffers;
    std::string input;
    for (int kind = 0; kind < 3; ++kind) {
        for (const int segments : {36, 12}) {
            for (const tMapObject& o : m_objects[kind]) {
                CTheme& theme = Theme(kKinds[kind]);
                // Segments per end of a sausage, per circle of a point.
                input += ScriptLine(theme, o.id, kind, kind == kPointTheme ? segments / 4 : segments / 2);
                const double first[2] = {theme.GetpPolyHold()[0], theme.GetpPolyHold()[1]};
                int count = 0;
                ASSERT_EQ(theme.CalculateBuffer(o.id, m_distance, segments, count), 1);
                ASSERT_GT(count, 3);
                EXPECT_EQ(theme.GetpPolyHold()[0], first[0]);
                EXPECT_EQ(theme.GetpPolyHold()[1], first[1]);
                buffers.push_back({kind, o.id, segments, Area(theme.GetpPolyHold(), 1, count)});
            }
        }
    }
    const std::vector<std::string> expected = Python(kBufferScript, input);
    ASSERT_EQ(expected.size(), buffers.size());
    for (std::size_t i = 0; i < buffers.size(); ++i) {
        const tBuffer& b = buffers[i];
        const double step =
            b.kind == kPointTheme ? 2 * std::numbers::pi / b.segments : std::numbers::pi / b.segments;
        ExpectArea(b.area, expected[i], b.kind, step,
                   "kind " + std::to_string(b.kind) + " id " + std::to_string(b.id) + " segments " +
                       std::to_string(b.segments));
    }
}
TEST_F(CalculateBuffer, SlotsOfAPointALineAndTheUnreadable) {
    CTheme& wells = Theme("Wells");
    const tMapObject& well = m_objects[0][0];
    int count = 0;
    ASSERT_EQ(wells.CalculateBuffer(well.id, 2.5, 36, count), 1);
    ASSERT_EQ(count, 37);
    const double* s = wells.GetpPolyHold();
    // Slot 0 the centre, slot 1 at angle 0, slot 10 a quarter turn on.
    EXPECT_NEAR(s[2] - s[0], 2.5, 1e-9);
    EXPECT_NEAR(s[3] - s[1], 0, 1e-9);
    EXPECT_NEAR(s[20] - s[0], 0, 1e-9);
    EXPECT_NEAR(s[21] - s[1], 2.5, 1e-9);

    // A line of two vertices, after a repeated first row, with 18 per end.
    CTheme& road = Theme("Road");
    ASSERT_EQ(road.CalculateBuffer(4, 100, 18, count), 1);
    EXPECT_EQ(count, 37);

    // No distance: the object's own vertices stay.
    int read = 0;
    road.GetPolygonByID(4, read);
    const double end[2] = {road.GetpPolyHold()[2], road.GetpPolyHold()[3]};
    ASSERT_EQ(road.CalculateBuffer(4, 1e-12, 36, count), 1);
    EXPECT_EQ(count, read);
    EXPECT_EQ(road.GetpPolyHold()[2], end[0]);
    EXPECT_EQ(road.GetpPolyHold()[3], end[1]);

    count = 7;
    EXPECT_EQ(road.CalculateBuffer(999, 100, 36, count), 0);
    EXPECT_EQ(count, 0);
}

TEST_F(CalculateBuffer, AnObjectWithoutAnOutlineHasNoBuffer) {
    // A line of one vertex, and one whose middle vertex is infinite: no
    // segment gives a sausage.
    ASSERT_TRUE(mapGetDatabase()->ExecSQL(
        "INSERT INTO [Road Coords] VALUES (5, 0, 18.4, -33.2, 0, 0), (5, 1, 18.4, -33.2, 0, 0), "
        "(6, 0, 18.4, -33.2, 0, 0), (6, 1, 18.4, -33.2, 0, 0), (6, 2, 1e999, -33.2, 0, 0), "
        "(6, 3, 18.5, -33.2, 0, 0)"));
    Index().Reindex();
    for (const int id : {5, 6}) {
        int count = 7;
        EXPECT_EQ(Theme("Road").CalculateBuffer(id, 100, 36, count), 0) << id;
        EXPECT_EQ(count, 0) << id;
    }
}

}  // namespace
