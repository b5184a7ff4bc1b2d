// The error-figure book: which file lines its Load takes, its file written
// back, its listing, and its close ending a figure that waits for a pick.

#include <cerrno>
#include <cmath>
#include <string>
#include <vector>

#include "core/atomic_file.h"
#include "core/defaults.h"
#include "field_book_fixture.h"
#include "survey/entry/survey_settings_books.h"
#include "survey/fieldbooks/error_figure_book.h"
#include "survey/fieldbooks/error_figure_row.h"

namespace {

constexpr double kArcSecond = M_PI / 180.0 / 3600.0;

class ErrorFigureBookTest : public FieldBookTest {
protected:
    void TearDown() override {
        if (CSpreadFrame* sheet = surveyErrorFigureBook().Window()) {
            sheet->Modified(0);
            sheet->DestroyWindow();
        }
        FieldBookTest::TearDown();
    }
    void LoadFigure(const std::string& path) {
        uiQueueAnswer(IDOK, path);
        surveyLoadErrorFigure();
    }
    CSpreadFrame& Figure() { return *surveyErrorFigureBook().Window(); }
    // Row r as "code|base|target|value text".
    std::string RowText(int r) {
        return Figure().TextRC(r, 1) + "|" + Figure().TextRC(r, 2) + "|" + Figure().TextRC(r, 3) + "|" +
               Figure().TextRC(r, 4);
    }
};

int FailErrorFigureSync(AtomicFileStep step) {
    return step == AtomicFileStep::Sync ? ENOSPC : 0;
}

constexpr const char* kFigureBook =
    "{,P,,0.000\n"
    "%,P,A,0.0000\n"
    "%,P,B,47.1230\n"
    "%,C,P,301.0542\n"
    "*,P,C,412.345\n";

TEST_F(ErrorFigureBookTest, LoadTakesTheFirstStationToFixAndTheObservationsThatJoinIt) {
    LoadFigure(WriteBook("figure.dat",
                         "%,P,A,10.0000\n"        // before the station to fix
                         "{, P ,ignored\n"
                         "%,P,A,45.30155\n"       // rounded to whole seconds
                         "{,Q\n"                  // a second station to fix
                         "%,A,B,12.0000\n"        // joins two other stations
                         "*,P,P,5.000\n"          // joins the station to itself
                         "x,P,A,1\n"
                         "*,B,P,123.4567\n"
                         "%,C,P,400.0000\n"));    // beyond a turn
    ASSERT_TRUE(surveyErrorFigureBook().Loaded());
    EXPECT_EQ(Figure().LastFilledRow(), 4);
    EXPECT_EQ(RowText(1), "{|P||");
    EXPECT_EQ(RowText(2), "%|P|A|45.3016");
    EXPECT_EQ(RowText(3), "*|B|P|123.4567");
    EXPECT_EQ(RowText(4), "%|C|P|0");
    EXPECT_EQ(Messages(), std::vector<std::string>{"Fieldbook values that are not numbers or angles beyond 360 "
                                                   "degrees were read as 0, the first on line 9"});
    ErrorFigureRow row;
    ASSERT_EQ(surveyErrorFigureReadRow(row, 2), 1);
    EXPECT_NEAR(row.value, (45 * 3600 + 30 * 60 + 16) * kArcSecond, 1e-12);
    ASSERT_EQ(surveyErrorFigureReadRow(row, 3), 1);
    EXPECT_EQ(row.value, 123.4567);
    EXPECT_EQ(surveyErrorFigureReadRow(row, 5), 0);
}

// A line of fewer than three characters says nothing, not even a lone "{":
// the station to fix comes from the first full "{" line.
TEST_F(ErrorFigureBookTest, LinesShorterThanThreeCharactersAreSkipped) {
    LoadFigure(WriteBook("short.dat", "{\n%,\n{,P\n*\n%,P,A,10.3000\n"));
    ASSERT_TRUE(surveyErrorFigureBook().Loaded());
    EXPECT_EQ(Figure().LastFilledRow(), 2);
    EXPECT_EQ(RowText(1), "{|P||");
    EXPECT_EQ(RowText(2), "%|P|A|10.3");
}

TEST_F(ErrorFigureBookTest, ABookLoadedAndSavedGivesBackItsFile) {
    LoadFigure(WriteBook("round.dat", kFigureBook));
    Figure().Modified(1);
    uiClearAnswers();
    surveySaveErrorFigure();
    EXPECT_EQ(ReadBook("round.dat"), kFigureBook);
    EXPECT_EQ(Figure().Modified(), 0);
    EXPECT_TRUE(Messages().empty());
    // A new book asks for its name.
    surveyNewErrorFigure();
    Figure().TextRC(1, 1, "{");
    Figure().TextRC(1, 2, "NEW, ONE");
    uiQueueAnswer(IDOK, BookPath("new.txt"));
    surveySaveErrorFigure();
    EXPECT_EQ(ReadBook("new.dat"), "{,NEW  ONE,,0.000\n");
}

// A failed write keeps the old file and the book modified, and says so.
TEST_F(ErrorFigureBookTest, AFailedWriteKeepsTheOldFileAndSaysSo) {
    LoadFigure(WriteBook("keep.dat", kFigureBook));
    Figure().TextRC(2, 3, "CHANGED");
    uiClearAnswers();
    SetAtomicFileFault(FailErrorFigureSync);
    surveySaveErrorFigure();
    SetAtomicFileFault(nullptr);
    EXPECT_EQ(ReadBook("keep.dat"), kFigureBook);
    EXPECT_EQ(Figure().Modified(), 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Error saving spreadsheet data"});
}

TEST_F(ErrorFigureBookTest, TheSheetHasAHundredRowsAndGrowsForALongerFile) {
    coreSetDefault("Terrain", "MaxTravObs", "3");
    surveyNewErrorFigure();
    ASSERT_NE(surveyErrorFigureBook().Window(), nullptr);
    EXPECT_EQ(Figure().MaxRow(), 100);
    EXPECT_EQ(Figure().MaxCol(), 4);
    std::string text = "{,P\n";
    for (int i = 1; i <= 101; ++i)
        text += "*,P,K" + std::to_string(i) + ",10\n%,A,B,1\n";
    LoadFigure(WriteBook("long.dat", text));
    EXPECT_EQ(Figure().LastFilledRow(), 102);
    EXPECT_EQ(Figure().MaxRow(), 102);
    EXPECT_EQ(Figure().TextRC(102, 3), "K101");
}

TEST_F(ErrorFigureBookTest, TheListingShowsDirectionsAndDistancesToTheFirstEmptyRow) {
    coreSetDefault("Terrain", "DMSSeparator", ":");
    LoadFigure(WriteBook("list.dat", kFigureBook));
    Figure().TextRC(7, 1, "*");
    Figure().TextRC(7, 2, "BELOW");
    uiClearAnswers();
    uiQueueAnswer(IDOK);  // the print manager
    surveyListErrorFigure();
    const std::vector<std::string> expected = {
        "  Error Figure Field Book",
        "  =======================",
        "",
        "  Station to Fix : P",
        "",
        "  P                A                   0:00:00",
        "  P                B                  47:12:30",
        "  C                P                 301:05:42",
        "   P                C                             412.345",
        "",
        "  Listing stopped at the blank row 6; the rows below it are not part of the book",
        "",
    };
    EXPECT_EQ(ReportLines(), expected);
}

TEST_F(ErrorFigureBookTest, WithoutABookTheCommandsSaySo) {
    surveySaveErrorFigure();
    surveyListErrorFigure();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"No fieldbook loaded", "No fieldbook loaded"}));
}

// Closed while a figure waits for its pick, the figure ends as cancelled;
// closed without one, nothing of a figure is touched.
TEST_F(ErrorFigureBookTest, ClosingTheBookEndsAWaitingFigureAsCancelled) {
    for (const bool active : {true, false}) {
        SCOPED_TRACE(active);
        surveyNewErrorFigure();
        errorFigureState().active = active;
        uiClearAnswers();
        Figure().SendMessage(WM_CLOSE);
        EXPECT_EQ(surveyErrorFigureBook().Window(), nullptr);
        EXPECT_EQ(errorFigureState().done, active);
        EXPECT_EQ(errorFigureState().cancelled, active);
        EXPECT_TRUE(Messages().empty());
    }
}

}  // namespace
