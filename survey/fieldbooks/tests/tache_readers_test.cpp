/*
 * Feeds single lines to the line readers and checks the record, the result and the state they
 * leave. A reader returns 1 for a record, 0 for a line it skips and -1 at the end of the data.
 * What one line means for later ones, such as a set-up or a target height, travels in the
 * TacheReading, so a file's lines have to pass through the same one in order. Most cases are table
 * rows run by ExpectReads; the last tests try cut-off lines and extreme numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "survey/fieldbooks/tache_readers.h"
#include "tache_lines.h"

namespace {

// One second of arc in radians, the unit in which records hold their angles.
constexpr double kReaderSecond = M_PI / 180.0 / 3600.0;

// Sums whole seconds before scaling, so only one rounding step follows: 123 45 56 is 445556
// seconds, about 2.16012 radians.
double Dms(int degrees, int minutes, int seconds) {
    return (degrees * 3600 + minutes * 60 + seconds) * kReaderSecond;
}

// One line with the set-up state before and after it. The record's fields are compared only when
// the result is 1; for other results they are fillers.
struct ReadCase {
    const char* what;
    int format;
    int setUpBefore;
    std::string line;
    int result;
    char code;
    const char* name;
    double horizontal;
    double vertical;
    double distance;
    double height;
    int setUpAfter;
};

// Each case gets a new reading and record, so cases do not depend on their order. The tolerance of
// 1e-9 radians is about 0.0002 seconds of arc.
void ExpectReads(const ReadCase& c) {
    SCOPED_TRACE(c.what);
    TacheReading reading;
    reading.format = c.format;
    reading.setUp = c.setUpBefore;
    TacheObservation record;
    EXPECT_EQ(surveyTacheReader(c.format)(c.line, record, reading), c.result);
    EXPECT_EQ(reading.setUp, c.setUpAfter);
    // A line that is merely skipped must not be reported as damaged, or normal notes would be
    // counted in the load's message.
    EXPECT_FALSE(reading.damaged);
    if (c.result != 1)
        return;
    EXPECT_EQ(record.code, c.code);
    EXPECT_STREQ(record.name, c.name);
    EXPECT_NEAR(record.horizontal, c.horizontal, 1e-9);
    EXPECT_NEAR(record.vertical, c.vertical, 1e-9);
    EXPECT_NEAR(record.distance, c.distance, 1e-9);
    EXPECT_NEAR(record.height, c.height, 1e-9);
}

// Numbers missing at the end of a line are 0, and a name is cut to its first 16 characters. The
// own format does not use the set-up state: even a "{" line leaves it at 0.
TEST(TacheReaders, TheOwnLinesGiveTheirFieldsAndSkipOtherLetters) {
    const ReadCase cases[] = {
        {"observation", kTacheOwn, 0, "t,P1,123.4556,84.0001,100.000,1.500", 1, 't', "P1", Dms(123, 45, 56),
         Dms(84, 0, 1), 100.0, 1.5, 0},
        {"missing numbers", kTacheOwn, 0, "{,STN1", 1, '{', "STN1", 0, 0, 0, 0, 0},
        {"long name", kTacheOwn, 0, "p,ABCDEFGHIJKLMNOPQRS,1", 1, 'p', "ABCDEFGHIJKLMNOP", Dms(1, 0, 0), 0, 0, 0, 0},
        {"other letter", kTacheOwn, 0, "u,P1,1,2,3,4", 0, 0, "", 0, 0, 0, 0, 0},
        {"letter alone", kTacheOwn, 0, "e", 0, 0, "", 0, 0, 0, 0, 0},
    };
    for (const ReadCase& c : cases)
        ExpectReads(c);
}

// With the leading 0, the sample's digits pair up as 00 10 00 00 15 00 12 34 55 60 84 00 01, which
// gives 0100000 mm, 1500 mm, 123.4556 and 84.0001. The kind is worked out from the content: zero
// distance and height make an orientation, a t in the name makes a stadia shot. "{}" ends the data
// even with more text behind it.
TEST(TacheReaders, LoggerLinesUnpackTheirDigits) {
    const std::string observation = tacheLoggerObservation("P1", "0100000" "1500" "1234556" "0840001");
    const ReadCase cases[] = {
        {"set-up", kTacheLogger, 0, "{STN11550x[", 1, '{', "STN1", 0, 0, 0, 1.55, 1},
        {"set-up with an empty name", kTacheLogger, 0, "{1550x[", 1, '{', "", 0, 0, 0, 1.55, 1},
        {"slope observation", kTacheLogger, 1, observation, 1, 'e', "P1", Dms(123, 45, 56), Dms(84, 0, 1), 100.0, 1.5,
         1},
        {"stadia: a t in the name", kTacheLogger, 1,
         tacheLoggerObservation("st5", "0100000" "1500" "1234556" "0840001"), 1, 't', "st5", Dms(123, 45, 56),
         Dms(84, 0, 1), 100.0, 1.5, 1},
        {"orientation: no distance, no height", kTacheLogger, 1,
         tacheLoggerObservation("RO1", "0000000" "0000" "0453000" "0900000"), 1, '%', "RO1", Dms(45, 30, 0),
         Dms(90, 0, 0), 0, 0, 1},
        {"observation before a set-up", kTacheLogger, 0, observation, 0, 0, "", 0, 0, 0, 0, 0},
        {"one character", kTacheLogger, 1, "x", 0, 0, "", 0, 0, 0, 0, 1},
        {"end of data", kTacheLogger, 1, "{}{STN11550x[", -1, 0, "", 0, 0, 0, 0, 1},
    };
    for (const ReadCase& c : cases)
        ExpectReads(c);
}

// Lines that would have the reader take a name of negative length or the
// packed digits from before the line are skipped and said to be damaged.
TEST(TacheReaders, LoggerLinesTooShortForTheirMarksAreDamaged) {
    // A set-up needs five characters between its brace and bracket, four for the height and one
    // more. "{ABCD[" has four, which would make the name -1 long. Thirteen characters are all
    // packed digits with no name before them, and the character 16 in the last line lies below 28,
    // the code for 00.
    const std::vector<std::string> lines = {"{STN1 without bracket", "{AB[C", "{ABCD[EFGHIJ", "1234567890123",
                                            std::string("P") + '\x10' + "234567890123"};
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        TacheReading reading;
        reading.format = kTacheLogger;
        // With a set-up in force, an observation line is not skipped merely for lacking one. The
        // check after the call shows that a damaged line does not cancel the earlier set-up.
        reading.setUp = 1;
        TacheObservation record;
        EXPECT_EQ(surveyTacheParseLogger(line, record, reading), 0);
        EXPECT_TRUE(reading.damaged);
        EXPECT_EQ(reading.setUp, 1);
    }
}

// Codes 2, 4 and 5 become "{", "?" and "e". Set-ups and orientations keep their first two fields
// in place; an observation swaps them, because the Osmend layout has the point's name in the
// second field.
TEST(TacheReaders, KelvarLinesAreTurnedIntoOsmendLines) {
    EXPECT_EQ(surveyTacheConvertBooker("STN1;x;2;;;;1.550"), "STN1\tx\t{\t\t\t\t1.550");
    EXPECT_EQ(surveyTacheConvertBooker("RO1;;4;45.3000"), "RO1\t\t?\t45.3000");
    // The first two fields turned round, the second without its first two characters.
    EXPECT_EQ(surveyTacheConvertBooker("P7;CDxyz;5;123.4556;84.0001;100.000;1.500"),
              "xyz\tP7\te\t123.4556\t84.0001\t100.000\t1.500");
    // With the code in the second field there is nothing to swap. A second field of one character
    // loses all of it and leaves an empty first field, and a line without a known code becomes an
    // empty string.
    EXPECT_EQ(surveyTacheConvertBooker("P7;5;1"), "P7\te\t1");
    EXPECT_EQ(surveyTacheConvertBooker("P7;C;5;1"), "\tP7\te\t1");
    EXPECT_EQ(surveyTacheConvertBooker("P7;3;1"), "");
}

// A set-up switches the state on, an orientation needs it and leaves it on, and an observation
// switches it off. Orientations keep only the horizontal angle: the 90, 10 and 1 on the Osmend
// line are dropped. A line without a record type leaves the state alone.
TEST(TacheReaders, BookerLinesGoByTheirRecordType) {
    const ReadCase cases[] = {
        {"Osmend set-up", kTacheBookerOsmend, 0, "STN1\t\t{\t\t\t\t1.550", 1, '{', "STN1", 0, 0, 0, 1.55, 1},
        {"Osmend set-up X", kTacheBookerOsmend, 0, "STN1\t\tX\t\t\t\t1.550", 1, '{', "STN1", 0, 0, 0, 1.55, 1},
        {"Osmend orientation", kTacheBookerOsmend, 1, "RO1\t\tO\t45.3000\t90\t10\t1", 1, '%', "RO1", Dms(45, 30, 0),
         0, 0, 0, 1},
        {"orientation without a set-up", kTacheBookerOsmend, 0, "RO1\t\t?\t45.3000", 0, 0, "", 0, 0, 0, 0, 0},
        {"Osmend observation T", kTacheBookerOsmend, 1, "\tP1\tT\t123.4556\t84.0001\t100.000\t1.500", 1, 'e', "P1",
         Dms(123, 45, 56), Dms(84, 0, 1), 100.0, 1.5, 0},
        {"Osmend stadia", kTacheBookerOsmend, 0, "\tP1\tt\t123.4556\t84.0001\t100.000\t1.500", 1, 't', "P1",
         Dms(123, 45, 56), Dms(84, 0, 1), 100.0, 1.5, 0},
        {"no type", kTacheBookerOsmend, 1, "P1\tP2", 0, 0, "", 0, 0, 0, 0, 1},
        {"Kelvar set-up", kTacheBookerKelvar, 0, "STN1;x;2;;;;1.550", 1, '{', "STN1", 0, 0, 0, 1.55, 1},
        {"Kelvar orientation", kTacheBookerKelvar, 1, "RO1;;4;45.3000", 1, '%', "RO1", Dms(45, 30, 0), 0, 0, 0, 1},
        {"Kelvar observation", kTacheBookerKelvar, 1, "P7;CDxyz;5;123.4556;84.0001;100.000;1.500", 1, 'e', "P7",
         Dms(123, 45, 56), Dms(84, 0, 1), 100.0, 1.5, 0},
        {"Kelvar without a code", kTacheBookerKelvar, 1, "P7;x;3;1", 0, 0, "", 0, 0, 0, 0, 1},
        // A reading of 2, 4 or 5 after the code is no second code.
        {"Kelvar observation of 4 m", kTacheBookerKelvar, 1, "P7;CDxyz;5;123.4556;84.0001;4;1.500", 1, 'e', "P7",
         Dms(123, 45, 56), Dms(84, 0, 1), 4.0, 1.5, 0},
        {"Kelvar observation at 2 degrees", kTacheBookerKelvar, 1, "P8;CDxyz;5;2;90;100.000;1.500", 1, 'e', "P8",
         Dms(2, 0, 0), Dms(90, 0, 0), 100.0, 1.5, 0},
        {"Kelvar orientation before a 2", kTacheBookerKelvar, 1, "RO1;;4;45.3000;2;0", 1, '%', "RO1", Dms(45, 30, 0), 0,
         0, 0, 1},
    };
    for (const ReadCase& c : cases)
        ExpectReads(c);
}

TEST(TacheReaders, TheBookerOrientationIsNamedByTheFieldTheSettingGives) {
    TacheReading reading;
    reading.format = kTacheBookerOsmend;
    reading.setUp = 1;
    // In the other cases the name comes from the first field, RO1; with 2 it comes from the
    // second.
    reading.bookerOrientField = 2;
    TacheObservation record;
    ASSERT_EQ(surveyTacheParseBooker("RO1\tB9\t?\t45.3000", record, reading), 1);
    EXPECT_STREQ(record.name, "B9");
}

// An orientation drops its vertical angle and distance, so the 90 degrees and 12 m in the sample
// come out as 0. Words 87 and 42 both serve as the height. Lines that are neither set-up nor
// orientation end the set-up state, even those that give no record. A short word later in a line
// stops the reading there: P101 keeps its name, but the distance behind the short word is lost.
TEST(TacheReaders, WildWordsGiveSetupsOrientationsAndObservations) {
    const std::string setup = tacheWildWord("41", "+0000STN1") + tacheWildWord("87", "+00001550");
    const std::string orientation =
        tacheWildWord("71", "+00000001") + tacheWildWord("72", "+00000RO1") + tacheWildWord("21", "+04530000") +
        tacheWildWord("22", "+09000000") + tacheWildWord("31", "+00012000");
    const std::string observation = tacheWildWord("71", "+00000003") + tacheWildWord("72", "+0000P101") +
                                    tacheWildWord("21", "+12345560") + tacheWildWord("22", "+08400010") +
                                    tacheWildWord("31", "+00100000") + tacheWildWord("42", "+00001500");
    const ReadCase cases[] = {
        {"set-up", kTacheWild, 0, setup, 1, '{', "STN1", 0, 0, 0, 1.55, 1},
        {"71 value 1 after a set-up: orientation", kTacheWild, 1, orientation, 1, '%', "RO1", Dms(45, 30, 0), 0, 0,
         0, 1},
        {"orientation without a set-up", kTacheWild, 0, orientation, 0, 0, "", 0, 0, 0, 0, 0},
        {"observation", kTacheWild, 1, observation, 1, 'e', "P101", Dms(123, 45, 56), Dms(84, 0, 1), 100.0, 1.5, 0},
        {"a short first word: no data", kTacheWild, 1, "41..+STN1       " + observation, 0, 0, "", 0, 0, 0, 0, 0},
        {"the data end at a short word", kTacheWild, 1,
         tacheWildWord("71", "+00000003") + tacheWildWord("72", "+0000P101") + "21..+1234       " +
             tacheWildWord("31", "+00100000"),
         1, 'e', "P101", 0, 0, 0, 0, 0},
        {"one character", kTacheWild, 1, "4", 0, 0, "", 0, 0, 0, 0, 0},
    };
    for (const ReadCase& c : cases)
        ExpectReads(c);
    // The zeros that fill a name up to the word's width are taken off, and a word that ends at its
    // sign gives an empty name.
    EXPECT_EQ(surveyTacheWildName("72....+000000A1"), "A1");
    EXPECT_EQ(surveyTacheWildName("72....+"), "");
}

// The name is the text after the equals sign. An orientation takes its horizontal angle from the
// column where an observation has its vertical one, so the same kind of line reads differently
// without a set-up: 10.25 is then horizontal and 45.5 vertical. The sign is looked for within the
// first 40 characters of the key; in the last case it is the 41st.
TEST(TacheReaders, GeodosValuesNameStationsOrientationsAndPoints) {
    const ReadCase cases[] = {
        {"set-up", kTacheGeodos, 0, "1\tId=Stn1\t1.550", 1, '{', "Stn1", 0, 0, 0, 1.55, 1},
        {"orientation", kTacheGeodos, 1, "2\tId=Bobj7\t\t45.5", 1, '%', "Bobj7", Dms(45, 30, 0), 0, 0, 0, 1},
        {"orientation without a set-up is an observation", kTacheGeodos, 0, "2\tId=Bobj7\t10.25\t45.5\t20\t1.2", 1,
         'e', "Bobj7", Dms(10, 15, 0), Dms(45, 30, 0), 20.0, 1.2, 0},
        {"observation", kTacheGeodos, 1, "3\tId=P1\t123.5\t84.25\t100.000\t1.500", 1, 'e', "P1", Dms(123, 30, 0),
         Dms(84, 15, 0), 100.0, 1.5, 0},
        {"MDTA", kTacheGeodos, 1, "3\tId=P1\tMDTA", 0, 0, "", 0, 0, 0, 0, 1},
        {"no equals sign", kTacheGeodos, 1, "3\tP1\t1\t2", 0, 0, "", 0, 0, 0, 0, 1},
        {"the sign past the key's 40 characters", kTacheGeodos, 1,
         "3\t" + std::string(40, 'k') + "=P1\t1\t2", 0, 0, "", 0, 0, 0, 0, 1},
    };
    for (const ReadCase& c : cases)
        ExpectReads(c);
}

// One reading serves all the calls, because the 03 record gives no row and leaves its 1.7 there
// for the records that follow. The record is cleared between calls so that a field left unset
// cannot pass with an old value.
TEST(TacheReaders, SdrRecordsTakeTheTargetHeightAndTheirColumns) {
    TacheReading reading;
    reading.format = kTacheSdr;
    TacheObservation record;
    EXPECT_EQ(surveyTacheSdrRecordType("09x"), 9);
    EXPECT_EQ(surveyTacheSdrRecordType("9"), -1);
    ASSERT_EQ(surveyTacheParseSdr(tacheSdrRecord("02", {"STN1", "", "", "", "1.550"}), record, reading), 1);
    EXPECT_EQ(record.code, '{');
    EXPECT_STREQ(record.name, "STN1");
    EXPECT_DOUBLE_EQ(record.height, 1.55);
    record = {};
    EXPECT_EQ(surveyTacheParseSdr(tacheSdrRecord("03", {"1.700"}), record, reading), 0);
    EXPECT_DOUBLE_EQ(reading.targetHeight, 1.7);
    record = {};
    ASSERT_EQ(surveyTacheParseSdr(tacheSdrRecord("07", {"STN1", "RO1", "90.0", "45.5"}), record, reading), 1);
    EXPECT_EQ(record.code, '%');
    EXPECT_STREQ(record.name, "RO1");
    EXPECT_NEAR(record.vertical, Dms(90, 0, 0), 1e-9);
    EXPECT_NEAR(record.horizontal, Dms(45, 30, 0), 1e-9);
    EXPECT_DOUBLE_EQ(record.height, 1.7);
    // Distance 0: an orientation; the target height still applies.
    for (const char* distance : {"0.000", "100.000"}) {
        record = {};
        const std::string line = tacheSdrRecord("09", {"STN1", "P1", distance, "84.25", "123.5", "KERB"});
        ASSERT_EQ(surveyTacheParseSdr(line, record, reading), 1);
        EXPECT_EQ(record.code, std::strcmp(distance, "0.000") == 0 ? '%' : 'e');
        EXPECT_STREQ(record.name, "P1");
        EXPECT_NEAR(record.vertical, Dms(84, 15, 0), 1e-9);
        EXPECT_NEAR(record.horizontal, Dms(123, 30, 0), 1e-9);
        EXPECT_DOUBLE_EQ(record.height, 1.7);
    }
    // The sixth field now replaces the point's name, so P1 becomes KERB.
    reading.descriptionAsName = true;
    record = {};
    ASSERT_EQ(surveyTacheParseSdr(tacheSdrRecord("09", {"STN1", "P1", "100", "84.25", "123.5", "KERB"}), record,
                                  reading),
              1);
    EXPECT_STREQ(record.name, "KERB");
    EXPECT_EQ(surveyTacheParseSdr(tacheSdrRecord("13", {"NOTE"}), record, reading), 0);
}

// The result stays 0 in every case, since a coordinate record never becomes an observation; the
// text is left in the reading for the caller to print. Without a north-east drawing the first two
// coordinates change places, and the height is printed twice.
TEST(TacheReaders, SdrCoordinatesAreListedOnlyWhenAsked) {
    const std::string line = tacheSdrRecord("08", {"C1", "1000.5", "2000.25", "12.125", "FENCE"});
    TacheReading reading;
    reading.format = kTacheSdr;
    TacheObservation record;
    EXPECT_EQ(surveyTacheParseSdr(line, record, reading), 0);
    EXPECT_EQ(reading.listed, "");
    reading.listCoordinates = true;
    EXPECT_EQ(surveyTacheParseSdr(line, record, reading), 0);
    EXPECT_EQ(reading.listed, "  C1                    1000.500     2000.250      12.125    12.125");
    reading.northEast = false;
    reading.descriptionAsName = true;
    EXPECT_EQ(surveyTacheParseSdr(line, record, reading), 0);
    EXPECT_EQ(reading.listed, "  FENCE                 2000.250     1000.500      12.125    12.125");
}

// Each reader on every start of every line, held where nothing follows it:
// nothing is read past the line's end, names keep to 16 characters and
// values are finite.
TEST(TacheReaders, EveryStartOfALineReadsInsideIt) {
    // Each line goes to every reader, so a reader also meets text made for another instrument, as
    // when the wrong file type is chosen. Overlong names, nan and values near or past the largest
    // double are mixed in.
    const std::vector<std::string> lines = {
        "t,P1,123.4556,84.0001,100.000,1e999,nan",
        "{STN11550x[",
        tacheLoggerObservation("P123456789012345678", "0100000" "1500" "1234556" "0840001"),
        "P7;CDxyz;5;123.4556;84.0001;100.000;1.500;2;4",
        tacheWildWord("41", "+0000STN1") + tacheWildWord("21", "+99999999"),
        "1\tId=Stn1ABCDEFGHIJKLMNOPQRSTU\t1.550",
        tacheSdrRecord("09", {"STN1", "P1", "1e308", "84.25", "123.5", "KERB"}),
    };
    for (int format = 0; format < kTacheFormatCount; ++format)
        for (const std::string& line : lines)
            for (std::size_t size = 0; size <= line.size(); ++size) {
                // The copy is exactly as long as the start being tried, so a read past it leaves
                // the allocation instead of finding the rest of the line. Size 0 covers the empty
                // line.
                const std::vector<char> held(line.begin(), line.begin() + static_cast<long>(size));
                // Some readers skip orientations or observations without a set-up, so both states
                // are needed to reach their parsing code. Results are not compared, only the
                // limits on the record.
                for (int setUp = 0; setUp <= 1; ++setUp) {
                    TacheReading reading;
                    reading.format = format;
                    reading.setUp = setUp;
                    reading.listCoordinates = true;
                    TacheObservation record;
                    surveyTacheReader(format)(std::string_view(held.data(), held.size()), record, reading);
                    EXPECT_LE(std::strlen(record.name), 16u);
                    EXPECT_TRUE(std::isfinite(record.horizontal) && std::isfinite(record.vertical) &&
                                std::isfinite(record.distance) && std::isfinite(record.height));
                }
            }
}

// An angle whose radians pass the largest double is no angle: it reads as
// 0 like any other value that is no number, in degrees and DDD.MMSS alike.
TEST(TacheReaders, AnglesTooLargeForRadiansReadAsZero) {
    // 1e308 is itself a finite double, so testing the parsed number alone would let it through;
    // multiplied by pi it passes the largest double, about 1.8e308. The record is still given with
    // its distance of 100. The SDR height is 0 because no target height came before it.
    const ReadCase cases[] = {
        {"own", kTacheOwn, 0, "e,P1,1e308,-1e308,100.000,1.500", 1, 'e', "P1", 0, 0, 100.0, 1.5, 0},
        {"Osmend", kTacheBookerOsmend, 1, "A\tP1\te\t1e308\t-1e308\t100.000\t1.500", 1, 'e', "P1", 0, 0, 100.0, 1.5,
         0},
        {"Geodos", kTacheGeodos, 1, "3\tId=P1\t-1e308\t1e308\t100.000\t1.500", 1, 'e', "P1", 0, 0, 100.0, 1.5, 0},
        {"SDR", kTacheSdr, 0, tacheSdrRecord("09", {"STN1", "P1", "100.000", "1e308", "-1e308"}), 1, 'e', "P1", 0, 0,
         100.0, 0, 0},
    };
    for (const ReadCase& c : cases)
        ExpectReads(c);
}

}  // namespace
