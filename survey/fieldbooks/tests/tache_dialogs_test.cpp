/*
 * Runs the file type dialog and the Sokkia options dialog with scripted button checks and compares
 * the settings they leave behind. Both tests go through a table in which each entry starts from
 * the state the previous one left, so the order of entries matters.
 */
#include <string>

#include "survey/fieldbooks/tache_detail_dlg.h"
#include "survey/fieldbooks/tache_readers.h"
#include "tache_book_fixture.h"

namespace {

TEST_F(TacheBookTest, TheFileTypeDialogSetsTheBooksFormatOnOkOnly) {
    // The cancelled entry expects the SDR format because the entry before it chose that one. In
    // the last entry two buttons are checked in turn and the later one, the own format's 1352,
    // wins.
    const struct {
        int result;
        const char* script;
        int format;
    } cases[] = {
        {IDOK, "check 1356", kTacheWild},
        // The book's own button is checked afresh each time.
        {IDOK, "", kTacheOwn},
        {IDOK, "check 1353", kTacheLogger},
        {IDOK, "check 1354", kTacheBookerKelvar},
        {IDOK, "check 1355", kTacheBookerOsmend},
        {IDOK, "check 1357", kTacheGeodos},
        {IDOK, "check 1358", kTacheSdr},
        {IDCANCEL, "check 1353", kTacheSdr},
        {IDOK, "check 1353; check 1352", kTacheOwn},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        uiClearAnswers();
        uiQueueAnswer(c.result, c.script);
        EXPECT_EQ(surveyTacheDetailDialog(), c.result == IDOK ? 1 : 0);
        EXPECT_EQ(surveyTacheFileFormat(), c.format);
        ASSERT_FALSE(uiModalRecords().empty());
        EXPECT_EQ(uiModalRecords().back().caption, "Tache File");
    }
}

// Kept while the library runs: the boxes open as the last OK left them.
TEST_F(TacheBookTest, TheSokkiaOptionsAreKeptAcrossRunsAndCancelKeepsThem) {
    // A step with an empty script changes nothing, so its expected values show how the boxes
    // opened. The first step relies on the fixture putting the options back to their defaults
    // after each test.
    const struct {
        int result;
        const char* script;
        int descriptionAsName;
        int listCoordinates;
    } steps[] = {
        {IDOK, "", 0, 0},
        {IDOK, "check 1432; check 1433", 1, 1},
        {IDOK, "", 1, 1},
        {IDCANCEL, "uncheck 1432", 1, 1},
        {IDOK, "uncheck 1433", 1, 0},
        {IDOK, "", 1, 0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.script);
        uiClearAnswers();
        uiQueueAnswer(step.result, step.script);
        EXPECT_EQ(surveySokkiaOptionsDialog(), step.result == IDOK ? 1 : 0);
        EXPECT_EQ(surveySokkiaOptions().descriptionAsName, step.descriptionAsName);
        EXPECT_EQ(surveySokkiaOptions().listCoordinates, step.listCoordinates);
        ASSERT_FALSE(uiModalRecords().empty());
        EXPECT_EQ(uiModalRecords().back().caption, "Sokkia Import Options");
    }
}

}  // namespace
