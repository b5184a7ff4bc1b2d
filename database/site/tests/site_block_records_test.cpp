// The point and line passes' block walk beside the window walk it stands in
// for: the same points in the same order, each as the walk gives it, and
// every line's far end as dbfGrabCoord reads it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "site_block_records.h"
#include "site_export_fixture.h"

namespace {

struct tWalkedPoint {
    unsigned ref;
    SURVCOORD rec;
};

bool SameRecords(const SURVCOORD& a, const SURVCOORD& b) {
    return std::strcmp(a.name, b.name) == 0 && a.x == b.x && a.y == b.y && a.z == b.z &&
           a.surface == b.surface && a.features == b.features &&
           std::memcmp(a.lines, b.lines, sizeof a.lines) == 0 &&
           std::memcmp(a.shadows, b.shadows, sizeof a.shadows) == 0 &&
           std::memcmp(a.work, b.work, sizeof a.work) == 0;
}

class SiteBlockRecordsTest : public SiteExportTest {
protected:
    // A survey over several blocks and beyond the view: names with commas,
    // points on a surface that is not shown, lines within and across blocks,
    // and removals that move records within their buckets.
    void AddSurvey() {
        std::mt19937 random(311);
        std::uniform_real_distribution<double> across(-450, 450), up(-350, 350), height(90, 110);
        std::vector<unsigned> refs;
        for (int i = 0; i < 2500; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, i % 7 == 0 ? "P,%d" : "P%d", i);
            const auto surface = static_cast<unsigned short>(i % 11 == 0 ? 3 : 1 + i % 2);
            refs.push_back(Add(name, across(random), up(random), height(random), surface));
        }
        std::uniform_int_distribution<std::size_t> any(0, refs.size() - 1);
        for (std::size_t i = 1; i < refs.size(); ++i) {
            // Mostly the point added before, as a survey's strings join them.
            const std::size_t other = i % 5 == 0 ? any(random) : i - 1;
            if (other != i)
                dbfAddLine(refs[i], refs[other], static_cast<int>(i % 3 == 0), 0);
        }
        for (int i = 0; i < 200; ++i)
            dbfRemCoord(refs[any(random)]);
    }
};

TEST_F(SiteBlockRecordsTest, TheBlockWalkVisitsWhatTheWindowWalkVisitsAndGrabsAsTheDatabaseDoes) {
    AddSurvey();
    _bsRECT area{-200, 200, -150, 150};
    dbfRedrawSite(1, &area);
    RRect window;
    dbfGetPlotWindow(window);
    std::vector<tWalkedPoint> expected;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, &window); ref != 0; ref = dbfNextCoord(rec, ref))
        expected.push_back({ref, rec});
    ASSERT_GT(expected.size(), 100u);
    ASSERT_LT(expected.size(), static_cast<std::size_t>(CountPoints()));

    std::vector<tWalkedPoint> walked;
    int cancel = 1;
    long grabs = 0, fromElsewhere = 0;
    SiteWalkPlotBlocks(
        cancel, "Walking", [&](unsigned ref, const SURVCOORD& point, const tSiteBlockRecords& records) {
            walked.push_back({ref, point});
            std::vector<unsigned> asked(std::begin(point.lines), std::end(point.lines));
            asked.insert(asked.end(), std::begin(point.shadows), std::end(point.shadows));
            // No point: none at all, a slot past its bucket's count, a bucket
            // the file does not have.
            asked.insert(asked.end(), {0u, ref + 499, 4000000000u});
            for (const unsigned other : asked) {
                SURVCOORD ours{}, theirs{};
                const bool found = records.Grab(ours, other);
                ASSERT_EQ(found, dbfGrabCoord(theirs, other)) << other;
                if (found) {
                    ASSERT_TRUE(SameRecords(ours, theirs)) << other;
                    ++grabs;
                }
            }
            for (const unsigned other : point.lines) {
                SURVCOORD far{};
                fromElsewhere += other != 0 && dbfGrabCoord(far, other) &&
                                 std::find_if(walked.begin(), walked.end(), [&](const tWalkedPoint& w) {
                                     return w.ref == other;
                                 }) == walked.end();
            }
        });
    EXPECT_EQ(cancel, 0);
    EXPECT_GT(grabs, static_cast<long>(expected.size() / 2));
    EXPECT_GT(fromElsewhere, 0);
    ASSERT_EQ(walked.size(), expected.size());
    for (std::size_t i = 0; i < walked.size(); ++i) {
        ASSERT_EQ(walked[i].ref, expected[i].ref) << i;
        ASSERT_TRUE(SameRecords(walked[i].rec, expected[i].rec)) << i << " " << walked[i].rec.name;
    }
}

}  // namespace
