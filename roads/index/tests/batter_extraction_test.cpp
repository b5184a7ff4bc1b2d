// Batter slopes measured from a section's outer segments, and the
// extraction command run on a real road through its dialog with queued
// answers: which chainages it takes, what it writes into the layer records
// and what it lists.

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "database/road/road_layer_names.h"
#include "index/batter_extraction.h"
#include "index_updates_fixture.h"
#include "roads/road_index_updates.h"

namespace {

// A case without slopes expects the measurement to give no result at all, which differs from a
// slope of 0.
struct SlopeCase {
    const char* name;
    XSECTION section;
    std::optional<BatterSlopePair> slopes;
};

}  // namespace

TEST(BatterSlopes, OuterSegmentsGiveRunPerRiseFlatAs501) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A slope is the run of the outermost segment divided by its rise. In the first case the left
    // side runs 10 and rises 2, giving 5, and the right side runs 20 and falls 10, giving 2. A run
    // of 501 over 1 already counts as flat while 500.9 is kept, a vertical end gives 0, and a
    // level that is no number makes only its own side flat.
    const std::vector<SlopeCase> cases{
        {"rising left, falling right",
         tIndexSection({{-20, 98}, {-10, 100}, {0, 100.3}, {10, 100}, {30, 90}}), BatterSlopePair{5, 2}},
        // The right side's rise is taken inwards: a right batter going up
        // outwards still gives a positive slope.
        {"cut on both sides", tIndexSection({{-12, 104}, {-6, 101}, {6, 101}, {9, 103}}),
         BatterSlopePair{2, 1.5f}},
        {"flat outer segments", tIndexSection({{-25, 100}, {-5, 100}, {5, 101}, {30, 101}}),
         BatterSlopePair{kFlatBatter, kFlatBatter}},
        {"just under 501 and at it", tIndexSection({{-500.9, 99}, {0, 100}, {501, 99}}),
         BatterSlopePair{500.9f, kFlatBatter}},
        {"vertical ends", tIndexSection({{-5, 90}, {-5, 100}, {5, 100}, {5, 95}}), BatterSlopePair{0, 0}},
        {"a level that is no number", tIndexSection({{-5, nan}, {0, 100}, {5, 99}}),
         BatterSlopePair{kFlatBatter, 5}},
        {"two points", tIndexSection({{-5, 100}, {5, 99}}), std::nullopt},
        {"none", tIndexSection({}), std::nullopt},
    };
    for (const SlopeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<BatterSlopePair> got = MeasureBatterSlopes(c.section);
        // Stops here on a mismatch, so the comparisons below never read an expected pair that is
        // not there.
        ASSERT_EQ(got.has_value(), c.slopes.has_value());
        if (got) {
            EXPECT_FLOAT_EQ(got->left, c.slopes->left);
            EXPECT_FLOAT_EQ(got->right, c.slopes->right);
        }
    }
}

// Each chainage stands for one situation the walk has to tell apart, and the helpers check a
// record either as fully rewritten or as left alone.
class BatterExtraction : public tIndexUpdatesTest {
protected:
    void SetUp() override {
        tIndexUpdatesTest::SetUp();
        const XSECTION none = tIndexSection({});
        MakeSectionRoad({
            // Switched off but first in the range: taken.
            {0, tIndexSection({{-20, 98}, {-10, 100}, {0, 100.3}, {10, 100}, {30, 90}}), none, true},
            {10, tIndexSection({{-25, 100}, {-5, 100}, {5, 101}, {30, 101}}), none},
            // Switched off further on: passed over.
            {20, tIndexSection({{-8, 99}, {0, 100}, {8, 99}}), none, true},
            {30, tIndexSection({{-5, 100}, {5, 100}}), none},
            // A section ending left of the centre line.
            {40, tIndexSection({{-30, 95}, {-30, 100}, {-20, 100.5}, {-12, 101.5}}), none},
            {50, tIndexSection({{-8, 99}, {0, 100}, {8, 99}}), none},
        });
        // Records with other values than extraction gives.
        for (double c : {0.0, 10.0, 20.0, 30.0, 40.0, 50.0})
            EditLayer(c, 1, [](LAYBASE& r) {
                // The flag and the area indicator start at values the extraction does not write,
                // so both reveal whether a record was touched.
                r.batterFlag = 0;
                r.areaIndicator = 5;
                r.templateNumber = 3;
                for (int k = 0; k < 4; ++k) {
                    // The slopes become 9, 8, 7, 6 and the offsets 40 to 43: different at every
                    // index, so a partly written or swapped record shows.
                    r.batterSlopes[k] = 9.0f - static_cast<float>(k);
                    r.minBatterOffsets[k] = 40.0f + static_cast<float>(k);
                }
            });
    }
    static void ExpectUntouched(double chainage) {
        SCOPED_TRACE(chainage);
        const LAYBASE r = LayerAt(chainage, 1);
        EXPECT_EQ(r.batterFlag, 0);
        EXPECT_EQ(r.areaIndicator, 5);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(r.batterSlopes[k], 9.0f - static_cast<float>(k));
            EXPECT_EQ(r.minBatterOffsets[k], 40.0f + static_cast<float>(k));
        }
    }
    // One measured slope goes into both the cut and the fill value of its side. The flag turns to
    // 1 and the area indicator to 2, while the template number 3 must survive.
    static void ExpectSlopes(double chainage, float left, float right) {
        SCOPED_TRACE(chainage);
        const LAYBASE r = LayerAt(chainage, 1);
        EXPECT_EQ(r.batterFlag, 1);
        EXPECT_EQ(r.areaIndicator, 2);
        EXPECT_EQ(r.templateNumber, 3);
        EXPECT_FLOAT_EQ(r.batterSlopes[0], left);
        EXPECT_FLOAT_EQ(r.batterSlopes[1], left);
        EXPECT_FLOAT_EQ(r.batterSlopes[2], right);
        EXPECT_FLOAT_EQ(r.batterSlopes[3], right);
    }
    // Compared exactly, as the limits are the section's own end offsets and not calculated slopes.
    static void ExpectMinimumOffsets(double chainage, float left, float right) {
        SCOPED_TRACE(chainage);
        const LAYBASE r = LayerAt(chainage, 1);
        EXPECT_EQ(r.minBatterOffsets[0], left);
        EXPECT_EQ(r.minBatterOffsets[1], left);
        EXPECT_EQ(r.minBatterOffsets[2], right);
        EXPECT_EQ(r.minBatterOffsets[3], right);
    }
};

TEST_F(BatterExtraction, WritesBothSlopesOfEachSideAndTheSectionLimitsOverTheRange) {
    // 1169 asks for the section's limits to be saved as minimum offsets.
    uiQueueAnswer(IDOK, "type 1019 0; type 1020 40; check 1169");
    roadIndexBatterExtraction();

    ExpectSlopes(0, 5, 2);
    // The left limit is stored with its sign turned: the section from -20 to 30 gives 20 and 30.
    ExpectMinimumOffsets(0, 20, 30);
    ExpectSlopes(10, kFlatBatter, kFlatBatter);
    ExpectMinimumOffsets(10, 25, 30);
    ExpectUntouched(20);
    // In range and listed in the report, but two points give no slopes, so its record stays as it
    // was.
    ExpectUntouched(30);
    // The left end is vertical, giving 0; the right segment runs 8 and rises 1.
    ExpectSlopes(40, 0, 8);
    // The right limit keeps its sign, so a section ending left of the centre line gives a negative
    // offset.
    ExpectMinimumOffsets(40, 30, -12);
    ExpectUntouched(50);

    char name[64] = "";
    // The layer's name is fetched the same way for the expected text, so the test does not depend
    // on what layer 1 is called.
    dbfRoadLayerName(name, 1, 0);
    const std::vector<std::string> expected{
        "  Batter Slope Extraction",
        "  =======================",
        "",
        std::string("  Batters extracted from ") + name,
        "    Chainage        Left         Right",
        "       0.000         5.000         2.000",
        "      10.000       501.000       501.000",
        "      30.000     Not enough points",
        "      40.000         0.000         8.000",
        "",
    };
    // 20 has no line at all, as it was passed over, while 30 has one telling why it got no slopes.
    EXPECT_EQ(Report(), expected);
    // The dialog's range and layer kept for the next command.
    EXPECT_EQ(coreGetJobDefaultInt("Vazuv", "WorkSurf", 0), 1);
    char range[64] = "";
    dbfGetRoadDefault("Vazuv", "Range", "", range, sizeof range);
    EXPECT_STREQ(range, "0.000,40.000");
}

TEST_F(BatterExtraction, WithoutSavingLimitsTheMinimumOffsetsStay) {
    // The range starts between two chainages, so 10 is the first one in it.
    uiQueueAnswer(IDOK, "type 1019 5; type 1020 10");
    roadIndexBatterExtraction();
    ExpectSlopes(10, kFlatBatter, kFlatBatter);
    const LAYBASE r = LayerAt(10, 1);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(r.minBatterOffsets[k], 40.0f + static_cast<float>(k));
    // 0 lies before the start of the range.
    ExpectUntouched(0);
}

TEST_F(BatterExtraction, CancelledChangesNothingAndListsNothing) {
    // The same script as the full extraction, so only the cancelling answer can account for the
    // unchanged records.
    uiQueueAnswer(IDCANCEL, "type 1019 0; type 1020 40; check 1169");
    roadIndexBatterExtraction();
    ExpectUntouched(0);
    ExpectUntouched(10);
    EXPECT_TRUE(Report().empty());
}
