// Adds that go on from the block's last room against the walk from the
// chain's head, over what the first script leaves out: caches of two and
// five slots, points edited in place (height, name, work bytes), surfaces
// cleared by a removal pass, a disk filling up in the middle of bulk writes,
// and two databases opened one after the other. The files and every answer
// must be the same. (A cache of one slot cannot hold a full bucket while
// the bucket linked after it is taken, which the library never sizes.)

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "database/points/bulk_bucket_writes.h"
#include "database/points/point_lines.h"
#include "database/points/surfaces.h"
#include "file_size_limit.h"
#include "point_block_room.h"
#include "point_database_fixture.h"

namespace {

class BlockRoomScript : public PointDatabaseTest {
protected:
    void TearDown() override {
        dbfUseBlockRoom(true);
        dbfSafeBucketChangeMode(1);
        PointDatabaseTest::TearDown();
    }

    static std::vector<unsigned> WalkRefs() {
        std::vector<unsigned> refs;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            refs.push_back(ref);
        return refs;
    }

    // Plays the script on two files that take turns being the open one.
    std::vector<long> Play(const std::string& first, const std::string& second, unsigned slots, bool useRoom) {
        std::vector<long> out;
        dbfUseBlockRoom(useRoom);
        dbfAllocateCache(slots);
        const std::string paths[2] = {first, second};
        for (const std::string& path : paths)
            EXPECT_EQ(dbfMakeDbase(path.c_str(), 1250, 1250, 2041), 1);
        int open = 0;
        EXPECT_EQ(dbfOpenDbase(paths[open].c_str(), 0), 1);
        WalkRefs();
        std::mt19937 random(4096 + slots);
        const auto pick = [&](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };
        std::vector<unsigned> refs[2];
        // Two blocks side by side, so that moves cross between them.
        const double centres[2][2] = {{240, 240}, {240, 330}};
        const auto place = [&](SURVCOORD& rec) {
            const int which = pick(2);
            rec.y = centres[which][0] + pick(7000) / 100.0;
            rec.x = centres[which][1] + pick(7000) / 100.0;
        };
        const auto any = [&]() -> unsigned {
            std::vector<unsigned>& list = refs[open];
            return list.empty() ? 0 : list[static_cast<std::size_t>(pick(static_cast<int>(list.size())))];
        };
        for (int step = 0; step < 3000; ++step) {
            const int kind = pick(1000);
            if (kind < 620) {
                SURVCOORD rec;
                char name[] = "S";
                dbfPackStruct(name, 0, 0, step * 0.5, static_cast<unsigned short>(1 + pick(3)), rec);
                place(rec);
                unsigned ref = 0;
                out.push_back(dbfAddCoord(rec, ref));
                out.push_back(ref);
                refs[open].push_back(ref);
            } else if (kind < 740) {
                out.push_back(dbfRemCoord(any()));
            } else if (kind < 800) {
                // In place: height, name and work bytes, the block kept.
                const unsigned ref = any();
                SURVCOORD rec{};
                out.push_back(dbfGrabCoord(rec, ref));
                rec.z += 1.25;
                rec.name[0] = static_cast<char>('a' + pick(26));
                dbfStoreCoord(rec, ref, 1);
                rec.work[0] = static_cast<std::uint8_t>(step);
                dbfStoreCoordFlags(rec, ref);
            } else if (kind < 840) {
                // Moved, maybe into the other block.
                const unsigned ref = any();
                SURVCOORD rec{};
                if (dbfGrabCoord(rec, ref)) {
                    place(rec);
                    dbfStoreCoord(rec, ref, 1);
                }
                out.push_back(WalkRefs().size());
            } else if (kind < 900) {
                out.push_back(dbfAddLine(any(), any(), pick(2), 0));
            } else if (kind < 905) {
                // A surface cleared in bulk, each removal handing on the next point.
                const CBulkBucketWrites bulk;
                const unsigned short surface = static_cast<unsigned short>(1 + pick(3));
                SURVCOORD rec{};
                unsigned ref = dbfStartCoord(rec, nullptr);
                int removed = 0;
                while (ref != 0 && removed < 40) {
                    if ((rec.surface & 0xFF) == surface) {
                        ref = dbfRemCoordGrabNext(ref, rec);
                        ++removed;
                    } else {
                        ref = dbfNextCoord(rec, ref);
                    }
                }
                out.push_back(removed);
            } else if (kind < 950) {
                out.push_back(dbfSafeBucketChangeMode(pick(2)));
            } else if (kind < 965) {
                // The disk fills for a few adds in bulk: some fail, the file
                // and the counts staying as the walk from the head leaves them.
                const CBulkBucketWrites bulk;
                const auto size = static_cast<rlim_t>(std::filesystem::file_size(paths[open]));
                const FileSizeLimit disk(size + static_cast<rlim_t>(73016) * pick(3) + 1000);
                for (int i = 0; i < 40; ++i) {
                    SURVCOORD rec;
                    char name[] = "F";
                    dbfPackStruct(name, 0, 0, i, 1, rec);
                    place(rec);
                    unsigned ref = 0;
                    out.push_back(dbfAddCoord(rec, ref));
                    out.push_back(ref);
                    if (ref != 0)
                        refs[open].push_back(ref);
                }
            } else if (kind < 985) {
                // The other database, opened over this one.
                open = 1 - open;
                out.push_back(dbfOpenDbase(paths[open].c_str(), 0));
                WalkRefs();
            } else {
                dbfCloseDbase();
                out.push_back(dbfOpenDbase(paths[open].c_str(), 0));
                WalkRefs();
            }
        }
        out.push_back(static_cast<long>(WalkRefs().size()));
        dbfSafeBucketChangeMode(1);
        dbfCloseDbase();
        return out;
    }
};

TEST_F(BlockRoomScript, EditsClearingsAFullDiskAndTwoDatabasesWriteWhatTheWalkFromTheHeadWrites) {
    for (const unsigned slots : {2u, 5u}) {
        SCOPED_TRACE(slots);
        const auto path = [&](const char* kind, int which) {
            return (m_folder / (std::string(kind) + std::to_string(slots) + "_" + std::to_string(which) + ".dtm"))
                .string();
        };
        const std::vector<long> walked = Play(path("Walked", 0), path("Walked", 1), slots, false);
        const std::vector<long> kept = Play(path("Kept", 0), path("Kept", 1), slots, true);
        EXPECT_GT(walked.back(), 500) << "the chains run to several buckets";
        EXPECT_EQ(kept, walked);
        for (int which = 0; which < 2; ++which) {
            const std::vector<unsigned char> a = Bytes(path("Walked", which)), b = Bytes(path("Kept", which));
            EXPECT_GT(a.size(), 3u * 73000);
            EXPECT_TRUE(a == b) << "database " << which << ": the files differ";
        }
    }
}

}  // namespace
