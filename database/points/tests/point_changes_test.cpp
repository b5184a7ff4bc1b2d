// The count of changes that tells a pass keeping what it read when it is
// stale: it moves on every kind of change of the points, their surfaces and
// the open database, and stays while they are only read.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "database/points/point_blocks.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "points_fixture.h"

namespace {

class PointChangesTest : public PointsTest {
protected:
    void SetUp() override {
        PointsTest::SetUp();
        m_a = Add("A", 1, 2, 3);
        m_b = Add("B", 4, 5, 6);
        ASSERT_EQ(dbfAddLine(m_a, m_b, 0, 0), 1);
    }
    unsigned m_a = 0, m_b = 0;
};

TEST_F(PointChangesTest, ReadsLeaveTheCountAsItIs) {
    const std::uint64_t before = dbfPointChanges();
    SURVCOORD rec{};
    EXPECT_TRUE(dbfGrabCoord(rec, m_a));
    RRect window{10, 0, 0, 10};
    int walked = 0;
    for (unsigned ref = dbfStartCoord(rec, &window); ref; ref = dbfNextCoord(rec, ref))
        ++walked;
    EXPECT_EQ(walked, 2);
    int visited = 0;
    const tPointBlocks blocks = dbfBlocksOf(window);
    dbfVisitBlock(blocks.minRow, blocks.minColumn, [&](unsigned, const tPointImage&) { ++visited; });
    EXPECT_GT(visited, 0);
    EXPECT_EQ(dbfGetSurfaceStatus(1, 0x03), 0x03);
    EXPECT_EQ(dbfPointChanges(), before);
}

TEST_F(PointChangesTest, EachKindOfChangeMovesTheCount) {
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"a record stored as it was", [&] {
             SURVCOORD rec = Grab(m_a);
             dbfStoreCoord(rec, m_a, 1);
         }},
        {"a point added", [&] { Add("C", 7, 8, 9); }},
        {"a line added", [&] { dbfAddLine(m_b, Add("D", 9, 9, 9), 0, 0); }},
        {"a line deleted", [&] { dbfDelLine(m_a, m_b, 0, 1); }},
        {"a point removed", [&] { dbfRemCoord(m_b); }},
        {"a surface switched off", [] { dbfSetSurfaceStatus(2, 0, 0); }},
        {"every surface switched on", [] { dbfSelectAllSurfaces(); }},
        {"a scan of the site's limits, which walks every point raw", [] {
             RRect limits;
             dbfBuckLimit(&limits, 1);
         }},
        {"the database closed and opened again", [] {
             uiQueueAnswer(IDNO);
             dbfTerrainInit(0);
             dbfTerrainInit(1);
         }},
    };
    for (const auto& c : changes) {
        const std::uint64_t before = dbfPointChanges();
        c.change();
        EXPECT_GT(dbfPointChanges(), before) << c.what;
    }
}

}  // namespace
