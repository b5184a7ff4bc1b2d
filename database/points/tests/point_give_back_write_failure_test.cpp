// An emptied bucket given back while the file may not grow (a full disk: the
// journal cannot take the old image of the page the give-back blanks) ends
// the removal with its message. The bucket list must stay as the file has
// it, so that once there is room again the database is saved and opens with
// every point, the removed one either kept or gone.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "database/points/bulk_bucket_writes.h"
#include "database/points/point_database.h"
#include "database/points/point_records.h"
#include "file_size_limit.h"
#include "point_database_fixture.h"

namespace {

class GiveBackWriteFailure : public PointDatabaseTest, public ::testing::WithParamInterface<bool> {
protected:
    static std::map<std::string, double> Points() {
        std::map<std::string, double> points;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            points[rec.name] = rec.z;
        return points;
    }
};

TEST_P(GiveBackWriteFailure, AGiveBackThatCannotWriteLeavesADatabaseThatSavesAndOpens) {
    MakeAndOpen(1250, 1250, 2041);
    // Three blocks far apart, a point each: buckets and pages 1, 2 and 3.
    Add("A", 150, 2350, 1);
    const unsigned b = Add("B", 550, 1950, 2);
    Add("C", 950, 1550, 3);
    dbfCloseDbase();
    ASSERT_EQ(dbfOpenDbase(m_file.c_str(), 0), 1);
    {
        std::unique_ptr<CBulkBucketWrites> bulk;
        if (GetParam())
            bulk = std::make_unique<CBulkBucketWrites>();
        // B's page would take C's bucket, and C's page be blanked: no write can be made.
        const FileSizeLimit full(0);
        dbfRemCoord(b);
    }
    // Room again: the database is saved.
    dbfCloseDbase();
    uiClearAnswers();
    ASSERT_EQ(dbfOpenDbase(m_file.c_str(), 0), 1)
        << (uiModalRecords().empty() ? "" : uiModalRecords()[0].text);
    const auto points = Points();
    EXPECT_EQ(points.count("A"), 1u);
    EXPECT_EQ(points.count("C"), 1u);
    EXPECT_LE(points.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(SafeAndBulk, GiveBackWriteFailure, ::testing::Bool());

}  // namespace
