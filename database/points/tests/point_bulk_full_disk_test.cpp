// A disk that fills up while adds are written in bulk (writes held for the
// journal's sync): the adds that find no room fail at once, and the database
// closes and opens again with every point an add said it stored.

#include <filesystem>
#include <string>

#include "database/points/bulk_bucket_writes.h"
#include "file_size_limit.h"
#include "point_database_fixture.h"

namespace {

using BulkFullDisk = PointDatabaseTest;

TEST_F(BulkFullDisk, AddsThatFindNoRoomLeaveADatabaseThatOpens) {
    MakeAndOpen(1250, 1250, 2041);
    int stored = 0;
    for (int room = 0; room < 3; ++room) {
        SCOPED_TRACE(room);
        int failed = 0;
        {
            const CBulkBucketWrites bulk;
            const auto size = static_cast<rlim_t>(std::filesystem::file_size(m_file));
            const FileSizeLimit disk(size + static_cast<rlim_t>(73016) * room + 1000);
            for (int i = 0; i < 40; ++i) {
                SURVCOORD rec;
                dbfPackStruct(const_cast<char*>("F"), 240 + (i % 7) * 90, 240 + (i / 7) * 90, i, 1, rec);
                unsigned ref = 0;
                if (dbfAddCoord(rec, ref) == 0)
                    ++failed;
                else
                    ++stored;
            }
        }
        EXPECT_GT(failed, 0);
        dbfCloseDbase();
        uiClearAnswers();
        ASSERT_EQ(dbfOpenDbase(m_file.c_str(), 0), 1) << (uiModalRecords().empty() ? "" : uiModalRecords()[0].text);
        // Every add that said it stored its point is in the file.
        int found = 0;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            ++found;
        EXPECT_EQ(found, stored);
    }
}

}  // namespace
