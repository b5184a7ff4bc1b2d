// Chainages deleted at the file's ends, singly and in batches: what stays
// walks the same both ways, keeps its sections, and the file on disk holds
// just its records. Levels interpolated beside switched-off end sections.

#include <filesystem>
#include <string>
#include <vector>

#include "database/points/database_utilities.h"
#include "index_updates_fixture.h"
#include "roads/road_index_updates.h"

namespace {

// Switched-off chainages at both ends, switched-on ones between.
std::vector<tSectionRoadStation> EndsOffRoad() {
    // The 40 and 50 levels lie far off the line between the ends, so a level worked out from a
    // switched-off end cannot be mistaken for a right one.
    const XSECTION ground = tIndexSection({{-10, 1}, {10, 2}});
    return {
        {0, tIndexSection({{-5, 9.5}, {0, 10}, {5, 9.5}}), ground, true},
        {40, tIndexSection({{-5, 99}, {0, 100}, {5, 99}}), ground},
        {50, tIndexSection({{-6, 14}, {-2, 14.9}, {0, 15}, {2, 14.9}, {6, 14}}), ground},
        {100, tIndexSection({{-5, 19.5}, {0, 20}, {5, 19.5}}), ground, true},
    };
}

// Starts far past the road's end and puts each chainage in front of those already found, so the
// result is ascending and compares directly with Chainages().
std::vector<double> ChainagesBackwards() {
    std::vector<double> all;
    double c = 1e9;
    // The size limit stops the walk after 11 chainages, so links running in a circle fail the
    // comparison instead of hanging the test.
    for (unsigned at = dbfFindChainage(c, 1); at != 0 && c != kNoChainage && all.size() <= 10;
         at = dbfPrevChainage(c, 1))
        all.insert(all.begin(), c);
    return all;
}

// file_size throws if the file is missing, so a wrong path cannot pass as an empty file.
std::uintmax_t SectionWorkFileBytes() {
    char path[1024] = "";
    dbfFileName(path, "rbk", 32, 1);
    return std::filesystem::file_size(path);
}

}  // namespace

class ChainageDeleteEnds : public tIndexUpdatesTest {
protected:
    // The road left as the chainages given, each with its two layers of one
    // section record; so on disk too, once closed.
    void ExpectLeft(const std::vector<double>& left) {
        EXPECT_EQ(Chainages(), left);
        EXPECT_EQ(ChainagesBackwards(), left);
        const unsigned count = dbfRoadSectionHeader().count;
        // One record for the header, then five a chainage: its own, two layers and a section
        // record for each layer. Four chainages give 21, an empty road 1.
        EXPECT_EQ(count, 1u + 5u * left.size());
        dbfRoadClose();
        // The count was read before closing; a file longer than this would still hold records of
        // deleted chainages.
        EXPECT_EQ(SectionWorkFileBytes(), std::uintmax_t{count} * kRoadRecordSize);
        ASSERT_EQ(dbfRoadOpen(), 1);
        EXPECT_EQ(Chainages(), left);
        for (double at : left) {
            EXPECT_EQ(SectionAt(at, 2).count, 2) << at;
        }
    }
};

TEST_F(ChainageDeleteEnds, BatchDeleteOfTheFirstTheLastOrAllLeavesAWholeFile) {
    struct Case {
        const char* range;
        std::vector<double> left;
        std::vector<std::string> rows;
    };
    // Both limits belong to the range, so 50 to 100 takes both chainages. The last two ranges lie
    // wholly outside the road and must delete nothing.
    const Case cases[]{
        {"type 1019 -1000; type 1020 1000",
         {},
         {"  Deleted :      0.000", "  Deleted :     40.000", "  Deleted :     50.000", "  Deleted :    100.000"}},
        {"type 1019 50; type 1020 100", {0, 40}, {"  Deleted :     50.000", "  Deleted :    100.000"}},
        {"type 1019 0; type 1020 0", {40, 50, 100}, {"  Deleted :      0.000"}},
        {"type 1019 100; type 1020 100", {0, 40, 50}, {"  Deleted :    100.000"}},
        {"type 1019 101; type 1020 200", {0, 40, 50, 100}, {}},
        {"type 1019 -5; type 1020 -1", {0, 40, 50, 100}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        MakeSectionRoad(EndsOffRoad());
        m_report->Clear();
        uiQueueAnswer(IDOK, c.range);
        roadIndexBatchDelete();
        std::vector<std::string> report = Report();
        // Three heading lines and a closing blank are cut off below; with fewer than four lines
        // the two iterators would cross.
        ASSERT_GE(report.size(), 4u);
        EXPECT_EQ(std::vector<std::string>(report.begin() + 3, report.end() - 1), c.rows);
        ExpectLeft(c.left);
    }
}

TEST_F(ChainageDeleteEnds, SingleDeletionsEmptyTheRoadAndABatchFillsItAgain) {
    MakeSectionRoad(EndsOffRoad());
    // Takes the last, the first, the last again and then the only one left. The dialog stays open
    // after each OK, so the queued Cancel is what ends it.
    for (const char* typed : {"type 1171 100", "type 1171 0", "type 1171 50", "type 1171 40"})
        uiQueueAnswer(IDOK, typed);
    uiQueueAnswer(IDCANCEL);
    roadIndexDeleteChainage();
    ExpectLeft({});
    uiQueueAnswer(IDOK, "type 1019 0; type 1020 20; type 1122 10; check 1161");
    roadIndexBatchInsert();
    EXPECT_EQ(Chainages(), (std::vector<double>{0, 10, 20}));
    for (double at : {0.0, 10.0, 20.0}) {
        // Levels were asked for, but an empty road has no sections to interpolate between.
        EXPECT_EQ(SectionAt(at, 1).count, 0) << at;
    }
}

TEST_F(ChainageDeleteEnds, SwitchedOffEndSectionsGiveNoLevelBeyondTheSwitchedOnOnes) {
    MakeSectionRoad(EndsOffRoad());
    uiQueueAnswer(IDOK, "type 1019 25; type 1020 75; type 1122 20; check 1161");
    roadIndexBatchInsert();
    const std::vector<std::string> report = Report();
    ASSERT_GE(report.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(report.begin() + 3, report.end() - 1),
              (std::vector<std::string>{"  Inserted :     25.000  no level", "  Inserted :     45.000",
                                        "  Inserted :     65.000  no level"}));
    const XSECTION between = SectionAt(45, 1);
    ASSERT_EQ(between.count, 1);
    // Halfway between 100 at 40 and 15 at 50: (100 + 15) / 2 = 57.5.
    EXPECT_NEAR(between.points[0].elevation, 57.5, 1e-5);
    // Were the switched-off ends used, 25 would get 66.25 and 65 would get 16.5.
    EXPECT_EQ(SectionAt(25, 1).count, 0);
    EXPECT_EQ(SectionAt(65, 1).count, 0);
}
