// The lines of a Regis feature file taken apart, each kind over a table of
// the forms files hold.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "map/exchange/regis_lines.h"

namespace {

// Feeds single lines of a Regis file to the parse functions and compares the parts they give with
// tables worked out by hand. Header, point and text lines each have a table, and the loop names
// the current line in any failure. Refused lines stand in the same tables as accepted ones, so
// both outcomes run through one loop. The last test turns round and parses what the writing
// functions produce.
struct HeaderCase {
    const char* line;
    bool read;
    const char* name;
    const char* description;
    const char* keyText;
};

TEST(RegisLines, FeatureHeadersGiveNameDescriptionAndKeyText) {
    const std::string long60(60, 'd');
    // The length 90 runs past the end of the line, so the key text is whatever is left: inner
    // blanks stay, trailing ones go.
    const std::string rest = "F W(x)[1] NONE 90 " + std::string(10, 'k') + "  tail  ";
    // The key text starts one blank after its length and is trimmed after the cut: length 3 over "
    // ab c" takes " ab", which leaves "ab".
    const HeaderCase cases[] = {
        {"F ROAD(Main)[0] NONE 4 N1 a", true, "ROAD", "Main", "N1 a"},
        // The description's blank moves the second blank to the word NONE.
        {"F ROAD(Main roads)[0] NONE 4 N1 a", true, "ROAD", "Main roads", ""},
        {"F ROAD[0] NONE 2 K9", true, "ROAD[0]", "Unknown", "K9"},
        {"F PIPE(Water)[2] NONE 3  ab c", true, "PIPE", "Water", "ab"},
        {"F PIPE(  Water  )[2] NONE 3  ab c", true, "PIPE", "Water", ""},
        {"F PIPE(open to the end NONE 0 x", true, "PIPE", "open to the end NONE 0 x", ""},
        {"F A(x)[1] NONE -3 abc", true, "A", "x", ""},
        {"F A(x)[1] NONE", false, "", "", ""},
        {"F ROAD", false, "", "", ""},
        {"F", false, "", "", ""},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.line);
        const auto header = regisParseFeatureHeader(c.line);
        // Must stop the test on a mismatch, since the lines below dereference the header.
        ASSERT_EQ(header.has_value(), c.read);
        if (!c.read)
            continue;
        EXPECT_EQ(header->name, c.name);
        EXPECT_EQ(header->description, c.description);
        EXPECT_EQ(header->keyText, c.keyText);
    }
    // Cut to the columns' 52 characters; a length beyond the line takes the rest.
    const auto cut = regisParseFeatureHeader("F A(" + long60 + ")[1] NONE 70 " + long60);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->description, long60.substr(0, 52));
    EXPECT_EQ(cut->keyText, long60.substr(0, 52));
    EXPECT_EQ(regisParseFeatureHeader(rest)->keyText, std::string(10, 'k') + "  tail");
    // The name alone can be had from a line that the full header parse refuses in the table above.
    EXPECT_EQ(regisFeatureName("F A(x)[1] NONE"), "A");
}

struct PointCase {
    const char* line;
    int mode;
    // Empty where the line must be refused.
    std::optional<std::pair<double, double>> values;
};

TEST(RegisLines, PointLinesAreReadByTheFilesMode) {
    using P = std::pair<double, double>;
    // Modes 1 and 3 take plain decimals and ignore a third number. Mode 2 takes
    // degrees:minutes:seconds, each closed by a letter that must be there but does not change the
    // sign: 33:0:36N is 33 + 36/3600 = 33.01, and 25:30:0.0S is 25.5, not -25.5.
    const PointCase cases[] = {
        {"p2 -12.5 3e2 0.000000000", 1, P{-12.5, 300}},
        {"p2 25.5 28.25", 3, P{25.5, 28.25}},
        {"p2 7", 1, std::nullopt},
        {"p2 a b", 3, std::nullopt},
        {"p3 1 2", 1, std::nullopt},
        {"p2 nan 1", 1, std::nullopt},
        {"p2 1 inf", 3, std::nullopt},
        {"p2 1e999 1", 1, std::nullopt},
        // The "E" after the seconds is a letter, not an exponent.
        {"p2 25:30:0.0S 28:15:0.0E", 2, P{25.5, 28.25}},
        {"p2 33:0:36N 18:25:48.6W", 2, P{33.01, 18 + 25.0 / 60 + 48.6 / 3600}},
        {"p2 25:30:0.0S 28:15:0.0", 2, std::nullopt},
        {"p2 25:30S 28:15:0E", 2, std::nullopt},
        {"p2 25.5 28.25", 2, std::nullopt},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.line);
        const auto read = regisParsePoint(c.line, c.mode);
        ASSERT_EQ(read.has_value(), c.values.has_value());
        if (read) {
            // Compared within a few units in the last place, because mode 2 sums fractions such as
            // 25/60.
            EXPECT_DOUBLE_EQ(read->first, c.values->first);
            EXPECT_DOUBLE_EQ(read->second, c.values->second);
        }
    }
}

TEST(RegisLines, TextLinesGiveTenthsOfADegreeAndTheText) {
    const struct {
        const char* line;
        int angle;
        // No value when nothing follows the angle, but an empty string when a blank does.
        std::optional<std::string> text;
    } cases[] = {
        {"t2 1.5707963 Gate", 900, "Gate"},
        {"t2 -0.5   North gate  ", -286, "North gate"},
        {"t2 -1.5707963 South", -900, "South"},
        {"t2 -0.0009 x", -1, "x"},
        {"t2 0.0009 x", 1, "x"},
        {"t2 0.7853981", 450, std::nullopt},
        {"t2 3.1415926 ", 1800, ""},
        {"t2 1e30 Far", 0, "Far"},
        {"t2 nan X", 0, "X"},
        {"t2", 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const RegisText read = regisParseText(c.line);
        EXPECT_EQ(read.text, c.text);
        // For the huge angle the table's 0 is only a filler; the range check below is all that is
        // asked of it.
        if (std::string(c.line).find("1e30") == std::string::npos) {
            EXPECT_EQ(read.angle, c.angle);
        }
        EXPECT_LE(std::abs(read.angle), 32767);
    }
}

TEST(RegisLines, HeaderModeAndTheWritersLines) {
    EXPECT_EQ(regisHeaderMode("G4.2   1"), 1);
    EXPECT_EQ(regisHeaderMode("G4.2   3"), 3);
    EXPECT_EQ(regisHeaderMode("G4.2   12"), 12);
    // The mode is read from a fixed column, the eighth character, so with one blank fewer the 1
    // falls before it and only the 2 counts.
    EXPECT_EQ(regisHeaderMode("G4.2  12"), 2);
    EXPECT_EQ(regisHeaderMode("G4.2"), 0);
    EXPECT_EQ(regisHeaderLine(false), "G4.2   1\n");
    EXPECT_EQ(regisHeaderLine(true), "G4.2   3\n");
    EXPECT_EQ(regisFeatureLine("Roads", 3, "N1 a"), "F Roads(Roads)[3] NONE 4 N1 a\n");
    // Large values are written out in full, with nine decimals and no exponent.
    EXPECT_EQ(regisPointLine(-25.5, 1e20), "p2 -25.500000000 100000000000000000000.000000000 0.000000000\n");
    // What the writer makes the reader takes back as it was.
    std::string line = regisFeatureLine("Roads", 1, "N1 a");
    // The writer ends its line with a line break, which is taken off before the header is parsed;
    // the point line below is parsed with its break still on.
    line.pop_back();
    const auto header = regisParseFeatureHeader(line);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->keyText, "N1 a");
    const auto point = regisParsePoint(regisPointLine(-25.123456789, 28.5), 1);
    ASSERT_TRUE(point);
    // Exact equality holds because the value has no more than the nine decimals written.
    EXPECT_EQ(point->first, -25.123456789);
}

}  // namespace
