// A line added outside safe mode is stored in both ends' records, and a
// point's plain lines deleted at both ends, and the file is the same,
// whether or not reading one end moved the other out of the cache.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "database/points/bulk_bucket_writes.h"
#include "database/points/point_lines.h"
#include "point_database_fixture.h"

namespace {

int LineStoreSlotOf(const std::uint32_t* slots, int count, unsigned ref) {
    const auto at = std::find(slots, slots + count, ref);
    return at == slots + count ? -1 : static_cast<int>(at - slots);
}

class LineStore : public PointDatabaseTest {
protected:
    struct Result {
        unsigned a, b, c;
        SURVCOORD recA, recB, recC;
        std::vector<unsigned char> bytes;
    };
    // Points far apart, each in a bucket of its own block, joined plain, as
    // a feature line, a plain line made a feature line, and plain again.
    // Then, when asked, B's plain line to C deleted, and none of A's feature lines.
    Result Run(const std::string& path, bool thenDelete = false) {
        m_file = path;
        MakeAndOpen(1250, 1250, 2041);
        Result r{};
        r.a = Add("A", 300, 300), r.b = Add("B", 2000, 2000), r.c = Add("C", 300, 2000);
        {
            // Outside safe mode, as a command's bulk of stores goes.
            const CBulkBucketWrites bulk;
            EXPECT_EQ(dbfAddLine(r.a, r.b, 0, 0), 1);
            EXPECT_EQ(dbfAddLine(r.c, r.a, 1, 0), 1);
            EXPECT_EQ(dbfAddLine(r.b, r.a, 1, 0), 1);
            EXPECT_EQ(dbfAddLine(r.b, r.c, 0, 0), 1);
            if (thenDelete) {
                EXPECT_EQ(dbfDelPlainLines(r.b), 1);
                EXPECT_EQ(dbfDelPlainLines(r.a), 0);
            }
        }
        r.recA = Grab(r.a), r.recB = Grab(r.b), r.recC = Grab(r.c);
        dbfCloseDbase();
        r.bytes = Bytes(path);
        return r;
    }
};

TEST_F(LineStore, AOneBucketCacheStoresWhatARoomyOneStores) {
    const Result roomy = Run(m_folder.string() + "/roomy.dtm");
    const unsigned kept = dbfCacheSize();
    // Each end's read now moves the other out.
    dbfAllocateCache(1);
    const Result one = Run(m_folder.string() + "/one.dtm");
    dbfAllocateCache(kept);

    // The lines as asked: A owns its line to B, made a feature line.
    const int slot = LineStoreSlotOf(one.recA.lines, kOwnLines, one.b);
    ASSERT_GE(slot, 0);
    EXPECT_TRUE((one.recA.features >> slot) & 1u);
    EXPECT_GE(LineStoreSlotOf(one.recB.shadows, kShadowLines, one.a), 0);
    EXPECT_GE(LineStoreSlotOf(one.recC.lines, kOwnLines, one.a), 0);
    EXPECT_GE(LineStoreSlotOf(one.recA.shadows, kShadowLines, one.c), 0);
    EXPECT_GE(LineStoreSlotOf(one.recB.lines, kOwnLines, one.c), 0);
    EXPECT_GE(LineStoreSlotOf(one.recC.shadows, kShadowLines, one.b), 0);

    for (const auto& [mine, theirs] : {std::pair(&one.recA, &roomy.recA), std::pair(&one.recB, &roomy.recB),
                                       std::pair(&one.recC, &roomy.recC)}) {
        EXPECT_EQ(mine->features, theirs->features);
        EXPECT_TRUE(std::equal(std::begin(mine->lines), std::end(mine->lines), std::begin(theirs->lines)));
        EXPECT_TRUE(
            std::equal(std::begin(mine->shadows), std::end(mine->shadows), std::begin(theirs->shadows)));
    }
    EXPECT_TRUE(one.bytes == roomy.bytes) << "the two files differ";
}

TEST_F(LineStore, AOneBucketCacheDeletesThePlainLinesARoomyOneDeletes) {
    const Result roomy = Run(m_folder.string() + "/roomy.dtm", true);
    const unsigned kept = dbfCacheSize();
    dbfAllocateCache(1);
    const Result one = Run(m_folder.string() + "/one.dtm", true);
    dbfAllocateCache(kept);

    EXPECT_LT(LineStoreSlotOf(one.recB.lines, kOwnLines, one.c), 0);
    EXPECT_LT(LineStoreSlotOf(one.recC.shadows, kShadowLines, one.b), 0);
    EXPECT_GE(LineStoreSlotOf(one.recA.lines, kOwnLines, one.b), 0);
    EXPECT_GE(LineStoreSlotOf(one.recB.shadows, kShadowLines, one.a), 0);
    EXPECT_GE(LineStoreSlotOf(one.recC.lines, kOwnLines, one.a), 0);
    EXPECT_TRUE(one.bytes == roomy.bytes) << "the two files differ";
}

}  // namespace
