/*
 * Holds the writers and parsers of PI and element rows to fixed text layouts: written lines are
 * compared with snprintf's output for awkward numbers, and short or damaged lines are parsed to
 * see which defaults they give.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "horizontal/design_rows.h"

namespace {

// Spreads one value over the fields with different signs and scales. Thirds and sevenths give long
// decimals to round, and the largest double times 3 overflows to infinity.
HorPIRow RowsTestPI(double value) {
    HorPIRow row{};
    std::strcpy(row.name, "N");
    row.radius = value;
    row.trIn = -value;
    row.trOut = value / 7;
    row.y = value;
    row.x = -value / 3;
    row.offset = value * 3;
    return row;
}

}  // namespace

// The rows are written as the C library's printf writes the layouts, to the
// last digit and for numbers of any size.
TEST(DesignRows, RowsAreWrittenAsPrintfWritesTheirLayouts) {
    // 0.0005 and 0.0015 sit next to a rounding tie at three decimals, -0.0004999 must keep its
    // sign as -0.000, and 1e20 is past the range of a 64-bit integer.
    const double values[] = {0.0,      -0.0,    0.0005,  0.0015,   2.5e-7,   -0.0004999, 123.4556,
                             1e-300,   1e20,    -1.5e15, 45100.123456789, 1.7976931348623157e308,
                             std::numeric_limits<double>::infinity()};
    for (const double v : values) {
        const HorPIRow pi = RowsTestPI(v);
        // The largest double prints 309 digits before the point, and a PI line can hold five
        // numbers of about that size.
        char expected[2000];
        std::snprintf(expected, sizeof expected, "N,%.3lf,%.3lf,%.3lf,%.6lf,%.6lf,%d,%.3lf", pi.radius, pi.trIn, pi.trOut,
                      pi.y, pi.x, 5, pi.offset);
        EXPECT_EQ(roadPILine(pi, 5), expected) << v;

        const HorElementRow element{3, 'c', v, v / 3, -v, 250.0, 123.4556};
        const std::string line = roadElementLine(element);
        std::snprintf(expected, sizeof expected, "c,%.3lf,%.3lf,%.6lf,%.6lf,%.8lf,%d,", element.chainage,
                      element.radius, element.y, element.x, element.bearing, 3);
        // Only the start is compared, because an arc's line goes on with its centre after the
        // number.
        EXPECT_EQ(line.substr(0, std::strlen(expected)), expected) << v;
    }
}

TEST(DesignRows, FieldsMissingOrUnreadableReadAsZeroOrEmpty) {
    const HorPIRow pi = roadParsePILine("OnlyAName,,abc");
    EXPECT_STREQ(pi.name, "OnlyAName");
    EXPECT_EQ(pi.radius, 0);
    EXPECT_EQ(pi.trIn, 0);
    EXPECT_EQ(pi.offset, 0);
    EXPECT_EQ(pi.number, 0);

    const HorElementRow element = roadParseElementLine("t,12.5");
    EXPECT_EQ(element.type, 't');
    EXPECT_EQ(element.chainage, 12.5);
    EXPECT_EQ(element.bearing, 0);

    // An empty name reads back as written: "PI" and the row's index.
    HorPIRow unnamed{};
    EXPECT_EQ(roadParsePILine(roadPILine(unnamed, 7).c_str()).name, std::string("PI7"));
}
