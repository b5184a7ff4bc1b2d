// Writes held in memory during a bulk run: every read sees them, the disk
// gets them at the release, and the file then holds the same bytes as one
// written at once; a write that failed while held fails the release.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "file_size_limit.h"
#include "section_fixture.h"
#include "section_samples.h"

namespace {

using SectionHeldWrites = SectionFileTest;

std::vector<char> HeldWritesFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Chainages appended, inserted between and below, restored with a point,
// cross sections grown and deleted: every kind of write the file makes.
void HeldWritesVariedRun(int appended) {
    for (int i = 0; i < appended; ++i) {
        CHGBASE record{};
        const unsigned at = dbfInsertChainage(100.0 + i, &record);
        ASSERT_NE(at, 0u) << i;
        record.x = 1000.0 + i * 0.5;
        record.y = -2000.0 - i * 0.25;
        record.labelKind = static_cast<std::uint8_t>(i % 7);
        ASSERT_EQ(dbfStoreChg(at, &record), 1);
    }
    for (double chainage : {50.0, 100.5, 99.999, 100.0 + appended / 2 + 0.3}) {
        CHGBASE record{};
        ASSERT_NE(dbfInsertChainage(chainage, &record), 0u) << chainage;
    }
    XSECTION section = MakeSection(40, 1.5);
    ASSERT_EQ(dbfStoreSect(101, 2, &section), 1);
    ASSERT_EQ(dbfDelChainage(100.5), 1);
    section = MakeSection(90, 2.5);
    ASSERT_EQ(dbfStoreSect(101, 2, &section), 1);
    ASSERT_EQ(dbfDelChainage(99.999), 1);
    CHGBASE record{};
    ASSERT_NE(dbfInsertChainage(100.0 + appended + 7, &record), 0u);
}

TEST_F(SectionHeldWrites, ReadsSeeHeldWritesThatReachTheDiskOnlyAtTheRelease) {
    const std::vector<char> before = Bytes();
    dbfRoadHoldWrites();
    Insert({200, 100, 300});
    CHGBASE record{};
    const unsigned at = dbfInsertChainage(100, &record);
    record.x = 55.5;
    record.y = -66.25;
    ASSERT_EQ(dbfStoreChg(at, &record), 1);
    EXPECT_EQ(Bytes(), before);

    CHGBASE read{};
    ASSERT_EQ(dbfGrabChg(at, &read), 1);
    EXPECT_NEAR(read.x, 55.5, 1e-6);
    EXPECT_NEAR(read.y, -66.25, 1e-6);
    std::vector<double> walked;
    double chainage = 0;
    for (unsigned r = dbfFindChainage(chainage, 1); r != 0; r = dbfNextChainage(chainage, 1))
        walked.push_back(chainage);
    EXPECT_EQ(walked, (std::vector<double>{100, 200, 300}));

    EXPECT_EQ(dbfRoadReleaseWrites(), 1);
    EXPECT_EQ(FileSize(), 4 * kRoadRecordSize);
    EXPECT_EQ(Check().Faults(), "");
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

TEST_F(SectionHeldWrites, AHeldRunLeavesTheBytesOfTheSameRunWrittenAtOnce) {
    // 20,000 chainages hold more than the run keeps in memory, so that part
    // of it goes out before the release.
    for (const int appended : {30, 20000}) {
        SCOPED_TRACE(appended);
        const std::string atOnce = (m_folder / ("at_once_" + std::to_string(appended) + ".rbk")).string();
        const std::string held = (m_folder / ("held_" + std::to_string(appended) + ".rbk")).string();
        ASSERT_EQ(dbfRoadOpenFile(atOnce.c_str()), 1);
        HeldWritesVariedRun(appended);
        dbfRoadSectionsClose();

        ASSERT_EQ(dbfRoadOpenFile(held.c_str()), 1);
        dbfRoadHoldWrites();
        HeldWritesVariedRun(appended);
        EXPECT_EQ(dbfRoadReleaseWrites(), 1);
        EXPECT_EQ(CheckSectionFile(held, dbfRoadSectionHeader().cursor).Faults(), "");
        dbfRoadSectionsClose();

        const std::vector<char> expected = HeldWritesFileBytes(atOnce);
        ASSERT_GT(expected.size(), kRoadRecordSize * static_cast<std::size_t>(appended));
        EXPECT_TRUE(HeldWritesFileBytes(held) == expected);
    }
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

// A cross section on disk, then grown and cut back while held: the last
// store must read the chain the held writes have made of the disk's records.
void HeldWritesRestoredSection(bool hold) {
    CHGBASE record{};
    ASSERT_NE(dbfInsertChainage(101, &record), 0u);
    XSECTION section = MakeSection(40, 1.5);
    ASSERT_EQ(dbfStoreSect(101, 2, &section), 1);
    if (hold)
        dbfRoadHoldWrites();
    for (const int count : {90, 60}) {
        section = MakeSection(count, count / 10.0);
        ASSERT_EQ(dbfStoreSect(101, 2, &section), 1) << count;
    }
    if (hold) {
        EXPECT_EQ(dbfRoadReleaseWrites(), 1);
    }
}

TEST_F(SectionHeldWrites, ASectionStoredAgainWhileHeldFollowsItsHeldChain) {
    const std::string atOnce = (m_folder / "restored_at_once.rbk").string();
    const std::string held = (m_folder / "restored_held.rbk").string();
    for (const bool hold : {false, true}) {
        ASSERT_EQ(dbfRoadOpenFile((hold ? held : atOnce).c_str()), 1);
        HeldWritesRestoredSection(hold);
        EXPECT_EQ(CheckSectionFile(hold ? held : atOnce, dbfRoadSectionHeader().cursor).Faults(), "");
        dbfRoadSectionsClose();
    }
    EXPECT_TRUE(HeldWritesFileBytes(held) == HeldWritesFileBytes(atOnce));
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

TEST_F(SectionHeldWrites, DeletesWhileHeldCutTheFileOnceTheirWritesGoOut) {
    Insert({10, 20, 30, 40, 50});
    for (double chainage : {20.0, 40.0}) {
        XSECTION section = MakeSection(15, chainage / 10);
        ASSERT_EQ(dbfStoreSect(chainage, 1, &section), 1);
    }
    const std::uintmax_t before = FileSize();
    dbfRoadHoldWrites();
    for (double chainage : {20.0, 30.0, 40.0})
        ASSERT_EQ(dbfDelChainage(chainage), 1) << chainage;
    // Nothing reached the disk, the cut neither.
    EXPECT_EQ(FileSize(), before);
    CHGBASE record{};
    ASSERT_NE(dbfInsertChainage(60, &record), 0u);
    std::vector<double> walked;
    double chainage = 0;
    for (unsigned r = dbfFindChainage(chainage, 1); r != 0; r = dbfNextChainage(chainage, 1))
        walked.push_back(chainage);
    EXPECT_EQ(walked, (std::vector<double>{10, 50, 60}));

    EXPECT_EQ(dbfRoadReleaseWrites(), 1);
    EXPECT_EQ(FileSize(), 4 * kRoadRecordSize);
    EXPECT_EQ(Check().Faults(), "");
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

TEST_F(SectionHeldWrites, AHoldOutlastingACloseWritesEverythingAtTheClose) {
    dbfRoadHoldWrites();
    Insert({10, 20});
    dbfRoadSectionsClose();
    EXPECT_EQ(FileSize(), 3 * kRoadRecordSize);
    ASSERT_EQ(dbfRoadOpenFile(m_path.c_str()), 1);
    Insert({30});
    EXPECT_EQ(FileSize(), 3 * kRoadRecordSize);
    EXPECT_EQ(dbfRoadReleaseWrites(), 1);
    EXPECT_EQ(FileSize(), 4 * kRoadRecordSize);
    EXPECT_EQ(Check().Faults(), "");
}

TEST_F(SectionHeldWrites, AWriteThatFailedWhileHeldFailsTheRelease) {
    dbfRoadHoldWrites();
    for (int i = 0; i < 40; ++i) {
        CHGBASE record{};
        ASSERT_NE(dbfInsertChainage(i, &record), 0u);
    }
    {
        const FileSizeLimit limit(10 * kRoadRecordSize);
        EXPECT_EQ(dbfRoadReleaseWrites(), 0);
    }
    EXPECT_EQ(Messages(), std::vector<std::string>{"Error writing to file"});
    // The failure ended with its hold.
    dbfRoadHoldWrites();
    EXPECT_EQ(dbfRoadReleaseWrites(), 1);
}

TEST_F(SectionHeldWrites, AWriteOutDuringTheHoldReachesTheDiskAndHoldsOnAndReportsAFailureUntilTheRelease) {
    dbfRoadHoldWrites();
    Insert({10, 20});
    EXPECT_EQ(dbfRoadWriteHeld(), 1);
    EXPECT_EQ(FileSize(), 3 * kRoadRecordSize);
    EXPECT_EQ(Check().Faults(), "");
    Insert({30});
    EXPECT_EQ(FileSize(), 3 * kRoadRecordSize) << "still held";
    for (int i = 40; i < 80; ++i) {
        CHGBASE record{};
        ASSERT_NE(dbfInsertChainage(i, &record), 0u);
    }
    {
        const FileSizeLimit limit(10 * kRoadRecordSize);
        EXPECT_EQ(dbfRoadWriteHeld(), 0);
    }
    // Nothing held failed since, yet the hold's failure is still told.
    EXPECT_EQ(dbfRoadWriteHeld(), 0);
    EXPECT_EQ(dbfRoadReleaseWrites(), 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Error writing to file"});
    ASSERT_EQ(dbfRoadOpenFile(m_path.c_str()), 1);
    std::vector<double> walked;
    double chainage = 0;
    for (unsigned r = dbfFindChainage(chainage, 1); r != 0; r = dbfNextChainage(chainage, 1))
        walked.push_back(chainage);
    EXPECT_EQ(walked, (std::vector<double>{10, 20})) << "what was written before the failure";
}

TEST_F(SectionHeldWrites, AFailedReleaseLeavesTheFileAValidRoad) {
    Insert({5, 6});
    dbfRoadHoldWrites();
    for (int i = 10; i < 50; ++i) {
        CHGBASE record{};
        ASSERT_NE(dbfInsertChainage(i, &record), 0u);
    }
    {
        const FileSizeLimit limit(10 * kRoadRecordSize);
        EXPECT_EQ(dbfRoadReleaseWrites(), 0);
        // The road goes on from what the disk holds.
        CHGBASE record{};
        EXPECT_NE(dbfInsertChainage(7, &record), 0u);
        dbfRoadSectionsClose();
    }
    EXPECT_EQ(Messages(), std::vector<std::string>{"Error writing to file"});
    ASSERT_EQ(dbfRoadOpenFile(m_path.c_str()), 1);
    std::vector<double> walked;
    double chainage = 0;
    for (unsigned r = dbfFindChainage(chainage, 1); r != 0; r = dbfNextChainage(chainage, 1))
        walked.push_back(chainage);
    EXPECT_EQ(walked, (std::vector<double>{5, 6, 7}));
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

}  // namespace
