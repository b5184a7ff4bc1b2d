// Adds go on from where the block's last add found room instead of walking
// the block's chain from its head: the file written, and every reference
// handed out, stay those of the walk from the head, whatever removals,
// edits, lines, cache sizes, modes and reopenings come between.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "database/points/bulk_bucket_writes.h"
#include "database/points/point_lines.h"
#include "point_block_room.h"
#include "point_database_fixture.h"

namespace {

class PointBlockRoom : public PointDatabaseTest {
protected:
    void TearDown() override {
        dbfUseBlockRoom(true);
        dbfSafeBucketChangeMode(1);
        PointDatabaseTest::TearDown();
    }

    // Every point's reference, in walk order.
    static std::vector<unsigned> AllRefs() {
        std::vector<unsigned> refs;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            refs.push_back(ref);
        return refs;
    }

    // A fixed random script of adds clustered in three blocks (so that their
    // chains run to several buckets), removals, moves to another block,
    // lines, mode changes and reopenings, played on path; what each step
    // handed back, in order.
    std::vector<long> Play(const std::string& path, unsigned slots, bool useRoom) {
        std::vector<long> outcomes;
        dbfUseBlockRoom(useRoom);
        dbfAllocateCache(slots);
        EXPECT_EQ(dbfMakeDbase(path.c_str(), 1250, 1250, 2041), 1);
        EXPECT_EQ(dbfOpenDbase(path.c_str(), 0), 1);
        // A removal of a bucket's last point hands back the next point of
        // the last walk: each play starts from the same walk.
        AllRefs();
        std::mt19937 random(18110);
        std::vector<unsigned> refs;
        // Each square of 60 m inside one block (blocks of about 82 m from 229.5).
        const double centres[3][2] = {{235, 235}, {235, 320}, {1050, 900}};
        const auto pick = [&](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };
        const auto near = [&](int which, double& y, double& x) {
            y = centres[which][0] + pick(6000) / 100.0;
            x = centres[which][1] + pick(6000) / 100.0;
        };
        for (int step = 0; step < 5000; ++step) {
            const int kind = pick(100);
            if (kind < 70) {
                double y = 0, x = 0;
                near(pick(3), y, x);
                SURVCOORD rec;
                char name[] = "P";
                dbfPackStruct(name, y, x, step * 0.01, static_cast<unsigned short>(1 + pick(2)), rec);
                unsigned ref = 0;
                outcomes.push_back(dbfAddCoord(rec, ref));
                outcomes.push_back(ref);
                refs.push_back(ref);
                continue;
            }
            if (kind < 93) {
                // Any reference handed out so far: one a removal or a move
                // left behind names another point, or none.
                if (refs.size() < 2)
                    continue;
                const unsigned a = refs[static_cast<std::size_t>(pick(static_cast<int>(refs.size())))];
                const unsigned b = refs[static_cast<std::size_t>(pick(static_cast<int>(refs.size())))];
                if (kind < 83) {
                    outcomes.push_back(dbfRemCoord(a));
                } else if (kind < 90) {
                    outcomes.push_back(dbfAddLine(a, b, pick(2), 0));
                } else {
                    SURVCOORD rec{};
                    dbfGrabCoord(rec, a);
                    near(pick(3), rec.y, rec.x);
                    const unsigned moved = dbfEditCoord(rec, a);
                    outcomes.push_back(moved);
                    refs.push_back(moved);
                }
                continue;
            }
            if (kind < 96) {
                outcomes.push_back(dbfSafeBucketChangeMode(pick(2)));
            } else if (kind < 98) {
                // A reference past the file's buckets, as a damaged line holds.
                outcomes.push_back(dbfRemCoord(4000000u));
            } else {
                dbfCloseDbase();
                outcomes.push_back(dbfOpenDbase(path.c_str(), 0));
            }
        }
        outcomes.push_back(static_cast<long>(AllRefs().size()));
        dbfSafeBucketChangeMode(1);
        dbfCloseDbase();
        return outcomes;
    }
};

TEST_F(PointBlockRoom, TheFileAndTheReferencesAreThoseOfTheWalkFromTheChainsHead) {
    for (const unsigned slots : {3u, 64u}) {
        const std::string walked = (m_folder / ("Walked" + std::to_string(slots) + ".dtm")).string();
        const std::string kept = (m_folder / ("Kept" + std::to_string(slots) + ".dtm")).string();
        const std::vector<long> fromHead = Play(walked, slots, false);
        const std::vector<long> fromRoom = Play(kept, slots, true);
        EXPECT_GT(fromHead.back(), 1500) << "the chains run to several buckets";
        EXPECT_EQ(fromRoom, fromHead) << slots << " slots";
        const std::vector<unsigned char> a = Bytes(walked), b = Bytes(kept);
        EXPECT_GT(a.size(), 6u * 73000);
        EXPECT_TRUE(a == b) << slots << " slots: the files differ";
    }
}

TEST_F(PointBlockRoom, ARemovalFromAFullBucketGivesItsRoomToTheNextAdd) {
    MakeAndOpen(1250, 1250, 2041);
    const CBulkBucketWrites bulk;
    std::vector<unsigned> refs;
    for (int i = 0; i < 1200; ++i)
        refs.push_back(Add("A", 240 + i * 0.005, 240));
    // Three buckets: the first two full, the adds going on in the third.
    const unsigned first = refs.front(), third = refs.back();
    ASSERT_NE(first / 500, third / 500);
    const unsigned removed = refs[10];
    EXPECT_EQ(dbfRemCoord(removed), removed);  // the bucket's last point moves into its slot
    const unsigned added = Add("B", 241, 241);
    EXPECT_EQ(added, refs[499]) << "the first bucket's freed slot, not the third bucket";
    EXPECT_EQ(Add("C", 242, 242), third + 1);
}

}  // namespace
