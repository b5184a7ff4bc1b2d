/*
 * Checks the number helpers against tables of worked cases: text for display, rounding, the
 * distance from a point to a segment, and a bounded string copy. The distance is also compared
 * with shapely, run as a generated Python script whose answers are read back in the order the
 * cases were written. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "command_output.h"
#include "map/database/map_numbers.h"

namespace {

// The magnitude picks the form, so -2500001.7 is shown whole as 2500001.7 would be. The whole form
// carries none of the padding its field width of 12 would give: "2500000" has seven characters.
TEST(MapFormatNumber, ShowsSevenDigitsBelowAMillionAndTheWholeNumberAbove) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1234.5, "1234.5"},
        {2500000.0, "2500000"},
        {2500000.5, "2500000"},  // "%12.0f" rounds half to even
        {-2500001.7, "-2500002"},
        {0.000012345678, "1.234568e-05"},
        {999999.0, "999999"},
        {1000000.0, "1000000"},
        {-999999.4, "-999999.4"},
        {123456789012345.0, "123456789012345"},
        {0.0, "0"},
        {-0.1, "-0.1"},
    };
    for (const auto& c : cases) {
        // Starts filled, to show that the text is replaced and not appended to.
        std::string text = "old";
        mapFormatNumber(text, c.value);
        EXPECT_EQ(text, c.text) << c.value;
    }
}

// The largest double has 309 digits before the point; with the minus sign that makes 310
// characters, which any buffer used for the text must hold besides its terminator.
TEST(MapFormatNumber, TheLargestDoubleKeepsAllItsDigits) {
    std::string text;
    mapFormatNumber(text, -1.7976931348623157e308);
    EXPECT_EQ(text.size(), 310u);
    EXPECT_EQ(text.substr(0, 6), "-17976");
}

// Negative decimals round left of the point: 1234.5 at -2 is 12.345 hundreds, so 12, giving 1200.
// At 400 and -400 the power of ten leaves the range of a double, yet the result must stay finite:
// the value unchanged, or zero.
TEST(MapRoundTo, RoundsHalvesAwayFromZeroAtAnyDecimal) {
    const struct {
        double value;
        int decimals;
        double rounded;
    } cases[] = {
        {2.5, 0, 3.0},        {-2.5, 0, -3.0},        {2.4999, 0, 2.0},     {-2.4999, 0, -2.0},
        {1234.5, -2, 1200.0}, {-1250.0, -2, -1300.0}, {1250.0, -2, 1300.0}, {1.25, 1, 1.3},
        {-1.25, 1, -1.3},     {0.125, 2, 0.13},       {-0.125, 2, -0.13},   {123.456, 5, 123.456},
        {-0.4, 0, 0.0},       {99.5, -3, 0.0},        {500.0, -3, 1000.0},  {-500.0, -3, -1000.0},
        {1e300, 400, 1e300},  {5.0, -400, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(mapRoundTo(c.value, c.decimals), c.rounded) << c.value << " at " << c.decimals;
}

TEST(MapRoundToPrecision, RoundsAtTheDecimalsOfTheShareTruncatedTowardZero) {
    const struct {
        double value;
        double percent;
        double rounded;
    } cases[] = {
        {1234.5678, 1.0, 1230.0},     // a share of 12.3: tens
        {-1234.5678, 1.0, -1230.0},   // the same below zero
        {1234.5678, 0.01, 1235.0},    // 0.12: 0.9 decimals truncated to none
        {0.012345, 10.0, 0.01},       // 0.0012: 2.9 decimals truncated to two
        {987654.0, 50.0, 1000000.0},  // 493827: hundred thousands
        {0.0, 5.0, 0.0},
        {1234.5, 0.0, 1235.0},   // no share to round at: a whole number
        {-21.8, 0.0, -22.0},     // the same below zero
        {0.4, 0.0, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(mapRoundToPrecision(c.value, c.percent), c.rounded)
            << c.value << " at " << c.percent;
}

// Past either end the distance is to that end: (-4, 4) lies 3 across and 4 up from (-1, 0), so 5.
// A segment of no length has no direction to project on and is measured as a point.
TEST(MapPointSegmentDistance, MeasuresToTheFootOrTheNearerEnd) {
    const struct {
        double x, y, ax, ay, bx, by, distance;
    } cases[] = {
        {0, 1, -1, 0, 1, 0, 1.0},   // above the middle
        {3, 0, -1, 0, 1, 0, 2.0},   // beyond the end, on the line
        {-4, 4, -1, 0, 1, 0, 5.0},  // before the start
        {2, 5, 2, 5, 2, 5, 0.0},    // a segment of no length, on it
        {5, 9, 2, 5, 2, 5, 5.0},    // and off it
        {1, -1, 1, 0, -1, 0, 1.0},  // the segment's end point is the foot
        {0, 0, 0, -3, 4, 0, 2.4},   // a sloping segment
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(mapPointSegmentDistance(c.x, c.y, c.ax, c.ay, c.bx, c.by), c.distance)
            << c.x << "," << c.y;
}

TEST(MapPointSegmentDistance, AgreesWithShapelyOnRandomPointsAndSegments) {
    // The fixed seed repeats the same cases on every run with the same standard library.
    std::mt19937 random(139);
    std::uniform_real_distribution<double> coordinate(-1000.0, 1000.0);
    std::vector<std::array<double, 6>> cases(200);
    std::ostringstream script;
    // Seventeen significant digits bring a double back exactly, so both sides measure the same
    // points.
    script.precision(17);
    script << "from shapely.geometry import Point, LineString\n";
    for (auto& c : cases) {
        for (double& v : c)
            v = coordinate(random);
        script << "print(repr(Point(" << c[0] << "," << c[1] << ").distance(LineString([(" << c[2] << ","
               << c[3] << "),(" << c[4] << "," << c[5] << ")]))))\n";
    }
    const std::string path = testing::TempDir() + "point_segment.py";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before Python starts.
    std::ofstream(path) << script.str();
    std::istringstream output(CommandOutput("/usr/bin/python3 " + path));
    for (const auto& c : cases) {
        double expected = -1;
        ASSERT_TRUE(output >> expected) << "shapely did not answer";
        // The tolerance grows with the distance, about 1e-6 at 1000, but never drops below 1e-9
        // for points almost on the segment.
        EXPECT_NEAR(mapPointSegmentDistance(c[0], c[1], c[2], c[3], c[4], c[5]), expected,
                    1e-9 * (1 + expected));
    }
}

TEST(MapStrCopyN, CopiesAtMostTheCountAndTerminates) {
    char buffer[8];
    // The fill makes any byte written beyond the terminator visible.
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(mapStrCopyN(buffer, "theme name", 4), buffer);
    EXPECT_STREQ(buffer, "them");
    EXPECT_EQ(buffer[5], 'x');  // count + 1 bytes written, no more
    // Seven is the largest count an 8-byte buffer allows, as the terminator comes on top of it.
    EXPECT_STREQ(mapStrCopyN(buffer, "ab", 7), "ab");
    EXPECT_STREQ(mapStrCopyN(buffer, "abc", 0), "");
}

}  // namespace
