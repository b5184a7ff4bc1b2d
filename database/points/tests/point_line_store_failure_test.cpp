// A line whose second end cannot be stored (the file refuses the write that
// must come first) is no line: the add says so, and neither end keeps half
// of it, in the cache or in the file.

#include <string>

#include "database/points/bulk_bucket_writes.h"
#include "database/points/point_lines.h"
#include "file_size_limit.h"
#include "platform/ui/message_box.h"
#include "point_database_fixture.h"

namespace {

using LineStoreFailure = PointDatabaseTest;

bool lineStoreHolds(const std::uint32_t* slots, int count, unsigned ref) {
    for (int i = 0; i < count; ++i)
        if (slots[i] == ref)
            return true;
    return false;
}

TEST_F(LineStoreFailure, AnEndThatCannotBeStoredFailsTheAddAndLeavesNoHalfLine) {
    MakeAndOpen(1250, 1250, 2041);
    // Two blocks apart: two buckets.
    const unsigned a = Add("A", 300, 300, 1);
    const unsigned b = Add("B", 2000, 2000, 2);
    ASSERT_NE(a / 500, b / 500);
    dbfCloseDbase();
    ASSERT_EQ(dbfOpenDbase(m_file.c_str(), 0), 1);
    // Both buckets read; in safe mode storing B's end first writes A's bucket,
    // which a disk that takes nothing more past its first page refuses.
    Grab(a);
    Grab(b);
    uiClearAnswers();
    int added = -1;
    {
        const FileSizeLimit disk(1000);
        added = dbfAddLine(a, b, 0, 0);
    }
    EXPECT_EQ(added, 0) << "a line that did not reach both ends was reported as made";
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords()[0].text, "Unable to read or write terrain database " + m_file);
    const auto halfLine = [&](const char* when) {
        const SURVCOORD recA = Grab(a), recB = Grab(b);
        const bool ownA = lineStoreHolds(recA.lines, kOwnLines, b), shadowB = lineStoreHolds(recB.shadows, kShadowLines, a);
        const bool ownB = lineStoreHolds(recB.lines, kOwnLines, a), shadowA = lineStoreHolds(recA.shadows, kShadowLines, b);
        EXPECT_EQ(ownA, shadowB) << when;
        EXPECT_EQ(ownB, shadowA) << when;
        EXPECT_FALSE(ownA || ownB) << when << ": the failed add left a line";
        EXPECT_EQ(recA.features, 0) << when;
    };
    halfLine("in the cache");
    dbfCloseDbase();
    ASSERT_EQ(dbfOpenDbase(m_file.c_str(), 0), 1);
    halfLine("in the file");
    // With room again the line is made whole.
    EXPECT_EQ(dbfAddLine(a, b, 0, 0), 1);
    EXPECT_TRUE(lineStoreHolds(Grab(a).lines, kOwnLines, b));
    EXPECT_TRUE(lineStoreHolds(Grab(b).shadows, kShadowLines, a));
}

// A deletion whose second end cannot be stored fails too, the line kept whole.
TEST_F(LineStoreFailure, ADeletionThatCannotStoreAnEndFailsAndKeepsTheLine) {
    MakeAndOpen(1250, 1250, 2041);
    const unsigned a = Add("A", 300, 300, 1);
    const unsigned b = Add("B", 2000, 2000, 2);
    ASSERT_EQ(dbfAddLine(a, b, 0, 0), 1);
    dbfCloseDbase();
    ASSERT_EQ(dbfOpenDbase(m_file.c_str(), 0), 1);
    Grab(a);
    Grab(b);
    uiClearAnswers();
    int deleted = -1;
    {
        const FileSizeLimit disk(1000);
        deleted = dbfDelLine(a, b, 0, 0);
    }
    EXPECT_EQ(deleted, 0) << "a line still half there was reported deleted";
    EXPECT_FALSE(uiModalRecords().empty());
    for (const char* when : {"in the cache", "in the file"}) {
        EXPECT_TRUE(lineStoreHolds(Grab(a).lines, kOwnLines, b)) << when;
        EXPECT_TRUE(lineStoreHolds(Grab(b).shadows, kShadowLines, a)) << when;
        dbfCloseDbase();
        ASSERT_EQ(dbfOpenDbase(m_file.c_str(), 0), 1);
    }
    EXPECT_EQ(dbfDelLine(a, b, 0, 0), 1);
    EXPECT_FALSE(lineStoreHolds(Grab(a).lines, kOwnLines, b));
    EXPECT_FALSE(lineStoreHolds(Grab(b).shadows, kShadowLines, a));
}

// A plain line made a feature line stores one end only: that store failing
// fails the add too.
class LineStoreFailureTwoSlots : public PointDatabaseTest {
protected:
    unsigned Slots() const override { return 2; }
};

TEST_F(LineStoreFailureTwoSlots, AFeatureUpgradeThatCannotBeStoredFails) {
    MakeAndOpen(1250, 1250, 2041);
    const unsigned a = Add("A", 300, 300, 1);
    const unsigned b = Add("B", 2000, 2000, 2);
    const unsigned x = Add("X", 300, 2000, 3);
    ASSERT_EQ(dbfAddLine(a, b, 0, 0), 1);
    dbfCloseDbase();
    ASSERT_EQ(dbfOpenDbase(m_file.c_str(), 0), 1);
    const CBulkBucketWrites bulk;
    // The cache holds A and a changed X, the hand on A: B's grab takes A's
    // slot, and A's store must then write X out.
    Grab(a);
    SURVCOORD recX = Grab(x);
    recX.z = 4;
    dbfStoreCoord(recX, x, 0);
    uiClearAnswers();
    int added = -1;
    {
        const FileSizeLimit disk(1000);
        added = dbfAddLine(a, b, 1, 0);
    }
    EXPECT_EQ(added, 0) << "a feature line that was never stored was reported as made";
    EXPECT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(Grab(a).features, 0);
    EXPECT_EQ(dbfAddLine(a, b, 1, 0), 1);
    EXPECT_EQ(Grab(a).features, 1);
}

}  // namespace
