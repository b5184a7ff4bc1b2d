// The text import wizard's columns: the break list, each column's text of a
// preview line (fixed width and delimited), and the fixed columns a column
// gives the layout, against texts cut by hand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "survey/exchange/text_import_columns.h"

namespace {

ASCII_OPTIONS Fixed() {
    return ASCII_OPTIONS{};
}

ASCII_OPTIONS Delimited(char delimiter) {
    ASCII_OPTIONS o;
    o.delimited = true;
    o.delimiter = static_cast<unsigned char>(delimiter);
    return o;
}

TEST(ColumnBreakList, BreaksStayInOrderOnceEachAndNoMoreThanSixtyFour) {
    ColumnBreakList list;
    EXPECT_EQ(list.Add(30), ColumnBreakList::Added::kAdded);
    EXPECT_EQ(list.Add(8), ColumnBreakList::Added::kAdded);
    EXPECT_EQ(list.Add(17), ColumnBreakList::Added::kAdded);
    EXPECT_EQ(list.Add(8), ColumnBreakList::Added::kPresent);
    EXPECT_EQ(list.Breaks(), (std::vector<int>{8, 17, 30}));
    EXPECT_TRUE(list.Find(17));
    EXPECT_FALSE(list.Find(18));
    EXPECT_TRUE(list.Remove(17));
    EXPECT_FALSE(list.Remove(17));
    EXPECT_EQ(list.Breaks(), (std::vector<int>{8, 30}));
    // The layout keys hold breaks within 1 to 255.
    EXPECT_EQ(list.Add(0), ColumnBreakList::Added::kOutside);
    EXPECT_EQ(list.Add(256), ColumnBreakList::Added::kOutside);
    EXPECT_EQ(list.Add(255), ColumnBreakList::Added::kAdded);

    std::vector<int> many;
    for (int b = 200; b > 200 - 64; --b)
        many.push_back(b);
    list.Set(many);
    ASSERT_EQ(list.Count(), 64);
    EXPECT_EQ(list.Breaks().front(), 137);
    EXPECT_EQ(list.Add(3), ColumnBreakList::Added::kFull);
    EXPECT_EQ(list.Add(150), ColumnBreakList::Added::kPresent);  // one already set is no 65th
    EXPECT_EQ(list.Count(), 64);
    // Set takes those in range once, up to the most.
    list.Set({5, 0, 5, 300, 2});
    EXPECT_EQ(list.Breaks(), (std::vector<int>{2, 5}));
}

TEST(PreviewCell, FixedWidthColumnsLieBetweenTheBreaksTrimmed) {
    //                       1234567890123456789012345
    const std::string line = "P12   1502.125 -3021.5 x";
    const std::vector<int> breaks{5, 14, 22};
    struct Case {
        int column;
        const char* text;
    } const cases[] = {
        {0, "P12"},       // characters 1 to 5
        {1, "1502.125"},  // 6 to 14, the blank before it gone
        {2, "-3021.5"},   // 15 to 22
        {3, "x"},         // 23 to the end
        {4, ""},          // beyond the last column
        {-1, "P12   1502.125 -3021.5 x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(surveyPreviewCell(line, c.column, Fixed(), breaks), c.text);
    }
    // A line ending before a column's start gives it nothing; one ending
    // inside it gives what it has.
    EXPECT_EQ(surveyPreviewCell("P12", 1, Fixed(), breaks), "");
    EXPECT_EQ(surveyPreviewCell("P12   15", 1, Fixed(), breaks), "15");
    EXPECT_EQ(surveyPreviewCell("P12   1502.125", 2, Fixed(), breaks), "");
    // Without breaks the first column is the whole line, trimmed.
    EXPECT_EQ(surveyPreviewCell("  A B  ", 0, Fixed(), {}), "A B");
    EXPECT_EQ(surveyPreviewCell("  A B  ", 1, Fixed(), {}), "");
}

TEST(PreviewCell, DelimitedColumnsAreTheFieldsUntrimmedEachDelimiterCounting) {
    const std::string comma = "P1, 10.5,,20";
    EXPECT_EQ(surveyPreviewCell(comma, 0, Delimited(','), {3}), "P1");
    EXPECT_EQ(surveyPreviewCell(comma, 1, Delimited(','), {3}), " 10.5");
    EXPECT_EQ(surveyPreviewCell(comma, 2, Delimited(','), {3}), "");
    EXPECT_EQ(surveyPreviewCell(comma, 3, Delimited(','), {3}), "20");
    EXPECT_EQ(surveyPreviewCell(comma, 4, Delimited(','), {3}), "");
    const std::string tab = "P1\t\t7";
    EXPECT_EQ(surveyPreviewCell(tab, 1, Delimited('\t'), {}), "");
    EXPECT_EQ(surveyPreviewCell(tab, 2, Delimited('\t'), {}), "7");
    EXPECT_EQ(surveyPreviewCell(tab, 0, Delimited(';'), {}), tab);
}

TEST(BreakColumnItem, EachColumnRunsFromTheBreakBeforeToItsOwnTheLastToTheEnd) {
    const std::vector<int> breaks{5, 14, 22};
    struct Case {
        int column, start, stop;
    } const cases[] = {
        {-1, 0, 0}, {0, 1, 5}, {1, 6, 14}, {2, 15, 22}, {3, 23, kLayoutColumnMax}, {4, 0, 0}, {63, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        const LAYOUT_ITEM item = surveyBreakColumnItem(c.column, breaks);
        EXPECT_EQ(item.start, c.start);
        EXPECT_EQ(item.stop, c.stop);
        EXPECT_EQ(item.field, 0);
    }
    EXPECT_EQ(surveyBreakColumnItem(0, {}), (LAYOUT_ITEM{1, kLayoutColumnMax, 0}));
}

}  // namespace
