// A point removed on a full disk, the last of its bucket: the bucket given
// back could not have its page blanked, yet the file closed once there is
// room again opens again, without the point.

#include <algorithm>
#include <string>
#include <vector>

#include "database/points/point_records.h"
#include "file_size_limit.h"
#include "platform/ui/modal_answers.h"
#include "point_database_fixture.h"

namespace {

class GiveBackFullDisk : public PointDatabaseTest {
protected:
    void TearDown() override {
        dbfSafeBucketChangeMode(1);
        PointDatabaseTest::TearDown();
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            names.emplace_back(rec.name);
        std::sort(names.begin(), names.end());
        return names;
    }
};

struct GiveBackFullDiskCase {
    const char* what;
    int removed;    // of A, B and C, each in a block, and a bucket, of its own
    bool addAfter;  // a point in a new block, taking the page freed
    std::vector<std::string> left;
};

TEST_F(GiveBackFullDisk, TheFileOpensAgainWithoutThePoint) {
    const std::vector<GiveBackFullDiskCase> cases = {
        {"a bucket before the last used page", 0, false, {"B", "C"}},
        {"the bucket of the last used page", 2, false, {"A", "B"}},
        {"then a point taking the freed page", 0, true, {"B", "C", "D"}},
    };
    for (const GiveBackFullDiskCase& c : cases) {
        SCOPED_TRACE(c.what);
        MakeAndOpen();
        const unsigned refs[] = {Add("A", 250, 250), Add("B", 750, 250), Add("C", 1250, 250)};
        dbfCloseDbase();
        ASSERT_EQ(dbfOpenDbase(m_file.c_str(), 0), 1);
        dbfSafeBucketChangeMode(0);
        {
            FileSizeLimit disk(1000);
            SURVCOORD next{};
            dbfRemCoordGrabNext(refs[c.removed], next);
        }
        uiClearAnswers();
        EXPECT_EQ(dbfApproxPointCount(), 2);
        if (c.addAfter)
            Add("D", 1750, 250);
        dbfSafeBucketChangeMode(1);
        dbfCloseDbase();
        ASSERT_EQ(dbfOpenDbase(m_file.c_str(), 0), 1);
        EXPECT_EQ(Names(), c.left);
        dbfCloseDbase();
        uiClearAnswers();
    }
}

}  // namespace
