// Points formatted as the lines of exported files, compared with lines
// worked out by hand and with the C library's printf of the same values.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "survey/exchange/ascii_layout_settings.h"
#include "survey/exchange/point_export_lines.h"

namespace {

SURVCOORD ExportedPoint(const char* name, double y, double x, double z, std::uint16_t surface = 1) {
    SURVCOORD point{};
    std::strncpy(point.name, name, 16);
    point.y = y;
    point.x = x;
    point.z = z;
    point.surface = surface;
    return point;
}

ASCII_LAYOUT ExportFields(std::initializer_list<std::pair<int, int>> itemFields) {
    ASCII_LAYOUT layout;
    for (auto [item, field] : itemFields)
        layout.items[static_cast<std::size_t>(item)].field = static_cast<std::int16_t>(field);
    return layout;
}

ASCII_LAYOUT ExportColumns(std::initializer_list<std::tuple<int, int, int>> itemColumns) {
    ASCII_LAYOUT layout;
    for (auto [item, start, stop] : itemColumns) {
        layout.items[static_cast<std::size_t>(item)].start = static_cast<std::int16_t>(start);
        layout.items[static_cast<std::size_t>(item)].stop = static_cast<std::int16_t>(stop);
    }
    return layout;
}

std::string FixedExportLine(const SURVCOORD& point, const unsigned (&numbers)[kOwnLines],
                            const ASCII_LAYOUT& layout, int decimals) {
    std::string line;
    FormatFixedLine(line, point, numbers, layout, decimals);
    return line;
}

std::string DelimitedExportLine(const SURVCOORD& point, const unsigned (&numbers)[kOwnLines],
                                const ASCII_LAYOUT& layout, int decimals) {
    std::string line;
    FormatDelimitedLine(line, point, numbers, layout, ',', decimals);
    return line;
}

std::string ExchangeExportLine(const SURVCOORD& point, const unsigned (&numbers)[kOwnLines], int decimals) {
    std::string line;
    FormatExchangeLine(line, point, numbers, decimals);
    return line;
}

constexpr unsigned kNoExportLines[kOwnLines] = {};

TEST(ExportLines, TheExchangeLineOfTheLayoutsExample) {
    const unsigned numbers[kOwnLines] = {13, 14};
    EXPECT_EQ(ExchangeExportLine(ExportedPoint("P12", 1502.125, -3021.5, 101.25), numbers, 3),
              "P12,1502.125,-3021.500,101.250,1,13,14");
}

TEST(ExportLines, AnExchangeLineEndsAfterTheSurfaceWithoutLinesAndDropsTheFlagBits) {
    EXPECT_EQ(ExchangeExportLine(ExportedPoint("A B", -0.5, 2, 0, 0x2000 | 0x8000 | 7), kNoExportLines, 3),
              "A B,-0.500,2.000,0.000,7");
}

TEST(ExportLines, AFeatureLineToTheSeventhPointIsMinusSevenInLayoutsAndSevenInAnExchangeFile) {
    SURVCOORD point = ExportedPoint("F", 1, 2, 3);
    // Slot 0 a plain line to 4, slot 2 a feature line to 7, slot 1 a line to
    // a point not exported.
    const unsigned numbers[kOwnLines] = {4, 0, 7};
    point.features = 1 << 2 | 1 << 1;
    EXPECT_EQ(ExchangeExportLine(point, numbers, 0), "F,1,2,3,1,4,7");
    EXPECT_EQ(DelimitedExportLine(point, numbers, surveyExchangeLayout(), 0), "F,1,2,3,1,4,0,-7,0,0,0,0,0");
    const std::string fixed = FixedExportLine(point, numbers, surveyDefaultLayoutColumns(), 0);
    EXPECT_EQ(fixed.substr(57, 5), "    4");
    EXPECT_EQ(fixed.substr(63, 5), "    0");
    EXPECT_EQ(fixed.substr(69, 5), "   -7");
}

TEST(ExportLines, InnerBlanksOfANameStayInDelimitedFilesAndGoInFixedOnes) {
    const SURVCOORD point = ExportedPoint("MH 12 A", 1, 2, 3);
    EXPECT_EQ(DelimitedExportLine(point, kNoExportLines, ExportFields({{kLayoutName, 1}, {kLayoutY, 2}}), 1),
              "MH 12 A,1.0");
    EXPECT_EQ(
        FixedExportLine(point, kNoExportLines, ExportColumns({{kLayoutName, 1, 16}, {kLayoutY, 18, 22}}), 1),
        "MH12A              1.0");
}

TEST(ExportLines, TheDefaultFixedLayoutAgreesWithPrintf) {
    SURVCOORD point = ExportedPoint("STN 4", -12345.6785, 98765.4321, -7.0625, 0x4000 | 3);
    const unsigned numbers[kOwnLines] = {1, 22, 333, 0, 0, 0, 0, 999999};
    point.features = 0x80 | 0x02;
    char expected[256];
    std::snprintf(expected, sizeof expected, "%-16s %10.3lf %12.3lf %9.3lf %5d %5d %5d %5d %5d %5d %5d %5d",
                  "STN4", point.y, point.x, point.z, point.surface, 1, -22, 333, 0, 0, 0, 0);
    // The last line's "-999999" in five columns: its first five characters.
    EXPECT_EQ(FixedExportLine(point, numbers, surveyDefaultLayoutColumns(), 3),
              std::string(expected) + " -9999");
}

struct FixedExportCase {
    const char* what;
    ASCII_LAYOUT layout;
    std::string line;
};

TEST(ExportLines, FixedItemsTakeTheirColumnsAndTheLineEndsAfterTheLastOne) {
    const SURVCOORD point = ExportedPoint("LONGNAME", 1.5, -2.25, 12345, 12345);
    const FixedExportCase cases[] = {
        {"start 10 and stop 10 is not written", ExportColumns({{kLayoutSurface, 10, 10}}), " "},
        {"start 10 and stop 12 shows the first three characters", ExportColumns({{kLayoutSurface, 10, 12}}),
         "         123"},
        {"a stop before the start is not written", ExportColumns({{kLayoutY, 12, 10}, {kLayoutX, 1, 6}}),
         " -2.25"},
        {"start 0 is absent whatever the stop", ExportColumns({{kLayoutName, 0, 20}, {kLayoutHeight, 3, 4}}),
         "  12"},
        {"a name longer than its columns is cut on the right", ExportColumns({{kLayoutName, 2, 5}}), " LONG"},
        {"a later item over an earlier one where their columns overlap",
         ExportColumns({{kLayoutY, 5, 8}, {kLayoutName, 1, 6}}), "LONG1.50"},
        {"the line holds 255 characters at most", ExportColumns({{kLayoutName, 250, 256}}),
         std::string(249, ' ') + "LONGNA"},
        {"no item gives one blank", ExportColumns({}), " "},
    };
    for (const FixedExportCase& c : cases)
        EXPECT_EQ(FixedExportLine(point, kNoExportLines, c.layout, 2), c.line) << c.what;
}

// Any columns, overlapping too: each item's printf text, padded to its
// width, laid over the columns of the items before it.
TEST(ExportLines, FixedItemsOverlappingInAnyColumnsAgreeWithPrintfLaidInPlace) {
    std::mt19937_64 random(123);
    std::uniform_int_distribution<int> column(0, 256);
    SURVCOORD point = ExportedPoint("A B", -1234.5678, 0.25, -0.0001, 0x2000 | 5);
    const unsigned numbers[kOwnLines] = {7, 123456, 0, 3};
    point.features = 0x02;
    for (int round = 0; round < 2000; ++round) {
        ASCII_LAYOUT layout;
        for (LAYOUT_ITEM& item : layout.items) {
            item.start = static_cast<std::int16_t>(column(random) / 4);
            item.stop = static_cast<std::int16_t>(item.start + column(random) / 16 - 2);
            if (round % 7 == 0)
                item.stop = static_cast<std::int16_t>(column(random));
        }
        const int decimals = round % (kDecimalsMax + 1);
        char expected[256];
        std::memset(expected, ' ', sizeof expected);
        int end = 1;
        for (int item = 0; item < kLayoutItems; ++item) {
            const LAYOUT_ITEM& at = layout.items[static_cast<std::size_t>(item)];
            if (at.start < 1 || at.stop <= at.start)
                continue;
            end = std::max(end, std::min<int>(at.stop, 255));
            const int width = at.stop - at.start + 1;
            const double values[] = {point.y, point.x, point.z};
            char text[512];
            if (item == kLayoutName)
                std::snprintf(text, sizeof text, "%-*s", width, "AB");
            else if (item <= kLayoutHeight)
                std::snprintf(text, sizeof text, "%*.*lf", width, decimals, values[item - 1]);
            else if (item == kLayoutSurface)
                std::snprintf(text, sizeof text, "%*d", width, point.surface);
            else {
                const int k = item - kLayoutLine1;
                const int number = static_cast<int>(numbers[k]);
                std::snprintf(text, sizeof text, "%*d", width, (point.features >> k & 1) != 0 ? -number : number);
            }
            std::memcpy(expected + at.start - 1, text, static_cast<std::size_t>(std::min(width, 256 - at.start)));
        }
        ASSERT_EQ(FixedExportLine(point, numbers, layout, decimals), std::string(expected, end))
            << "round " << round;
    }
}

struct DelimitedExportCase {
    const char* what;
    ASCII_LAYOUT layout;
    const char* line;
};

TEST(ExportLines, DelimitedItemsComeInTheOrderOfTheirFieldNumbers) {
    SURVCOORD point = ExportedPoint("P 1", 10, -20, 30, 0x2000 | 2);
    const unsigned numbers[kOwnLines] = {5, 6};
    point.features = 0x02;
    const DelimitedExportCase cases[] = {
        {"Y in 1, X in 2 and the name in 5: three fields, no empty ones",
         ExportFields({{kLayoutY, 1}, {kLayoutX, 2}, {kLayoutName, 5}}), "10.0,-20.0,P 1"},
        {"no item in field 1: the line begins with the delimiter",
         ExportFields({{kLayoutHeight, 2}, {kLayoutY, 3}}), ",30.0,10.0"},
        {"fields 0 and above 13 are not written",
         ExportFields({{kLayoutName, 0}, {kLayoutY, 14}, {kLayoutX, 13}, {kLayoutLine1 + 1, 1}}), "-6,-20.0"},
        {"the surface word whole, a feature line signed",
         ExportFields({{kLayoutSurface, 1}, {kLayoutLine1, 2}, {kLayoutLine1 + 1, 3}, {kLayoutLine1 + 2, 4}}),
         "8194,5,-6,0"},
        {"two items of one field above 1 each after a delimiter",
         ExportFields({{kLayoutName, 1}, {kLayoutY, 2}, {kLayoutX, 2}}), "P 1,10.0,-20.0"},
    };
    for (const DelimitedExportCase& c : cases)
        EXPECT_EQ(DelimitedExportLine(point, numbers, c.layout, 1), c.line) << c.what;
}

TEST(ExportLines, ANameLosesTheBlanksAroundItInDelimitedAndExchangeFiles) {
    const SURVCOORD point = ExportedPoint("  ABCDEFGHIJKLMN", 0, 1, 2);
    EXPECT_EQ(DelimitedExportLine(point, kNoExportLines, ExportFields({{kLayoutName, 1}}), 0),
              "ABCDEFGHIJKLMN");
    EXPECT_EQ(ExchangeExportLine(point, kNoExportLines, 0), "ABCDEFGHIJKLMN,0,1,2,1");
}

// Decimals 0 to 16 on values of both signs, ties and long fractions, as
// printf's "%.*lf" and "%*.*lf" write them.
TEST(ExportLines, CoordinatesWithEveryNumberOfDecimalsAgreeWithPrintf) {
    std::mt19937_64 random(134);
    std::uniform_real_distribution<double> spread(-2e6, 2e6);
    std::vector<double> values = {0.5, -0.5, 2.5, -2.5, 0.0005, -0.0015, 1e-17, -0.0, 99999999.9999999, 1e20};
    for (int i = 0; i < 200; ++i)
        values.push_back(spread(random));
    for (const double value : values) {
        for (int decimals = 0; decimals <= kDecimalsMax; ++decimals) {
            const SURVCOORD point = ExportedPoint("V", value, -value, value / 3);
            char expected[512];
            std::snprintf(expected, sizeof expected, "V,%.*lf,%.*lf,%.*lf,1", decimals, value, decimals,
                          -value, decimals, value / 3);
            ASSERT_EQ(ExchangeExportLine(point, kNoExportLines, decimals), expected)
                << value << " " << decimals;
            std::snprintf(expected, sizeof expected, "%*.*lf", 30, decimals, -value);
            ASSERT_EQ(FixedExportLine(point, kNoExportLines, ExportColumns({{kLayoutX, 1, 30}}), decimals),
                      std::string(expected).substr(0, 30))
                << value << " " << decimals;
        }
    }
}

}  // namespace
