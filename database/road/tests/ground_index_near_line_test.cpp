#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "ground_frame.h"
#include "ground_index.h"
#include "ground_limits.h"
#include "ground_scan.h"
#include "points_fixture.h"

namespace {

struct NearLineCrossing {
    double offset;
    double elevation;
    bool operator==(const NearLineCrossing& other) const {
        return offset == other.offset && elevation == other.elevation;
    }
};

std::vector<NearLineCrossing> nearLineWithin(bool kept, const RRect& rectangle, const tSectionFrame frame,
                                             double low, double high) {
    std::vector<NearLineCrossing> met;
    const GroundLimits limits(low, high);
    const GroundCrossingVisitor visit = [&](const GroundCrossing& c) {
        if (limits.Within(c.offset))
            met.push_back({c.offset, c.elevation});
        return true;
    };
    const GroundScanEnd end = kept ? dbfScanSectionCrossings(rectangle, 1, frame, low, high, false, visit)
                                   : dbfScanLineCrossings(rectangle, 1, frame, visit);
    EXPECT_EQ(end, GroundScanEnd::kFinished);
    return met;
}

class GroundNearLineTest : public PointsTest {
protected:
    void TearDown() override {
        dbfForgetGroundIndex();
        PointsTest::TearDown();
    }
};

// A line both of whose ends lie just off the section line on one side, the
// nearer within the tolerance that counts as on it: it meets the section at
// that end, not beyond the line's own length.
TEST_F(GroundNearLineTest, ALineJustOffTheSectionLineMeetsItWithinItsLength) {
    // Points without lines, so that the cells are small.
    for (int i = -20; i <= 20; ++i)
        for (int j = -20; j <= 20; ++j)
            Add(("G" + std::to_string(i) + "_" + std::to_string(j)).c_str(), 2.5 * i + 1.25, 2.5 * j + 1.25, 50);
    // From (2e-12, -45) to (0.9e-12, -25): on the section line y = 0 at
    // x = -25 only.
    const unsigned a = Add("A", 2e-12, -45, 10), b = Add("B", 0.9e-12, -25, 30);
    ASSERT_EQ(dbfAddLine(a, b, 0, 0), 1);
    // A short line across the section at x = -18.
    const unsigned c = Add("C", 1, -18, 20), d = Add("D", -1, -18, 20);
    ASSERT_EQ(dbfAddLine(c, d, 0, 0), 1);
    tSectionFrame frame;
    dbfFrameAlong(0, 0, 0, 100, frame);
    ASSERT_NEAR(dbfRotatePoint(0, -25, frame).u, -25, 1e-9);
    const RRect rectangle = dbfSectionRectangle(0, 0, 60, -16, 50);
    const std::vector<NearLineCrossing> walked = nearLineWithin(false, rectangle, frame, -16, 50);
    // No line meets the section within -16..50 (x = -8.6 would be past B).
    EXPECT_TRUE(walked.empty()) << walked[0].offset << " " << walked[0].elevation;
    EXPECT_EQ(nearLineWithin(true, rectangle, frame, -16, 50), walked);
    // The meeting at B itself, seen from limits that hold it.
    const std::vector<NearLineCrossing> atB = nearLineWithin(false, dbfSectionRectangle(0, 0, 60, -30, 50), frame,
                                                             -30, 50);
    int meetings = 0;
    for (const NearLineCrossing& crossing : atB)
        if (std::fabs(crossing.offset + 25) < 1e-9 && std::fabs(crossing.elevation - 30) < 1e-9)
            ++meetings;
    EXPECT_EQ(meetings, 1);
}

// Both ends within the tolerance but on either side of a point of the line:
// the crossing's share of the line stays between its ends.
TEST(GroundLineMeetsSection, TheShareStaysOnTheLine) {
    const struct {
        double aw, bw;
        double offset;  // a at u 0 height 0, b at u 10 height 10
    } cases[] = {
        {3e-12, 1e-12, 10},   // b on the line
        {1e-12, 3e-12, 0},    // a on the line
        {-3e-12, -1e-12, 10},
        {-1e-12, -3e-12, 0},
        {1.0000001e-12, 1e-12, 10},
        {2e-12, -2e-12, 5},   // a true crossing in the middle
        {-4, 1, 8},
    };
    for (const auto& c : cases) {
        double offsets[2], elevations[2];
        const int count = dbfLineMeetsSection({0, c.aw}, 0, {10, c.bw}, 10, offsets, elevations);
        ASSERT_EQ(count, 1) << c.aw << " " << c.bw;
        EXPECT_NEAR(offsets[0], c.offset, 1e-8) << c.aw << " " << c.bw;
        EXPECT_NEAR(elevations[0], c.offset, 1e-8) << c.aw << " " << c.bw;
    }
}

}  // namespace
