// The manual listings through "Manual Listing" on a real point database:
// each type's heading and line (lines worked with Python's printf of the
// same formats), comments cut to their columns, a name not in the database
// listing nothing with the dialog still open, lines of text, and the name
// and pages kept in the listing state.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "listing_fixture.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/points/manual_list_dlg.h"
#include "survey/points/point_listings.h"

namespace {

using ManualList = CManualListDlg;

class ManualListing : public tListingTest {
protected:
    // The command with "Constants" and the print manager taken as they are
    // and "Manual Listing" run by script, then cancelled.
    void ListManually(void (*command)(), const std::string& script) {
        m_report.Clear();
        uiClearAnswers();
        uiQueueAnswer(IDOK);  // Constants
        uiQueueAnswer(IDOK);  // the print manager
        uiQueueAnswer(IDCANCEL, script);
        command();
    }
};

const std::string kManualPrint =
    "type 1342 MH7; type 1344 a comment longer than twenty-four; type 1345 12; type 1346 3a; press 1";

TEST_F(ManualListing, EachTypeListsItsColumns) {
    AddPoint("MH7", 1234.5, -987.25, 45.678);
    struct Case {
        void (*command)();
        const char* heading;
        const char* line;
    } const cases[] = {
        {surveyListYX, "  Name                     H            V",
         "  MH7                   1234.500     -987.250"},
        {surveyListYXZ, "  Name                    H            V            Z",
         "  MH7                   1234.500     -987.250      45.678"},
        {surveyListYXC, "  Name                    H            V         Comment",
         "  MH7                   1234.500     -987.250    a comment longer than tw"},
        {surveyListYXZC, "  Name                    H            V           Z          Comment",
         "  MH7                   1234.500     -987.250      45.678     a comment longer than tw"},
        {surveyListYXPC, "  Name                    H            V          FP     CP     Comment",
         "  MH7                   1234.500     -987.250     12     3a     a comment"},
        {surveyListYXZPC,
         "  Name                    H            V           Z          FP     CP    Comment",
         "  MH7                   1234.500     -987.250      45.678     12     3a    a comment"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        ListManually(c.command, kManualPrint);
        const std::vector<std::string> lines = LinesFrom("  Name");
        // Heading, underline, blank, constants, blank, the point, and the
        // blank line that ends the listing.
        ASSERT_EQ(lines.size(), 7u);
        EXPECT_EQ(lines[0], c.heading);
        EXPECT_EQ(lines[4], "");
        EXPECT_EQ(lines[5], c.line);
        EXPECT_EQ(lines[6], "");
    }
}

TEST_F(ManualListing, ACommentIsCutToItsColumnInCharactersNotBytes) {
    // "\u00fc" takes two bytes: cut by bytes the 24-character column would
    // end inside the second one and the 9-character column lose a letter.
    AddPoint("MH7", 1234.5, -987.25, 45.678);
    const std::string print = "type 1342 MH7; type 1344 Ecke S\u00fcd-Ost an der Br\u00fccke; press 1";
    ListManually(surveyListYXC, print);
    EXPECT_EQ(Points(), std::vector<std::string>{
                            "  MH7                   1234.500     -987.250    Ecke S\u00fcd-Ost an der Br\u00fcc"});
    ListManually(surveyListYXZPC, print);
    EXPECT_EQ(Points(), std::vector<std::string>{"  MH7                   1234.500     -987.250      45.678      "
                                                 "1      1    Ecke S\u00fcd-"});
    // A short one is filled to its column by characters.
    ListManually(surveyListYXPC, "type 1342 MH7; type 1344 \u00fcber; press 1");
    EXPECT_EQ(Points(), std::vector<std::string>{
                            "  MH7                   1234.500     -987.250      1      1     \u00fcber     "});
}

TEST_F(ManualListing, AMissingNameListsNothingAndTheDialogStaysOpen) {
    AddPoint("B2", 10, 20, 0);
    ListManually(surveyListYXZ, "type 1342 NOSUCH; press 1; type 1342 B2; press 1");
    EXPECT_EQ(Points(),
              std::vector<std::string>{"  B2                      10.000       20.000       0.000"});
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(listCommandSettings().pointName, "B2");
}

TEST_F(ManualListing, LinesOfTextMixWithThePoints) {
    AddPoint("C3", 1, 2);
    ListManually(
        surveyListYXPC,
        "check 1341; type 1343 Traverse A to B; press 1; check 1340; type 1342 C3; type 1345 7; press 1");
    EXPECT_EQ(Points(), (std::vector<std::string>{
                            "  Traverse A to B",
                            "  C3                       1.000        2.000      7      1     comment  "}));
    EXPECT_EQ(listCommandSettings().bookPage, "7");
    EXPECT_EQ(listCommandSettings().calcPage, "1");
}

TEST_F(ManualListing, CancelOfTheConstantsEndsBeforeTheReport) {
    m_report.Clear();
    uiQueueAnswer(IDCANCEL);
    surveyListYXZC();
    EXPECT_EQ(m_report.GetLineCount(), 0);
    EXPECT_EQ(uiModalRecords().size(), 1u);
}

}  // namespace
