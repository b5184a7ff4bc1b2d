// The fields of a section file's line: fixed columns cut at the line's end,
// delimited fields by number, both read whole however long, then read as
// the number they begin with once their blanks are gone.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "exchange/section_line_fields.h"

namespace {

// One row of the field table. A place carries both a column range and a field number; the layout's
// first member picks which is used, so each row leaves the other empty or 0. The text is compared
// exactly, blanks included.
struct TextCase {
    const char* name;
    SectionLineLayout layout;
    std::string line;
    SectionLineField place;
    std::string text;
};

}  // namespace

TEST(SectionLineFields, AFieldIsItsColumnsOrItsDelimitedFieldTakenWhole) {
    const SectionLineLayout fixed{true, ','};
    const SectionLineLayout commas{false, ','};
    const SectionLineLayout tabs{false, '\t'};
    const std::string wide(60, '7');
    // 280 blanks, 9 characters of number and 11 blanks make 300. The number fills columns 281 to
    // 289, so a cut of 281 to 290 also brings one trailing blank.
    const std::string longLine = std::string(280, ' ') + "1234.5678" + std::string(11, ' ');
    const TextCase cases[] = {
        {"columns inside the line", fixed, "  12.345  6.5", {{1, 8}, 0}, "  12.345"},
        {"columns the line ends inside", fixed, "  12.345  6.5", {{9, 20}, 0}, "  6.5"},
        {"a start beyond the line's end", fixed, "  12.345", {{9, 20}, 0}, ""},
        {"a stop before the start", fixed, "  12.345", {{5, 4}, 0}, ""},
        {"a start of 0 counts from the first column", fixed, "12.345", {{0, 2}, 0}, "12"},
        {"columns past 255 of a 300-character line", fixed, longLine, {{281, 290}, 0}, "1234.5678 "},
        {"the second delimited field", commas, "Chainage,10.000,Pts,3", {{}, 2}, "10.000"},
        {"an empty field between delimiters", commas, "1.0,,3", {{}, 2}, ""},
        {"a field beyond the last", commas, "1.0,2.0", {{}, 3}, ""},
        {"field 0", commas, "1.0,2.0", {{}, 0}, ""},
        {"a 60-character field", commas, "1," + wide + ",3", {{}, 2}, wide},
        {"another delimiter", tabs, "4\t5,5\t6", {{}, 2}, "5,5"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.layout.Text(c.line, c.place), c.text);
    }
}

TEST(SectionLineFields, NumbersAreTheLeadingNumberOnceBlanksAreGone) {
    // The two readers part where the number stops being a plain integer: "1.5e2" is 150 as a
    // decimal, but the whole reading ends at the point and gives 1. On overflow the decimal falls
    // to 0, while the whole number stays at INT_MAX or INT_MIN. Blanks inside a number go too, so
    // "1 2.5" is 12.5.
    const struct {
        const char* text;
        double decimal;
        int whole;
    } cases[] = {
        {"  12.345 ", 12.345, 12},
        {"1 2.5", 12.5, 12},
        {"-0.5", -0.5, 0},
        {"+3", 3, 3},
        {"-.25", -0.25, 0},
        {"2.7", 2.7, 2},
        {"-2.7", -2.7, -2},
        {"1.5e2", 150, 1},
        {"17abc", 17, 17},
        {"abc", 0, 0},
        {"", 0, 0},
        {".", 0, 0},
        {"-", 0, 0},
        {"inf", 0, 0},
        {"nan", 0, 0},
        {"0x10", 0, 0},
        {"1e999", 0, 1},
        {"99999999999999999999", 1e20, INT_MAX},
        {"-99999999999999999999", -1e20, INT_MIN},
    };
    // Shared by every row, so a row also fails if text left from an earlier one reaches its
    // result.
    std::string scratch;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(LeadingDecimal(c.text, scratch), c.decimal);
        EXPECT_EQ(LeadingWhole(c.text, scratch), c.whole);
    }
}

TEST(SectionLineFields, AFieldOfSixtyCharactersReadsWhole) {
    // Blanks pad the number to 60 characters: the number is all of it.
    const std::string field = std::string(25, ' ') + "123456789.125" + std::string(22, ' ');
    // Guards the padding sum 25 + 13 + 22, which has to be redone if the number changes.
    ASSERT_EQ(field.size(), 60u);
    std::string scratch;
    const SectionLineLayout commas{false, ','};
    EXPECT_DOUBLE_EQ(commas.Number("0," + field + ",1", {{}, 2}, scratch), 123456789.125);
    // A 1, 40 zeros and ".5". The half is far below a double's precision at this size, so the
    // result equals 1e40; digits cut short would give a smaller power of ten.
    const std::string digits = "1" + std::string(40, '0') + ".5";
    EXPECT_DOUBLE_EQ(commas.Number(digits, {{}, 1}, scratch), 1e40);
}

TEST(SectionLineFields, TheTrimmedLengthLeavesOutBlanksAtEitherEnd) {
    EXPECT_EQ(TrimmedLength(""), 0u);
    EXPECT_EQ(TrimmedLength("    "), 0u);
    // Only the ends are trimmed: the blank inside " x y " still counts, giving 3.
    EXPECT_EQ(TrimmedLength(" x "), 1u);
    EXPECT_EQ(TrimmedLength(" x y "), 3u);
}
