// A disk that fills up while points are added: the add that needs a page the
// file cannot take fails, and what was stored before stays readable, the
// database takes points again once there is room, and it opens again.

#include <sys/stat.h>

#include <string>

#include "file_size_limit.h"
#include "point_database_fixture.h"

namespace {

using PointFullDisk = PointDatabaseTest;

TEST_F(PointFullDisk, AnAddThatFindsNoRoomLeavesTheFileAsItWas) {
    MakeAndOpen();
    // Each point in a block of its own takes a page; four pages past the
    // header and the free page are all the file may have.
    constexpr unsigned kPage = 73016;
    const auto at = [](int i) { return 500.0 * i + 250; };
    int stored = 0;
    {
        FileSizeLimit disk(6 * kPage + 1000);  // the next page only partly written
        SURVCOORD rec;
        unsigned ref = 0;
        for (; stored < 10; ++stored) {
            dbfPackStruct(const_cast<char*>("P"), at(stored), 250, 1, 1, rec);
            if (dbfAddCoord(rec, ref) == 0)
                break;
        }
    }
    EXPECT_EQ(stored, 4);
    struct stat info {};
    ASSERT_EQ(::stat(m_file.c_str(), &info), 0);
    EXPECT_EQ(info.st_size, 6 * kPage);
    for (int i = stored; i < 8; ++i)
        Add("Q", at(i), 250);
    dbfCloseDbase();
    ASSERT_EQ(dbfOpenDbase(m_file.c_str(), 0), 1);
    int found = 0;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
        ++found;
    EXPECT_EQ(found, 8);
}

}  // namespace
