/*
 * Runs surveyListTraverse on books loaded from a file or typed into the sheet and compares the
 * report text. Listed drops whatever the report holds before the title, so the checks depend on
 * the listing alone. Accepted books must give the expected lines, while refused ones must give one
 * message and no listing.
 */
#include <string>
#include <vector>

#include "field_book_fixture.h"

namespace {

class TraverseListingTest : public FieldBookTest {
protected:
    // The report's lines from the listing's title on.
    std::vector<std::string> Listed() {
        std::vector<std::string> lines = ReportLines();
        const auto title = std::find(lines.begin(), lines.end(), "  Traverse Data Listing");
        // Without a title both iterators are the end, so the result is empty; the refusal test
        // relies on this.
        return {title, lines.end()};
    }
};

TEST_F(TraverseListingTest, ABookListsItsEndsAndOneLinePerRecord) {
    // The fields are code, name, two horizontal angles, distance, two vertical angles and height.
    // Trailing fields may be left out, as in the last record.
    Load(WriteBook("open.dat",
                   "{,A,0,0,0,0,0,1.5\n"
                   "%,REF,45.3000,225.3000,0,0,0,0\n"
                   "u,B,120.0005,300.0005,100.1234,89.5930,270.0030,1.6\n"
                   "{,B,0,0,0,0,0,1.45\n"
                   "u,A,10.1530,0,0,0,0,0\n"
                   "{,C\n"));
    surveyListTraverse();
    // Zero values are listed as blanks, the distance 100.1234 is shown as 100.123, and a blank
    // line precedes each further set-up.
    const std::vector<std::string> expected = {
        "  Traverse Data Listing",
        "  =====================",
        "",
        "  Traverse from A to C",
        "",
        "  Type   Name               Hor CL    Hor CR    Dist.     Ver CL    Ver CR     T. Ht.",
        "  ====   ====              ========  ========  ========  ========  ========    ======",
        "",
        "  Setup  A                                                                      1.500",
        "  Or-out REF                45.3000  225.3000                                        ",
        "  Obs.   B                 120.0005  300.0005   100.123   89.5930  270.0030     1.600",
        "",
        "  Setup  B                                                                      1.450",
        "  Obs.   A                  10.1530                                                  ",
        "",
        "  Setup  C                                                                           ",
        "",
    };
    EXPECT_EQ(Listed(), expected);
}

TEST_F(TraverseListingTest, TheListingEndsAtABlankRowAndSaysWhere) {
    surveyNewTraverse();
    // The first and last set-ups share the name S, which makes the heading say circular instead of
    // from and to.
    const char* rows[][2] = {{"{", "S"}, {"u", "T"}, {"{", "S"}};
    for (int i = 0; i < 3; ++i) {
        Sheet().TextRC(i + 1, 1, rows[i][0]);
        Sheet().TextRC(i + 1, 2, rows[i][1]);
    }
    // Row 4 stays empty, so this filled row 5 must not be listed.
    Sheet().TextRC(5, 1, "o");
    Sheet().TextRC(5, 2, "BELOW");
    surveyListTraverse();
    const std::vector<std::string> lines = Listed();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[3], "  Circular traverse on S");
    // The stop message is the last line but one, as a blank line closes the listing.
    EXPECT_EQ(lines[lines.size() - 2],
              "  Listing stopped at the blank row 4; the rows below it are not part of the book");
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("BELOW"), std::string::npos);
}

// Books List refuses, with what it says.
TEST_F(TraverseListingTest, BooksWithoutTwoSetupsAreRefused) {
    std::string many;
    // 200 set-ups is one more than the 199 allowed.
    for (int i = 0; i < 200; ++i)
        many += "{,S" + std::to_string(i) + "\n";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"u,A\nu,B\n", "No set-up in fieldbook"},
        {"{,A\nu,B\n", "A traverse needs at least two set-ups; the fieldbook holds one"},
        {many, "Too many set-ups in fieldbook: 200 (at most 199)"},
    };
    for (const auto& [book, message] : cases) {
        SCOPED_TRACE(message);
        Load(WriteBook("refused.dat", book));
        // Cleared for each case, so that the checks for exactly one message and no listing concern
        // this book alone.
        uiClearAnswers();
        m_report.Clear();
        surveyListTraverse();
        EXPECT_EQ(Messages(), std::vector<std::string>{message});
        EXPECT_TRUE(Listed().empty());
    }
}

}  // namespace
