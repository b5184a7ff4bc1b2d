/*
 * Checks the database file byte by byte and through the calls that make, open, fill and measure
 * it. Most tests make a file with the fixture, add a few points and either ask the open database
 * or close it and read values at fixed offsets from its bytes. The rest cover the numbering of
 * blocks, including grids so large that doubles lose their precision, and the statistics, site
 * limits and changed flag. Many use side 2041 around 1250, as this gives a grid from 0 to 2500
 * with blocks of 100.
 */
#include <cstring>
#include <vector>

#include "cad/base/cad_library.h"
#include "core/geometry_records.h"
#include "platform/ui/wnd.h"
#include "point_coords.h"
#include "point_database_fixture.h"

namespace {

template <typename T>
T At(const std::vector<unsigned char>& bytes, std::size_t offset) {
    // Copied rather than read through a cast pointer, since many offsets, such as 17 bytes into a
    // record, are not aligned for their type.
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

constexpr std::size_t kPageBytes = 73016;

using PointDatabaseFile = PointDatabaseTest;

TEST_F(PointDatabaseFile, ANewFileHasTheHeaderOneFreePageAndOpensEmptyOnTheMiddleBlock) {
    ASSERT_EQ(dbfMakeDbase(m_file.c_str(), 1000, 2000, 10000), 1);
    EXPECT_FALSE(dbfBBTreeExists());  // made and closed again
    const auto bytes = FileBytes();
    // The header takes a whole page, and one free bucket follows it.
    ASSERT_EQ(bytes.size(), 2 * kPageBytes);
    EXPECT_EQ(std::memcmp(bytes.data(), "XXXY", 4), 0);
    EXPECT_EQ(At<std::int16_t>(bytes, 4), 602);
    EXPECT_EQ(At<std::uint16_t>(bytes, 6), 186);
    // 12247 / 25 = 489.88. The 25 blocks lie evenly about the centre, 12.5 to each side, so the
    // lowest y is 1000 - 6123.5 = -5123.5.
    const double block = 10000 * 1.2247 / 25;
    EXPECT_DOUBLE_EQ(At<double>(bytes, 40), block);
    EXPECT_DOUBLE_EQ(At<double>(bytes, 8), 1000 - 12.5 * block);   // minimum y
    EXPECT_DOUBLE_EQ(At<double>(bytes, 16), 2000 - 12.5 * block);  // minimum x
    EXPECT_DOUBLE_EQ(At<double>(bytes, 24), 1000 + 12.5 * block);
    EXPECT_DOUBLE_EQ(At<double>(bytes, 32), 2000 + 12.5 * block);
    EXPECT_EQ(At<std::uint32_t>(bytes, 48), kPageBytes);
    EXPECT_EQ(At<std::uint32_t>(bytes, 52), 1u);  // N
    EXPECT_EQ(At<std::uint32_t>(bytes, 56), 0u);  // U
    EXPECT_EQ(At<std::uint16_t>(bytes, 60), 25);
    EXPECT_EQ(At<std::int16_t>(bytes, 98), -1);
    EXPECT_EQ(At<std::uint32_t>(bytes, 132), 1u);  // the project's hemisphere is 0
    EXPECT_EQ(At<std::int32_t>(bytes, 136), 19);
    // One status byte for each of the 128 surfaces, at 268 to 395. The loops below require zeros
    // on both sides of them, so a field written at a wrong place there is noticed.
    for (int s = 0; s < 128; ++s)
        EXPECT_EQ(bytes[268 + s], 0x03) << s;
    for (std::size_t i = 140; i < 268; ++i)
        ASSERT_EQ(bytes[i], 0) << i;
    for (std::size_t i = 396; i < kPageBytes; ++i)
        ASSERT_EQ(bytes[i], 0) << i;
    EXPECT_EQ(At<std::uint32_t>(bytes, kPageBytes), 1u);  // page 1 holds bucket 1, free
    for (std::size_t i = kPageBytes + 4; i < 2 * kPageBytes; ++i)
        ASSERT_EQ(bytes[i], 0) << i;

    ASSERT_EQ(dbfOpenDbase(m_file.c_str(), 0), 1);
    EXPECT_TRUE(dbfBBTreeExists());
    EXPECT_EQ(dbfApproxPointCount(), 0);
    SURVCOORD rec;
    EXPECT_EQ(dbfStartCoord(rec, nullptr), 0u);
    RRect limits;
    dbfBuckLimit(&limits, 0);
    // Without points the limits are those of the middle block. Twelve blocks lie below it: -5123.5
    // + 5878.56 = 755.06, and one block more is 1244.94, which encloses the centre, 1000.
    EXPECT_DOUBLE_EQ(limits.minY, 1000 - 12.5 * block + 12 * block);
    EXPECT_DOUBLE_EQ(limits.maxY, limits.minY + block);
    EXPECT_DOUBLE_EQ(limits.minX, 2000 - 12.5 * block + 12 * block);
    EXPECT_DOUBLE_EQ(limits.maxX, limits.minX + block);
}

TEST_F(PointDatabaseFile, BlockSizeIsAtLeastAHundred) {
    struct Case {
        double size;
        double block;
    };
    // 2041 * 1.2247 / 25 is about 99.98 and is raised to 100, while 2042 gives about 100.03 and is
    // kept. These two sides lie just below and just above the limit.
    for (const Case c : {Case{100, 100}, Case{2041, 100}, Case{2042, 2042 * 1.2247 / 25},
                         Case{50000, 50000 * 1.2247 / 25}}) {
        ASSERT_EQ(dbfMakeDbase(m_file.c_str(), 0, 0, c.size), 1);
        ASSERT_EQ(dbfOpenDbase(m_file.c_str(), 0), 1);
        EXPECT_DOUBLE_EQ(dbfBlockSize(), c.block) << c.size;
        dbfCloseDbase();
    }
}

TEST_F(PointDatabaseFile, BlocksAreNumberedByColumnAndRowAndClampedIntoTheGrid) {
    MakeAndOpen(1250, 1250, 2041);  // block size 100, grid 0..2500 both ways
    struct Case {
        double y;
        double x;
        int block;
    };
    // The number is column * 25 + row + 1, with the row from y and the column from x, both from 0
    // to 24. So 1250, 1250 gives 12 * 25 + 12 + 1 = 313. Positions outside are pulled to the edge:
    // y 9e9 with x -9e9 is row 24 of column 0, block 25, and y -5 with x 250 is row 0 of column 2,
    // block 51.
    const Case cases[] = {
        {0, 0, 1},         {99.9, 0, 1},    {100, 0, 2},   {0, 100, 26},      {2499, 2499, 625},
        {2500, 2500, 625}, {9e9, -9e9, 25}, {-5, 250, 51}, {1250, 1250, 313},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dbfBlockNumber(c.y, c.x), c.block) << c.y << "," << c.x;
    RRect grid;
    double block = 0;
    dbfGetExtents(&grid, block);
    EXPECT_EQ(block, 100);
    EXPECT_EQ(grid.minY, 0);
    EXPECT_EQ(grid.maxY, 2500);
    EXPECT_EQ(grid.minX, 0);
    EXPECT_EQ(grid.maxX, 2500);
}

TEST_F(PointDatabaseFile, TheMagicIsCheckedWithoutRegardToCase) {
    ASSERT_EQ(dbfMakeDbase(m_file.c_str(), 0, 0, 1000), 1);
    auto bytes = FileBytes();
    // Four bytes and no terminator, as the version number follows at offset 4.
    std::memcpy(bytes.data(), "xxxy", 4);
    WriteBytes(m_file, bytes);
    EXPECT_EQ(dbfOpenDbase(m_file.c_str(), 0), 1);
    dbfCloseDbase();

    struct Case {
        const char* magic;
        const char* message;
    };
    // Both are refused, but XXXX is recognised as the older format and gets the advice to import
    // it.
    for (const Case c : {Case{"XXXX", "You must import this old format file in order to open it"},
                         Case{"ABCD", "Terrain file is not a valid DTM file"}}) {
        std::memcpy(bytes.data(), c.magic, 4);
        WriteBytes(m_file, bytes);
        uiClearAnswers();
        EXPECT_EQ(dbfOpenDbase(m_file.c_str(), 0), 0);
        EXPECT_FALSE(dbfBBTreeExists());
        ASSERT_EQ(uiModalRecords().size(), 1u);
        EXPECT_EQ(uiModalRecords()[0].text, c.message);
    }
}

TEST_F(PointDatabaseFile, AMissingFileFailsWithoutAMessage) {
    EXPECT_EQ(dbfOpenDbase((m_folder / "none.dtm").c_str(), 0), 0);
    // Checked before the next call, so the silence is required of the open alone; making a file in
    // a folder that does not exist need only return 0.
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_EQ(dbfMakeDbase((m_folder / "no" / "folder.dtm").c_str(), 0, 0, 100), 0);
}

TEST_F(PointDatabaseFile, TakingTheLastFreeBucketAppendsAFreePage) {
    MakeAndOpen(1250, 1250, 2041);
    Add("A", 50, 50);      // block 1 takes bucket 1; bucket 2 is appended
    Add("B", 2450, 2450);  // block 625 takes bucket 2; bucket 3 is appended
    dbfCloseDbase();
    const auto bytes = FileBytes();
    // The header, two used buckets and the free one. A free page is kept at the end, so N at
    // offset 52 is one more than U at 56.
    ASSERT_EQ(bytes.size(), 4 * kPageBytes);
    EXPECT_EQ(At<std::uint32_t>(bytes, 52), 3u);
    EXPECT_EQ(At<std::uint32_t>(bytes, 56), 2u);
    EXPECT_EQ(At<std::uint32_t>(bytes, 3 * kPageBytes), 3u);      // the free page
    EXPECT_EQ(At<std::uint16_t>(bytes, 3 * kPageBytes + 12), 0);  // holds nothing
    // Page 1: bucket 1, no links, one record named "A" at offset 16.
    EXPECT_EQ(At<std::uint32_t>(bytes, kPageBytes), 1u);
    EXPECT_EQ(At<std::uint16_t>(bytes, kPageBytes + 12), 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes.data() + kPageBytes + 16), "A");
    EXPECT_EQ(At<double>(bytes, kPageBytes + 16 + 17), 50);  // x, as the local projection stores it
    EXPECT_EQ(At<std::uint16_t>(bytes, kPageBytes + 16 + 41), 1);
}

TEST_F(PointDatabaseFile, WhatIsStoredReadsBackAfterReopening) {
    MakeAndOpen();
    // The fractions are exact in binary, so the values read back can be compared with EXPECT_EQ.
    const unsigned a = Add("P1", 4000.25, 6000.5, 12.75, 3);
    const unsigned b = Add("P2", 4010, 6010, 13, 3);
    dbfCloseDbase();
    const auto closed = FileBytes();
    ASSERT_EQ(dbfOpenDbase(m_file.c_str(), 0), 1);
    EXPECT_EQ(dbfApproxPointCount(), 2);
    const SURVCOORD p1 = Grab(a);
    EXPECT_STREQ(p1.name, "P1");
    EXPECT_EQ(p1.y, 4000.25);
    EXPECT_EQ(p1.x, 6000.5);
    EXPECT_EQ(p1.z, 12.75);
    EXPECT_EQ(p1.surface, 3);
    EXPECT_STREQ(Grab(b).name, "P2");
    dbfCloseDbase();
    // Opening and closing without changes leaves every byte but the site limits' cache.
    auto reopened = FileBytes();
    ASSERT_EQ(reopened.size(), closed.size());
    std::memcpy(reopened.data() + 62, closed.data() + 62, 36);
    EXPECT_TRUE(reopened == closed);
}

TEST_F(PointDatabaseFile, StatisticsCountBlocksChainsAndPoints) {
    MakeAndOpen(1250, 1250, 2041);
    DBASESTATS stats{};
    // An empty database returns 0 and leaves fewestPoints at its starting value of a million,
    // which is not a real count.
    EXPECT_EQ(dbfDbaseStats(stats), 0);
    EXPECT_EQ(stats.fewestPoints, 1000000u);
    // One more than the 500 a bucket holds, all in block 1, so that block has a chain of two
    // buckets. The statistics count points by block and not by bucket, hence 501 as the most.
    for (int i = 0; i < 501; ++i)
        Add("A", 10 + i * 0.1, 10);
    Add("B", 2450, 10);
    ASSERT_EQ(dbfDbaseStats(stats), 1);
    EXPECT_EQ(stats.blockSize, 100);
    EXPECT_EQ(stats.bucketsInUse, 3u);
    EXPECT_EQ(stats.blocksPerSide, 25u);
    EXPECT_EQ(stats.blocksWithPoints, 2);
    EXPECT_EQ(stats.longestChain, 2u);
    EXPECT_EQ(stats.mostPoints, 501u);
    EXPECT_EQ(stats.fewestPoints, 1u);
    EXPECT_EQ(stats.totalPoints, 502);
    EXPECT_EQ(dbfApproxPointCount(), 502);
}

// A frame that notes the wait-cursor requests the CAD library sends it.
class WaitCursorFrame : public CWnd {
public:
    WaitCursorFrame() { Create(nullptr, "frame", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0); }
    // The message is noted and still passed on, so the frame otherwise behaves as a plain window.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kCadWaitCursorMessage)
            requests.push_back(static_cast<int>(wParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<int> requests;
};

// Offsets so far into a grid that their millimetres pass the largest double
// still fall in their own blocks, where the exact numbering puts them.
TEST_F(PointDatabaseFile, PositionsOfAGridOfHugeSideRoundIntoTheirOwnBlocks) {
    // The grid is about 1.2e307 wide. A thousand times that passes the largest double, about
    // 1.8e308, so an offset turned into millimetres would become infinite.
    MakeAndOpen(0, 0, 1e307);
    RRect grid;
    double block = 0;
    dbfGetExtents(&grid, block);
    const double middle = (grid.minY + grid.maxY) / 2;
    const struct {
        double y, x;
    } cases[] = {
        {grid.maxY, grid.maxX},           {grid.minY, grid.maxX},      {grid.maxY, grid.minX},
        {middle, middle},                 {grid.minY + block, middle}, {grid.maxY - 3 * block, grid.minX + 7 * block},
        {grid.minY + block / 2, grid.minX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dbfRoundedBlock(c.y, c.x), dbfBlockNumber(c.y, c.x)) << c.y << "," << c.x;
    // A fixed number as well, since the two functions compared above could agree on a wrong block.
    EXPECT_EQ(dbfRoundedBlock(grid.maxY, grid.maxX), 625);
}

TEST_F(PointDatabaseFile, StatisticsShowTheWaitCursorWhileTheyRun) {
    MakeAndOpen(1250, 1250, 2041);
    Add("A", 10, 10);
    WaitCursorFrame frame;
    CWnd* kept = cadLibrary().frame;
    // The library keeps a pointer to a local window, so the old frame is put back before the
    // results are checked and before this one is destroyed.
    cadLibrary().frame = &frame;
    DBASESTATS stats{};
    const int result = dbfDbaseStats(stats);
    cadLibrary().frame = kept;
    EXPECT_EQ(result, 1);
    EXPECT_EQ(frame.requests, (std::vector<int>{1, 0}));
    // The count of waits is back at zero, so the request to show the cursor was matched by one to
    // end it.
    EXPECT_EQ(cadLibrary().waitCount, 0);
}

TEST_F(PointDatabaseFile, AGridWhoseFarEdgePasses2To53KeepsThatEdgeInItsLastBlocks) {
    // Centre 5e15, side 1e16: the grid runs from about -1.1e15 to 1.1e16,
    // where a unit less is the same number.
    MakeAndOpen(5e15, 5e15, 1e16);
    RRect grid;
    double block = 0;
    dbfGetExtents(&grid, block);
    // 2 to the power 53, above which neighbouring doubles are 2 apart. The test only means
    // something if the edge lies beyond it; here the edge is about 1.11e16.
    ASSERT_GT(grid.maxY, 9007199254740992.0);
    // The far edge belongs to the last row and column, index 24: 24 * 25 + 24 + 1 = 625. At the
    // lowest x it is block 25, and at the lowest y with the highest x block 601.
    EXPECT_EQ(dbfBlockNumber(grid.maxY, grid.maxX), 625);
    EXPECT_EQ(dbfBlockNumber(grid.maxY, grid.minX), 25);
    EXPECT_EQ(dbfBlockNumber(grid.minY, grid.maxX), 601);
    // The walk and the site limits cover the grid to that edge.
    Add("A", 100.125, 200.25);
    SURVCOORD rec{};
    EXPECT_NE(dbfStartCoord(rec, nullptr), 0u);
    EXPECT_STREQ(rec.name, "A");
    RRect limits;
    dbfBuckLimit(&limits, 1);
    EXPECT_EQ(limits.minY, 100.125 - block);
    EXPECT_EQ(limits.maxX, 200.25 + block);
}

TEST_F(PointDatabaseFile, SiteLimitsAreThePointsWidenedByABlock) {
    MakeAndOpen(1250, 1250, 2041);
    Add("A", 300, 400);
    Add("B", 700, 1400, 0, 9);
    RRect limits;
    dbfBuckLimit(&limits, 1);
    // The block is 100: y runs from 300 - 100 to 700 + 100 and x from 400 - 100 to 1400 + 100. B
    // counts although it is on surface 9.
    EXPECT_EQ(limits.minY, 200);
    EXPECT_EQ(limits.maxY, 800);
    EXPECT_EQ(limits.minX, 300);
    EXPECT_EQ(limits.maxX, 1500);
}

TEST_F(PointDatabaseFile, ChangedFlagAndSafeMode) {
    MakeAndOpen();
    EXPECT_EQ(dbfEdit(), 0);
    Add("A", 5000, 5000);
    EXPECT_EQ(dbfEdit(), 1);
    dbfSaved();
    EXPECT_EQ(dbfEdit(), 0);
    dbfChanged();
    EXPECT_EQ(dbfEdit(), 1);
    // The call returns the mode that was in force before it: 1 after opening, then the 0 just set.
    // The second call also puts the mode back to 1.
    EXPECT_EQ(dbfSafeBucketChangeMode(0), 1);
    EXPECT_EQ(dbfSafeBucketChangeMode(1), 0);
}

}  // namespace
