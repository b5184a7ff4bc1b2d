/*
 * Loads small files in the instruments' layouts into the tacheometry book and checks the sheet,
 * the saved file, the listing and the messages. Answers are queued before the call that opens the
 * dialogs and are used up in order, so the queue has to follow the sequence of questions. The
 * record of dialogs shown is emptied by uiClearAnswers together with the queue, which is why it
 * runs before a step whose messages are checked. One table of sample files with their expected
 * rows feeds several tests, and some of them pick an entry by its position.
 */
#include <cerrno>
#include <cmath>
#include <string>
#include <vector>

#include "core/atomic_file.h"
#include "core/defaults.h"
#include "survey/entry/survey_settings_books.h"
#include "survey/fieldbooks/tache_readers.h"
#include "tache_book_fixture.h"
#include "tache_lines.h"

namespace {

// A sheet row as the load puts it: angles DDD.MMSS.
struct SheetRow {
    const char* code;
    const char* name;
    // 45.3000 here means 45 degrees 30 minutes, so a source in decimal degrees that says 45.5 must
    // arrive as 45.3.
    double horizontal;
    double vertical;
    double distance;
    // The instrument height on a "{" row, the target height on the others.
    double height;
};

// A sample download with the button that selects its type, the format the book must then report
// and the rows it must give. The rows hold only what reaches the sheet, so notes, headers and end
// marks in the text have no entry.
struct InstrumentFile {
    const char* what;
    // The control to check in the file type dialog; 0 leaves the own format's button, which is
    // checked when the dialog opens.
    int button;
    int format;
    std::string text;
    std::vector<SheetRow> rows;
};

// Fails a write at its sync step as a full disk would and lets the other steps pass. A test takes
// the hook out right after the save, so that later writes are not hit.
int TacheFailSync(AtomicFileStep step) {
    return step == AtomicFileStep::Sync ? ENOSPC : 0;
}

// Kind and caption must both match, so a message box is not taken for a file dialog. The search
// covers the records since the last uiClearAnswers.
bool TacheAsked(const std::string& kind, const std::string& caption) {
    for (const ModalRecord& record : uiModalRecords())
        if (record.kind == kind && record.caption == caption)
            return true;
    return false;
}

// The set-up packs name, height in millimetres and one more character before the bracket: STN1,
// 1550, x gives 1.55 m. RO1 has neither distance nor height and so becomes the orientation. P2
// stands after "{}" and must not reach the sheet.
std::string LoggerFile() {
    return "{STN11550x[\n" + tacheLoggerObservation("RO1", "0000000" "0000" "0453000" "0900000") + "\n" +
           tacheLoggerObservation("P1", "0100000" "1500" "1234556" "0840001") + "\n{}\n" +
           tacheLoggerObservation("P2", "0100000" "1500" "1234556" "0840001") + "\n";
}

// Word 41 or 72 carries the name, 87 the height, 21 and 22 the angles, 31 the distance. Angles
// have five decimals and lengths are in millimetres: +12345560 is 123.4556 and +00100000 is
// 100.000 m. A 71 of 1 after the set-up marks an orientation. The last line's first word has two
// information characters in place of four, so the whole line gives no data.
std::string WildFile() {
    return tacheWildWord("41", "+0000STN1") + tacheWildWord("87", "+00001550") + "\n" +
           tacheWildWord("71", "+00000001") + tacheWildWord("72", "+00000RO1") + tacheWildWord("21", "+04530000") +
           "\n" + tacheWildWord("71", "+00000003") + tacheWildWord("72", "+0000P101") +
           tacheWildWord("21", "+12345560") + tacheWildWord("22", "+08400010") + tacheWildWord("31", "+00100000") +
           tacheWildWord("87", "+00001500") + "\n" + "72..+P9         " + tacheWildWord("71", "+00000003") + "\n";
}

std::string SdrFile() {
    return tacheSdrRecord("00", {"SDR33 V04-04.02"}) + "\n" + tacheSdrRecord("02", {"STN1", "", "", "", "1.550"}) +
           "\n" + tacheSdrRecord("03", {"1.700"}) + "\n" + tacheSdrRecord("07", {"STN1", "RO1", "90.0", "45.5"}) +
           "\n" + tacheSdrRecord("08", {"C1", "1000.5", "2000.25", "12.125", "FENCE"}) + "\n" +
           tacheSdrRecord("09", {"STN1", "P1", "100.000", "84.25", "123.5", "KERB"}) + "\n";
}

// Apart from the letter case of a name, the point's number and the height the SDR file carries
// over, the entries describe the same small survey, which makes the layouts comparable. Tests use
// entry 0 as the own format and entry 5 as Geodos, so a new entry belongs at the end.
const std::vector<InstrumentFile>& InstrumentFiles() {
    static const std::vector<InstrumentFile> files = {
        {"own", 0, kTacheOwn,
         "{,STN1,0.0000,0.0000,0.000,1.550\n%,RO1,45.3000,0.0000,0.000,0.000\n"
         "e,P1,123.4556,84.0001,100.000,1.500\nx,NOTE,1,2,3,4\n",
         {{"{", "STN1", 0, 0, 0, 1.55}, {"%", "RO1", 45.3, 0, 0, 0}, {"e", "P1", 123.4556, 84.0001, 100, 1.5}}},
        {"Logger", 1353, kTacheLogger, LoggerFile(),
         {{"{", "STN1", 0, 0, 0, 1.55}, {"%", "RO1", 45.3, 90, 0, 0}, {"e", "P1", 123.4556, 84.0001, 100, 1.5}}},
        {"Booker (Kelvar)", 1354, kTacheBookerKelvar,
         "STN1;x;2;;;;1.550\nRO1;;4;45.3000\nP7;CDxyz;5;123.4556;84.0001;100.000;1.500\nNOTE;x;3\n",
         {{"{", "STN1", 0, 0, 0, 1.55}, {"%", "RO1", 45.3, 0, 0, 0}, {"e", "P7", 123.4556, 84.0001, 100, 1.5}}},
        {"Booker (Osmend)", 1355, kTacheBookerOsmend,
         "STN1\t\t{\t\t\t\t1.550\nRO1\t\t%\t45.3000\n\tP1\tc\t123.4556\t84.0001\t100.000\t1.500\nNOTE\t\tN\n",
         {{"{", "STN1", 0, 0, 0, 1.55}, {"%", "RO1", 45.3, 0, 0, 0}, {"e", "P1", 123.4556, 84.0001, 100, 1.5}}},
        {"Wild", 1356, kTacheWild, WildFile(),
         {{"{", "STN1", 0, 0, 0, 1.55}, {"%", "RO1", 45.3, 0, 0, 0}, {"e", "P101", 123.4556, 84.0001, 100, 1.5}}},
        {"Geodos", 1357, kTacheGeodos,
         "0\tMDTA header\n1\tId=Stn1\t1.550\n2\tId=Bobj7\t\t45.5\n3\tId=P1\t123.5\t84.25\t100.000\t1.500\n",
         {{"{", "Stn1", 0, 0, 0, 1.55}, {"%", "Bobj7", 45.3, 0, 0, 0}, {"e", "P1", 123.3, 84.15, 100, 1.5}}},
        {"Sokkia SDR", 1358, kTacheSdr, SdrFile(),
         {{"{", "STN1", 0, 0, 0, 1.55}, {"%", "RO1", 45.3, 90, 0, 1.7}, {"e", "P1", 123.3, 84.15, 100, 1.7}}},
    };
    return files;
}

TEST_F(TacheBookTest, EachInstrumentsFileLoadsItsSetupOrientationAndObservation) {
    for (const InstrumentFile& file : InstrumentFiles()) {
        SCOPED_TRACE(file.what);
        uiClearAnswers();
        LoadTache(file.button, WriteBook("instrument.txt", file.text));
        ASSERT_NE(surveyTacheBook().Window(), nullptr);
        EXPECT_TRUE(surveyTacheBook().Loaded());
        // Filling the cells must not count as an edit, or closing a freshly loaded book would ask
        // to save it.
        EXPECT_EQ(TacheSheet().Modified(), 0);
        EXPECT_EQ(surveyTacheFileFormat(), file.format);
        EXPECT_TRUE(Messages().empty());
        // An exact count also catches a skipped line that leaves an empty or extra row behind.
        EXPECT_EQ(TacheSheet().LastFilledRow(), static_cast<int>(file.rows.size()));
        for (std::size_t i = 0; i < file.rows.size(); ++i) {
            const SheetRow& row = file.rows[i];
            // Sheet rows count from 1, the expected rows from 0.
            const int r = static_cast<int>(i) + 1;
            SCOPED_TRACE(row.name);
            EXPECT_EQ(TacheSheet().TextRC(r, 1), row.code);
            EXPECT_EQ(TacheSheet().TextRC(r, 2), row.name);
            EXPECT_NEAR(TacheSheet().NumberRC(r, 3), row.horizontal, 1e-9);
            EXPECT_NEAR(TacheSheet().NumberRC(r, 4), row.vertical, 1e-9);
            EXPECT_NEAR(TacheSheet().NumberRC(r, 5), row.distance, 1e-9);
            EXPECT_NEAR(TacheSheet().NumberRC(r, 6), row.height, 1e-9);
        }
    }
}

// Saved, a book from an instrument file is converted under a new name even
// though it has one, and reads back as the same rows; the next Save writes
// to that name without asking.
TEST_F(TacheBookTest, AnInstrumentBookSavedInTheOwnFormatReadsBackTheSameRows) {
    for (const InstrumentFile& file : InstrumentFiles()) {
        if (file.format == kTacheOwn)
            continue;
        SCOPED_TRACE(file.what);
        uiClearAnswers();
        LoadTache(file.button, WriteBook("download.txt", file.text));
        const std::vector<TacheObservation> loaded = TacheRows();
        ASSERT_EQ(loaded.size(), file.rows.size());
        uiClearAnswers();
        // The answers for one save, in the order asked: yes to the conversion, then the path.
        // Numbering the path by format keeps each pass from reading a file that an earlier one
        // wrote.
        uiQueueAnswer(IDYES);
        const std::string converted = "converted" + std::to_string(file.format) + ".dat";
        uiQueueAnswer(IDOK, BookPath(converted));
        surveySaveTache();
        EXPECT_EQ(Messages(), std::vector<std::string>{"This Tache file will be converted to\nQuorvale format. OK to continue"});
        EXPECT_TRUE(TacheAsked("FileDialog", "Save Tache As..."));
        EXPECT_EQ(surveyTacheFileFormat(), kTacheOwn);
        // The conversion goes to the new file; the download itself stays byte for byte as it was.
        EXPECT_EQ(ReadBook("download.txt"), file.text);

        uiClearAnswers();
        // Marked as changed, so that Save has a reason to write. The format is now the own one and
        // the name is set, so no dialog may appear.
        TacheSheet().Modified(1);
        surveySaveTache();
        EXPECT_TRUE(uiModalRecords().empty());

        uiClearAnswers();
        LoadTache(0, BookPath(converted));
        const std::vector<TacheObservation> reloaded = TacheRows();
        ASSERT_EQ(reloaded.size(), loaded.size());
        for (std::size_t i = 0; i < loaded.size(); ++i) {
            SCOPED_TRACE(loaded[i].name);
            EXPECT_EQ(reloaded[i].code, loaded[i].code);
            EXPECT_STREQ(reloaded[i].name, loaded[i].name);
            // Angles pass through DDD.MMSS text and back to radians, which costs a few last
            // digits; distances and heights are printed to three decimals and return as the same
            // doubles.
            EXPECT_NEAR(reloaded[i].horizontal, loaded[i].horizontal, 1e-12);
            EXPECT_NEAR(reloaded[i].vertical, loaded[i].vertical, 1e-12);
            EXPECT_DOUBLE_EQ(reloaded[i].distance, loaded[i].distance);
            EXPECT_DOUBLE_EQ(reloaded[i].height, loaded[i].height);
        }
    }
}

TEST_F(TacheBookTest, TheSavedBookIsTheOwnFormatsLines) {
    LoadTache(1356, WriteBook("wild.gsi", WildFile()));
    uiQueueAnswer(IDYES);
    // The path is given without an extension and the file is then read as wild.dat, so the save
    // has to add ".dat".
    uiQueueAnswer(IDOK, BookPath("wild"));
    surveySaveTache();
    EXPECT_EQ(ReadBook("wild.dat"),
              "{,STN1,0.0000,0.0000,0.000,1.550\n"
              "%,RO1,45.3000,0.0000,0.000,0.000\n"
              "e,P101,123.4556,84.0001,100.000,1.500\n");
}

// Declined, nothing is written and the book stays one to convert.
TEST_F(TacheBookTest, DecliningTheConversionLeavesTheBookUnsaved) {
    LoadTache(1357, WriteBook("survey.geo", InstrumentFiles()[5].text));
    TacheSheet().Modified(1);
    // The second round shows that a refusal is not remembered as a conversion: if the format had
    // changed to the own one, this Save would no longer ask.
    for (int attempt = 0; attempt < 2; ++attempt) {
        uiClearAnswers();
        uiQueueAnswer(IDNO);
        surveySaveTache();
        EXPECT_EQ(Messages().size(), 1u);
        EXPECT_FALSE(TacheAsked("FileDialog", "Save Tache As..."));
        EXPECT_EQ(surveyTacheFileFormat(), kTacheGeodos);
        EXPECT_EQ(TacheSheet().Modified(), 1);
    }
    EXPECT_EQ(ReadBook("survey.geo"), InstrumentFiles()[5].text);
}

TEST_F(TacheBookTest, AFailedWriteKeepsTheOldFileAndTheModifiedFlag) {
    const std::string text = InstrumentFiles()[0].text;
    LoadTache(0, WriteBook("keep.dat", text));
    // Setting a cell's text raises the modified flag by itself, which the next line makes sure of
    // before the flag is used to judge the save.
    TacheSheet().TextRC(3, 2, "CHANGED");
    ASSERT_EQ(TacheSheet().Modified(), 1);
    uiClearAnswers();
    SetAtomicFileFault(TacheFailSync);
    surveySaveTache();
    SetAtomicFileFault(nullptr);
    EXPECT_EQ(ReadBook("keep.dat"), text);
    EXPECT_EQ(TacheSheet().Modified(), 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Error saving spreadsheet data"});
    // The same from a converted instrument book: it is still one to convert.
    TacheSheet().Modified(0);
    uiClearAnswers();
    LoadTache(1357, WriteBook("survey.geo", InstrumentFiles()[5].text));
    WriteBook("old.dat", "old\n");
    TacheSheet().Modified(1);
    uiQueueAnswer(IDYES);
    // An existing file is the target here, so the failed save must leave its old content whole.
    // The format may change only after a write that succeeded, or the next Save would skip the
    // conversion question.
    uiQueueAnswer(IDOK, BookPath("old.dat"));
    SetAtomicFileFault(TacheFailSync);
    surveySaveTache();
    SetAtomicFileFault(nullptr);
    EXPECT_EQ(ReadBook("old.dat"), "old\n");
    EXPECT_EQ(TacheSheet().Modified(), 1);
    EXPECT_EQ(surveyTacheFileFormat(), kTacheGeodos);
}

// Logger lines that would be read outside themselves are skipped and
// counted when the load ends; a line "{}" ends the data.
TEST_F(TacheBookTest, DamagedLoggerLinesAreSkippedAndCounted) {
    const std::string observation = tacheLoggerObservation("P1", "0100000" "1500" "1234556" "0840001");
    LoadTache(1353, WriteBook("logger.odb", "{STN1 no bracket\n{STN11550x[\nP2short\n" + observation + "\n{AB[\n{}\n" +
                                               "{STN21550x[\n"));
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "3 lines too short for their records, or without their marks, were skipped; the first "
                              "on line 1"});
    const std::vector<TacheObservation> rows = TacheRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_STREQ(rows[0].name, "STN1");
    EXPECT_STREQ(rows[1].name, "P1");
    EXPECT_EQ(TacheSheet().Modified(), 0);
}

// The book's own file is read as the other books read theirs: an angle
// beyond a whole turn, or a value that is no number, is 0 and said once,
// so the book saves and loads again to the same lines.
TEST_F(TacheBookTest, OwnLinesWithAnglesBeyondATurnReadAsZeroAndAreSaid) {
    // Four values are refused but one message is given: 3400 and -360.0001 lie beyond a turn, nan
    // is no number and 1e999 overflows. The good values on the same lines are kept.
    LoadTache(0, WriteBook("turns.dat", "e,P1,3400,84.0001,nan,1.5\n%,RO1,360,-360.0001,1e999,2\n"));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Fieldbook values that are not numbers or angles beyond 360 "
                                                   "degrees were read as 0, the first on line 1"});
    const std::vector<TacheObservation> rows = TacheRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].horizontal, 0.0);
    EXPECT_NEAR(rows[0].vertical, (84.0 + 1.0 / 3600.0) * M_PI / 180.0, 1e-12);
    EXPECT_EQ(rows[0].distance, 0.0);
    EXPECT_NEAR(rows[1].horizontal, 2.0 * M_PI, 1e-12);  // a whole turn is still a reading
    EXPECT_EQ(rows[1].vertical, 0.0);
    EXPECT_EQ(rows[1].distance, 0.0);
    EXPECT_EQ(rows[1].height, 2.0);
    uiClearAnswers();
    // Setting the name directly sends the save to a new file without a dialog. The zeros put in
    // for the refused values are now ordinary numbers, so the reload has nothing to report and a
    // second save gives the same text.
    surveyTacheBook().Kind().fileName() = BookPath("turns_saved.dat");
    surveySaveTache();
    const std::string saved = ReadBook("turns_saved.dat");
    LoadTache(0, BookPath("turns_saved.dat"));
    EXPECT_TRUE(Messages().empty());
    surveyTacheBook().Kind().fileName() = BookPath("turns_again.dat");
    surveySaveTache();
    EXPECT_EQ(ReadBook("turns_again.dat"), saved);
}

// Only the records take rows: the Wild line that gives no data does not.
TEST_F(TacheBookTest, MoreRecordsThanRowsGrowTheSheetARecordAtATime) {
    // The book opens with two rows. The third record finds it full and adds one row, so the sheet
    // ends at 3 rather than at a larger block, and the setting follows the sheet.
    coreSetDefault("Terrain", "MaxTacheObs", "2");
    LoadTache(1356, WriteBook("grow.gsi", WildFile()));
    EXPECT_EQ(TacheSheet().LastFilledRow(), 3);
    EXPECT_EQ(TacheSheet().MaxRow(), 3);
    EXPECT_EQ(tacheBookSettings().maxRows, 3);
}

TEST_F(TacheBookTest, CancelInEitherDialogLeavesTheEmptiedBookOpen) {
    LoadTache(0, WriteBook("first.dat", InstrumentFiles()[0].text));
    for (int cancelled = 0; cancelled < 2; ++cancelled) {
        uiClearAnswers();
        // The first pass checks a button but cancels, so the format stays the own one. The second
        // accepts the type and cancels the path, and the new format then stays although no file
        // was read.
        uiQueueAnswer(cancelled == 0 ? IDCANCEL : IDOK, "check 1356");
        if (cancelled == 1)
            uiQueueAnswer(IDCANCEL);
        surveyLoadTache();
        EXPECT_EQ(TacheAsked("FileDialog", "Select Tache fieldbook..."), cancelled == 1);
        EXPECT_TRUE(surveyTacheBook().Loaded());
        EXPECT_EQ(TacheSheet().LastFilledRow(), 0);
        EXPECT_EQ(surveyTacheFileFormat(), cancelled == 1 ? kTacheWild : kTacheOwn);
    }
}

// Whichever button ends the options dialog, the download is read.
TEST_F(TacheBookTest, AnSdrLoadAsksItsOptionsAndGoesOnAfterCancel) {
    // The answers are queued by hand because LoadTache ends the options dialog with OK. Here it is
    // cancelled with both boxes checked: the three rows still load, but the checks are dropped and
    // the names stay point names.
    uiQueueAnswer(IDOK, "check 1358");
    uiQueueAnswer(IDOK, WriteBook("job.sdr", SdrFile()));
    uiQueueAnswer(IDCANCEL, "check 1432; check 1433");
    surveyLoadTache();
    EXPECT_TRUE(TacheAsked("Dialog", "Sokkia Import Options"));
    EXPECT_EQ(TacheRows().size(), 3u);
    EXPECT_EQ(surveySokkiaOptions().descriptionAsName, 0);
    uiClearAnswers();
    uiQueueAnswer(IDOK, "check 1358");
    uiQueueAnswer(IDOK, BookPath("job.sdr"));
    uiQueueAnswer(IDOK, "check 1432; check 1433");
    surveyLoadTache();
    const std::vector<TacheObservation> rows = TacheRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_STREQ(rows[2].name, "KERB");
    // In file order in a north-east drawing, else turned round.
    const std::string listed = Cad().gsIsNorthEast() != 0
                                   ? "  FENCE                 1000.500     2000.250      12.125    12.125"
                                   : "  FENCE                 2000.250     1000.500      12.125    12.125";
    // The coordinate record goes to the report and not to the sheet, which still has three rows.
    const std::vector<std::string> report = ReportLines();
    EXPECT_NE(std::find(report.begin(), report.end(), listed), report.end());
}

// Rows of other codes are saved and listed, and dropped by the next load.
TEST_F(TacheBookTest, TheListingAndTheFileKeepRowsOfOtherCodes) {
    // The file's own x line is dropped by this load, so rows 4 and 5 are free for the rows typed
    // below.
    LoadTache(0, WriteBook("list.dat", InstrumentFiles()[0].text));
    TacheSheet().TextRC(4, 1, "x");
    TacheSheet().TextRC(4, 2, "NOTE");
    TacheSheet().NumberRC(4, 3, 359.5959);
    // Typed beyond whole seconds, a reading that rounds up to a full turn.
    TacheSheet().TextRC(5, 1, "e");
    TacheSheet().TextRC(5, 2, "TURN");
    // 359 degrees 59 minutes 59.9 seconds rounds to a full turn. The listing shows that as 0 00
    // 00, while the file keeps 360.0000, which loads again as a valid reading.
    TacheSheet().NumberRC(5, 3, 359.59599);
    TacheSheet().NumberRC(5, 4, 90.0);
    surveyListTache();
    std::vector<std::string> lines = ReportLines();
    // Whatever the report holds ahead of the title is cut off. Without a title everything goes and
    // the comparison fails.
    lines.erase(lines.begin(), std::find(lines.begin(), lines.end(), "  Field Book Listing"));
    const std::vector<std::string> expected = {
        "  Field Book Listing",
        "  ==================",
        "",
        "  Set up at          STN1",
        "  Instrument Height  1.550",
        "",
        "  % RO1                45 30 00    0 00 00      0.000      0.000",
        "  e P1                123 45 56   84 00 01    100.000      1.500",
        "  x NOTE              359 59 59    0 00 00      0.000      0.000",
        "  e TURN                0 00 00   90 00 00      0.000      0.000",
        "",
    };
    EXPECT_EQ(lines, expected);
    uiClearAnswers();
    surveySaveTache();
    EXPECT_EQ(ReadBook("list.dat"),
              "{,STN1,0.0000,0.0000,0.000,1.550\n%,RO1,45.3000,0.0000,0.000,0.000\n"
              "e,P1,123.4556,84.0001,100.000,1.500\nx,NOTE,359.5959,0.0000,0.000,0.000\n"
              "e,TURN,360.0000,90.0000,0.000,0.000\n");
    LoadTache(0, BookPath("list.dat"));
    // Five lines were saved; the x line is left out on loading.
    EXPECT_EQ(TacheRows().size(), 4u);
}

TEST_F(TacheBookTest, ClosingAModifiedBookOffersTheConversion) {
    LoadTache(1357, WriteBook("close.geo", InstrumentFiles()[5].text));
    TacheSheet().Modified(1);
    uiClearAnswers();
    // Three answers in the order asked: yes to saving, yes to converting, then the path. Closing
    // asks only because the flag was raised after the load.
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDOK, BookPath("closed.dat"));
    TacheSheet().DestroyWindow();
    EXPECT_EQ(surveyTacheBook().Window(), nullptr);
    EXPECT_FALSE(surveyTacheBook().Loaded());
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Data has been modified!\nSave",
                                                    "This Tache file will be converted to\nQuorvale format. OK to continue"}));
    // The start of the file is enough to show own format lines, with the station's name in its
    // original letter case.
    EXPECT_EQ(ReadBook("closed.dat").substr(0, 7), "{,Stn1,");
}

// A direction less than a degree below zero keeps its sign in the listing.
TEST_F(TacheBookTest, TheListingKeepsTheSignOfAnAngleUnderADegreeBelowZero) {
    // Minus 30 minutes has 0 whole degrees, and an integer 0 carries no sign, so the sign has to
    // be printed apart from the degrees. P1's vertical angle of -10.3000 is the ordinary case
    // beside it.
    LoadTache(0, WriteBook("negative.dat", "{,STN1,0,0,0,1.5\ne,P1,-0.3000,-10.3000,10.000,1.500\n"));
    surveyListTache();
    const std::vector<std::string> lines = ReportLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "  e P1                 -0 30 00  -10 30 00     10.000      1.500"),
              lines.end());
}

}  // namespace
