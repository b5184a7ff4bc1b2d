/*
 * Runs the exchange of centre-line points between a road's chainage records and the survey points,
 * in both directions. Each test writes a small road, queues the dialog answers, calls the
 * alignment's export or import, and then looks at the stored points or chainage records and mostly
 * at the report lines too. Answers are queued before the call, in the order the dialogs appear,
 * because the call runs through its dialogs without returning to the test. The road is opened only
 * around direct record access and closed again before the alignment works on it.
 */
#include <string>
#include <tuple>
#include <vector>

#include "chainage_walk_fixture.h"
#include "database/points/point_records.h"
#include "database/road/section_file.h"

namespace {

struct ExchangeChainage {
    double chainage;
    double y, x;
    // The first point's level of the layer-128 section; none when 0.
    double level;
};

// The range the survey dialog offers: 0 to 200.
constexpr const char* kExchangeDesign =
    "[Vazuv]\nRange=0.000,200.000\n[HorizontalAlignment]\nS,0,0,0,0,0,0,0\nE,0,0,0,0,300,1,0\n";

}  // namespace

class SurveyExchangeTest : public ChainageWalkTest {
protected:
    // The stored alignment, the road's chainages written and the road closed.
    CHorAlignment* RoadWith(const std::vector<ExchangeChainage>& chainages) {
        // The alignment is stored before the road is opened, and null comes back if either step
        // fails, which is why the tests assert on the pointer before using it.
        CHorAlignment* alignment = StoredAlignment(kExchangeDesign);
        if (!alignment || !dbfRoadOpen())
            return nullptr;
        for (const ExchangeChainage& c : chainages) {
            CHGBASE record{};
            // Inserting yields the record's number, and the coordinates reach the file only with
            // the store under that number.
            const unsigned number = dbfInsertChainage(c.chainage, &record);
            record.x = c.x;
            record.y = c.y;
            dbfStoreChg(number, &record);
            if (c.level == 0.0)
                continue;
            XSECTION section{};
            section.capacity = kSectionCapacity;
            section.chainage = c.chainage;
            section.count = 2;
            // The second point lies 1.0 higher than the first, so a test can tell whose level was
            // taken: with 5.5 given, 5.5 is the first point's and 6.5 would be the second's.
            section.points[0] = SECTMEM{-5.0, c.level, 0.0, 0};
            section.points[1] = SECTMEM{5.0, c.level + 1.0, 0.0, 0};
            dbfStoreSect(c.chainage, 128, &section);
        }
        dbfRoadClose();
        return alignment;
    }
    static bool FindPoint(const char* name, SURVCOORD& point) {
        // The name is passed on in a writable buffer instead of as the literal itself; anything
        // beyond 31 characters would be cut off.
        char copy[32];
        std::snprintf(copy, sizeof copy, "%s", name);
        unsigned ref = 0;
        return dbfFindName(copy, ref, point) != 0;
    }
    static void AddPoint(const char* name, double y, double x) {
        char copy[32];
        std::snprintf(copy, sizeof copy, "%s", name);
        SURVCOORD point{};
        dbfPackStruct(copy, y, x, 0, 1, point);
        unsigned ref = 0;
        // A failed ASSERT leaves only this helper, so the calling test would carry on without the
        // point.
        ASSERT_EQ(dbfAddCoord(point, ref), 1);
    }
    // The centre-line point of each chainage record, lowest first.
    static std::vector<std::pair<double, double>> CentrePoints() {
        dbfRoadOpen();
        std::vector<std::pair<double, double>> points;
        for (const CHGBASE& record : IndexRecords())
            points.emplace_back(record.y, record.x);
        dbfRoadClose();
        return points;
    }
};

TEST_F(SurveyExchangeTest, CentreLinePointsOfTheRangeAreAddedNamedByChainageAndTheDefaultSuffix) {
    CHorAlignment* alignment = RoadWith({{50, 0, 0, 7}, {100, 10, 20, 5.5}, {100.5, 30, 40, 0}, {250, 70, 80, 0}});
    ASSERT_NE(alignment, nullptr);
    uiQueueAnswer(IDOK);  // the survey dialog as it is
    alignment->CoordToSurvey();

    SURVCOORD point{};
    ASSERT_TRUE(FindPoint("100.000a", point));
    EXPECT_EQ(point.y, 10);
    EXPECT_EQ(point.x, 20);
    // The level comes from the first point of the layer-128 section. Chainage 100.5 below has no
    // section, and its point is written with level 0 instead of being left out.
    EXPECT_EQ(point.z, 5.5);
    EXPECT_EQ(point.surface & 0xFF, 1);
    ASSERT_TRUE(FindPoint("100.500a", point));
    EXPECT_EQ(point.y, 30);
    EXPECT_EQ(point.z, 0);
    // At 0, 0 a chainage has no centre-line point; 250 lies past the range.
    EXPECT_FALSE(FindPoint("50.000a", point));
    EXPECT_FALSE(FindPoint("250.000a", point));

    const std::vector<std::string> expected = {
        "  Coordinates to Survey File",
        "  ==========================",
        "",
        "    100.000a        10.000          20.000       5.500",
        "    100.500a        30.000          40.000       0.000",
        "",
    };
    // The whole report is compared, so headings, blank lines and column widths count, and a line
    // for a skipped chainage would fail here too.
    EXPECT_EQ(ReportLines(), expected);
}

TEST_F(SurveyExchangeTest, WrittenAgainAChainagesPointTakesItsNewPosition) {
    CHorAlignment* alignment = RoadWith({{100, 10, 20, 5.5}});
    ASSERT_NE(alignment, nullptr);
    uiQueueAnswer(IDOK);
    alignment->CoordToSurvey();
    // The alignment moved and its chainage coordinated again.
    dbfRoadOpen();
    CHGBASE record{};
    double chainage = 100;
    const unsigned number = dbfFindChainage(chainage, 0);
    ASSERT_NE(number, 0u);
    // The stored record is read first so that changing y and x leaves its other fields as they
    // were.
    dbfGrabChg(number, &record);
    record.y = 11;
    record.x = 22;
    dbfStoreChg(number, &record);
    dbfRoadClose();
    // The second export shows the dialog again and needs an answer of its own.
    uiQueueAnswer(IDOK);
    alignment->CoordToSurvey();

    SURVCOORD point{};
    ASSERT_TRUE(FindPoint("100.000a", point));
    // One point of the name, at the new position with its level.
    EXPECT_EQ(std::tuple(point.y, point.x, point.z), std::tuple(11.0, 22.0, 5.5));
}

TEST_F(SurveyExchangeTest, ACancelledSurveyDialogWritesNothing) {
    CHorAlignment* alignment = RoadWith({{100, 10, 20, 0}});
    ASSERT_NE(alignment, nullptr);
    uiQueueAnswer(IDCANCEL);
    alignment->CoordToSurvey();
    SURVCOORD point{};
    EXPECT_FALSE(FindPoint("100.000a", point));
    // Cancelling must leave no trace in the report either, not even its heading.
    EXPECT_TRUE(ReportLines().empty());
}

TEST_F(SurveyExchangeTest, PointsNamedByChainageSetTheCentreLinePointsOfTheRange) {
    // The starting positions differ so that untouched records can be recognised: 150 has no survey
    // point and keeps 2, 2, while 250 has one but lies past the range of 200 and keeps 3, 3.
    CHorAlignment* alignment = RoadWith({{100, 0, 0, 0}, {100.5, 1, 1, 0}, {150, 2, 2, 0}, {250, 3, 3, 0}});
    ASSERT_NE(alignment, nullptr);
    // The import finds chainage 100 under the bare name "100", unlike the export, which writes
    // "100.000a"; a fractional chainage is looked up with its three decimals.
    AddPoint("100", 11, 21);
    AddPoint("100.500", 31, 41);
    AddPoint("100.000", 99, 99);  // a whole chainage is looked up without decimals
    AddPoint("250", 71, 81);
    uiQueueAnswer(IDOK);  // the survey dialog
    uiQueueAnswer(IDOK);  // the point filter
    alignment->CoordFromSurvey();

    const std::vector<std::pair<double, double>> expected = {{11, 21}, {31, 41}, {2, 2}, {3, 3}};
    EXPECT_EQ(CentrePoints(), expected);
    const std::vector<std::string> lines = {
        "  Coordinates from Survey File",
        "  ============================",
        "",
        "         100         11.000         21.000",
        "     100.500         31.000         41.000",
        "",
    };
    EXPECT_EQ(ReportLines(), lines);
}

TEST_F(SurveyExchangeTest, ACancelledPointFilterTakesNothing) {
    CHorAlignment* alignment = RoadWith({{100, 0, 0, 0}});
    ASSERT_NE(alignment, nullptr);
    AddPoint("100", 11, 21);
    uiQueueAnswer(IDOK);
    // The first dialog is accepted and only the second cancelled, with a matching point in place,
    // so the unchanged record shows that nothing is taken before the filter is confirmed.
    uiQueueAnswer(IDCANCEL);
    alignment->CoordFromSurvey();
    const std::vector<std::pair<double, double>> unchanged = {{0, 0}};
    EXPECT_EQ(CentrePoints(), unchanged);
}

TEST_F(SurveyExchangeTest, ASuffixBeyondASCIIEndsTheNamesWhole) {
    CHorAlignment* alignment = RoadWith({{100, 10, 20, 5.5}});
    ASSERT_NE(alignment, nullptr);
    coreSetJobDefault("HorizCurve", "Survey", "1,a");
    // The typed suffix is one character but two bytes in UTF-8, C3 A9, so code that takes a single
    // byte as the suffix would split it.
    uiQueueAnswer(IDOK, "type 1121 \xC3\xA9");
    alignment->CoordToSurvey();
    SURVCOORD point{};
    EXPECT_TRUE(FindPoint("100.000\xC3\xA9", point));
    EXPECT_EQ(point.y, 10);
    // A name ending in C3 alone would mean the character had been cut in half.
    EXPECT_FALSE(FindPoint("100.000\xC3", point));
}
