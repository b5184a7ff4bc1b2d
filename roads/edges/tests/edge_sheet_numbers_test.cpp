// The numbers of the edge sheets' rows as the design file holds them: a row
// written gives printf's texts digit for digit (three decimals, whole
// numbers, every digit for the list read from the sheets), and a field is
// read as strtod reads it, forms beyond plain decimals included.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "edges/edge_sheet.h"

namespace edge_sheet_numbers_test {

// The crossfall line of one row whose five cells all hold the text.
std::string CrossfallLineOf(const std::string& text, bool exact) {
    return edgeSheetLine(
        kEdgeCrossfallSheet, false, [&](int) { return text; }, true, exact);
}

std::string PrintfLine(const char* decimals, const char* whole, double value) {
    char field[400];
    std::string line;
    for (int c = 1; c <= 5; ++c) {
        std::snprintf(field, sizeof field, c < 5 ? decimals : whole, value);
        line += (c > 1 ? "," : "") + std::string(field);
    }
    return line;
}

TEST(EdgeSheetNumbersTest, RowsAreWrittenAsPrintfWritesThem) {
    const std::vector<std::string> cells = {"0",       "-0",        "2.0005",  "2.675",      "-1.0005",
                                            "0.49999", "1234567.5", "1e9",     "-999999999", "0.1",
                                            "1e-320",  "3.5e300",   "7.25e-7", "  12.5",     "+4.125"};
    for (const std::string& cell : cells) {
        const double value = std::strtod(cell.c_str(), nullptr);
        EXPECT_EQ(CrossfallLineOf(cell, false), PrintfLine("%.3lf", "%.0f", value)) << cell;
        EXPECT_EQ(CrossfallLineOf(cell, true), PrintfLine("%.17g", "%.17g", value)) << cell;
    }
}

TEST(EdgeSheetNumbersTest, FieldsAreReadAsStrtodReadsThem) {
    const struct {
        const char* field;
        bool read;
        double value;
    } cases[] = {
        {"12.5", true, 12.5}, {"+12.5", true, 12.5},    {"0x10", true, 16.0},  {"1E3", true, 1000.0},
        {".5", true, 0.5},    {"-0.000", true, 0.0},    {"12.5x", false, 0.0}, {"1e999", false, 0.0},
        {"nan", false, 0.0},  {"1e-320", true, 1e-320}, {"--1", false, 0.0},   {"1.5.2", false, 0.0},
    };
    const EdgeSheetNames names;
    for (const auto& c : cases) {
        bool damaged = false;
        const std::string line = std::string("10,") + c.field + ",-2,0,0";
        const std::vector<EdgeSheetCell> cells =
            edgeSheetRowCells(kEdgeCrossfallSheet, false, line.c_str(), names, damaged);
        EXPECT_EQ(damaged, !c.read) << c.field;
        ASSERT_EQ(cells.size(), c.read ? 5u : 4u) << c.field;
        if (c.read) {
            EXPECT_EQ(cells[1].column, 2) << c.field;
            EXPECT_EQ(cells[1].value, c.value) << c.field;
        }
    }
}

}  // namespace edge_sheet_numbers_test
