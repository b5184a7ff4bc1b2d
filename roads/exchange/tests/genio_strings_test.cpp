// The GENIO strings of a layer's sections: each point in the first string
// it belongs to, an ID's string in pieces over the chainages that hold it,
// the string labels, and the file's strings read back by the GENIO record
// reader the survey's import uses.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/genio_records.h"
#include "exchange/genio_strings.h"

namespace {

// The coordinates are shifted by different amounts so that a swapped field shows up: offset -12 at
// level 1 gives y 988 and x 5001. Both stay positive in these tests, which leaves the sign free to
// mark pieces.
GenioSectionPoint P(double offset, double level, int code = 0, double value = 0) {
    return {1000.0 + offset, 5000.0 + level, level, offset, code, value};
}

// A string as a GENIO reader takes it back from its lines: the label, the
// points (the signs marking pieces undone) and the closing level.
struct ReadString {
    std::string label;
    GenioString points;
    double closingLevel = 0;
};

std::vector<ReadString> ReadBack(const std::vector<std::string>& lines) {
    std::vector<ReadString> strings;
    GenioFormat format;
    // Starting closed makes the loop skip header lines that come before the first string record.
    bool closed = true;
    for (const std::string& line : lines) {
        const GenioRecord kind = coreGenioRecordKind(line);
        if (kind == GenioRecord::kFormat) {
            EXPECT_EQ(coreReadGenioFormat(line, format), GenioFormatRead::kSet);
        } else if (kind == GenioRecord::kString) {
            strings.push_back({coreGenioLabel(line), {}, 0});
            closed = false;
        } else if (!strings.empty() && !closed) {
            double v[3];
            // A return of 0 marks the line that ends a string; its third value is the closing
            // level. Lines after it are passed over until the next string record.
            if (coreReadMossValues(v, line, 0, format.width) == 0) {
                strings.back().closingLevel = v[2];
                closed = true;
                continue;
            }
            GenioString& points = strings.back().points;
            // The X negated before a piece's start.
            if (!points.empty() && points.back().x < 0) {
                // The negative X can be undone only when the next point arrives, because it marks
                // the last point of a finished piece. The flag of the new piece comes from the
                // negative Y of its own first point.
                points.back().x = -points.back().x;
            }
            points.push_back({v[1] < 0 ? 1 : 0, std::fabs(v[1]), v[0], v[2]});
        }
    }
    return strings;
}

}  // namespace

TEST(GenioStrings, EachPointGoesToTheFirstStringItBelongsTo) {
    // The ID strings follow the order of the IDs given here, so index 0 is ID 7 and index 1 is ID
    // 3.
    GenioStrings strings({7.0, 3.0});
    // Levels 1 to 8 name the points in the checks below. The outer two go to the first and last
    // strings and offset 0 to the centre, although all three also carry value 7.
    strings.AddSection({P(-12, 1, 0, 7), P(-8, 2, -101, 3), P(-4, 3, -100), P(0, 4, 100, 7), P(2, 5, 0, 7),
                        P(3, 6, 0, 3.0000001), P(6, 7, 101, 3), P(9, 8, 100, 7)});
    const auto& further = strings.FurtherStrings();
    const auto levels = [](const GenioString& s) {
        std::vector<double> l;
        for (const genio_ele& e : s)
            l.push_back(e.level);
        return l;
    };
    EXPECT_EQ(levels(further[kGenioFirstPoints]), std::vector<double>{1});
    EXPECT_EQ(levels(further[kGenioLastPoints]), std::vector<double>{8});
    EXPECT_EQ(levels(further[kGenioCentrePoints]), std::vector<double>{4});
    EXPECT_EQ(levels(further[0]), std::vector<double>{3});
    // Both points with code 100 were already taken, one as the centre and one as the last, so no
    // point is left for this string.
    EXPECT_EQ(levels(further[1]), std::vector<double>{});
    EXPECT_EQ(levels(further[2]), std::vector<double>{2});
    EXPECT_EQ(levels(further[3]), std::vector<double>{7});
    EXPECT_EQ(levels(strings.IdStrings()[0]), std::vector<double>{5});
    // The value 3.0000001 is not taken as ID 3, so the point at level 6 ends up in none of the
    // strings.
    EXPECT_EQ(levels(strings.IdStrings()[1]), std::vector<double>{});
    EXPECT_EQ(further[kGenioFirstPoints][0].y, 988.0);
    EXPECT_EQ(further[kGenioFirstPoints][0].x, 5001.0);
}

TEST(GenioStrings, AnIdMetAgainAfterAChainageWithoutItStartsANewPiece) {
    GenioStrings strings({3.0});
    // The third section lacks ID 3, so the points at levels 10 and 11 form one piece and the one
    // at 13 starts another: flags 1, 0, 1.
    const std::vector<std::vector<GenioSectionPoint>> sections{{P(-5, 0), P(1, 10, 0, 3), P(5, 0)},
                                                               {P(-5, 0), P(1, 11, 0, 3), P(5, 0)},
                                                               {P(-5, 0), P(5, 0)},
                                                               {P(-5, 0), P(1, 13, 0, 3), P(5, 0)}};
    for (const auto& section : sections)
        strings.AddSection(section);
    const GenioString& id = strings.IdStrings()[0];
    ASSERT_EQ(id.size(), 3u);
    EXPECT_EQ(id[0].flag, 1);
    EXPECT_EQ(id[1].flag, 0);
    EXPECT_EQ(id[2].flag, 1);
    const std::vector<std::string> lines = roadGenioStringLines("A0", id);
    // A line is X, Y and level. A piece's first point has its Y negated, and the point before a
    // new piece has its X negated, here -5011. The closing line has zero coordinates and repeats
    // the last level.
    const std::vector<std::string> expected{
        "080,TVA0,7=3", "    5010.000   -1001.000      10.000", "   -5011.000    1001.000      11.000",
        "    5013.000   -1001.000      13.000", "       0.000       0.000      13.000"};
    EXPECT_EQ(lines, expected);
}

TEST(GenioStrings, LabelsRunFromA0ByDigitThenLetterWithZ9FollowedByA0LowerCase) {
    const struct {
        const char* label;
        // The letter moves on by character code, so "z9" is followed by "{0", while Z jumps
        // straight to a.
        const char* next;
    } cases[] = {{"A0", "A1"}, {"A9", "B0"}, {"Z8", "Z9"}, {"Z9", "a0"},
                 {"a9", "b0"}, {"z9", "{0"}, {"}9", "~0"}};
    for (const auto& c : cases)
        EXPECT_EQ(roadNextGenioLabel(c.label), std::string(c.next)) << c.label;
    // After "~9" there are no labels left. The result is then empty, so a caller has to test it
    // before using it.
    EXPECT_EQ(roadNextGenioLabel("~9"), std::nullopt);
    EXPECT_EQ(std::string(kFirstGenioLabel), "A0");
}

TEST(GenioStrings, TheFileStringsReadBackByTheGenioRecordReaderFieldByField) {
    GenioStrings strings({3.0, 8.0});
    for (int c = 0; c < 6; ++c) {
        std::vector<GenioSectionPoint> section{P(-9, c), P(-2.5, 100 + c, 0, 8), P(4, 200 + c, 0, 3),
                                               P(9, c)};
        // Index 2 is the point with ID 3, so that ID is missing from the sections c = 2 and c = 4,
        // while ID 8 is in all six.
        if (c == 2 || c == 4)
            section.erase(section.begin() + 2);
        strings.AddSection(section);
    }
    std::vector<std::string> lines = roadGenioStringsHeader("Main Road");
    std::vector<const GenioString*> written;
    std::string label = kFirstGenioLabel;
    for (const GenioString& s : strings.IdStrings()) {
        for (const std::string& line : roadGenioStringLines(label, s))
            lines.push_back(line);
        // The addresses point into the strings object, so no section may be added while they are
        // in use.
        written.push_back(&s);
        // The result is used without a test because two strings come nowhere near the last label.
        label = *roadNextGenioLabel(label);
    }
    const std::vector<ReadString> read = ReadBack(lines);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].label, "TVA0");
    EXPECT_EQ(read[1].label, "TVA1");
    for (std::size_t s = 0; s < read.size(); ++s) {
        ASSERT_EQ(read[s].points.size(), written[s]->size());
        for (std::size_t i = 0; i < read[s].points.size(); ++i) {
            const genio_ele& a = read[s].points[i];
            const genio_ele& b = (*written[s])[i];
            EXPECT_EQ(a.flag, b.flag) << s << " " << i;
            // The lines carry three decimals, so a coordinate may be off by half a thousandth. The
            // levels are whole numbers and the closing one can be compared exactly.
            EXPECT_NEAR(a.y, b.y, 5e-4);
            EXPECT_NEAR(a.x, b.x, 5e-4);
            EXPECT_NEAR(a.level, b.level, 5e-4);
        }
        EXPECT_EQ(read[s].closingLevel, written[s]->back().level);
    }
    // ID 3 is missing at the third and fifth chainages: three pieces.
    EXPECT_EQ(read[0].points.size(), 4u);
    // The points left are c = 0, 1, 3 and 5. Pieces start at 0, 3 and 5, which are indexes 0, 2
    // and 3.
    EXPECT_EQ(read[0].points[0].flag + read[0].points[2].flag + read[0].points[3].flag, 3);
}

// The IDs are of any number: each keeps its own string.
TEST(GenioStrings, MoreThanAHundredIdsEachKeepTheirString) {
    std::vector<double> ids;
    // The end points at -200 and 200 keep the first and last strings away from the ID points.
    // Their value is 0, the same as the first ID, but as end points they must not join its string.
    std::vector<GenioSectionPoint> section{P(-200, 0)};
    for (int id = 0; id < 150; ++id) {
        ids.push_back(id);
        // Offsets start at 1, since a point at 0 would go to the centre string. Each level equals
        // its ID, so a point in the wrong string shows in the check.
        section.push_back(P(1 + id, id, 0, id));
    }
    section.push_back(P(200, 0));
    GenioStrings strings(ids);
    strings.AddSection(section);
    ASSERT_EQ(strings.IdStrings().size(), 150u);
    for (int id = 0; id < 150; ++id) {
        ASSERT_EQ(strings.IdStrings()[id].size(), 1u) << id;
        EXPECT_EQ(strings.IdStrings()[id][0].level, id);
    }
}
