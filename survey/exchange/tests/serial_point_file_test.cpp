// The serial-file import on files made here: blocks begun by their keywords
// within a line's first seven characters, serial points joined in turn by
// feature lines with those nearer than the least spacing left out, random
// blocks standing alone, surfaces, the crossing check and stops.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ascii_import_fixture.h"
#include "database/points/point_lines.h"
#include "platform/ui/modal_answers.h"
#include "survey/exchange/import_frame.h"
#include "survey/exchange/serial_point_file.h"

namespace {

// Each test writes a small comma-separated file, imports it and compares the stored points and the
// lines between them. The radius of 1 set here is the least spacing between serial points unless a
// test changes it.
class SerialPointFile : public AsciiImportTest {
protected:
    void SetUp() override {
        AsciiImportTest::SetUp();
        Options(kImportSerial, ',');
        importCommandSettings().radius = 1;
    }
    bool Import(const std::string& text) {
        return AddSerialFile(surveyExchangeLayout(), WriteFile("serial.csv", text).c_str(), 10);
    }
    // A point of a line along y from (100, -50).
    static std::string Point(const char* name, double along, int surface = 1) {
        std::ostringstream line;
        // 17 significant digits carry a double through text unchanged. With the stream's default
        // of 6, an offset such as 4.25 - 1e-13 would be rounded to 4.25 and the tolerance test
        // would prove nothing.
        line.precision(17);
        line << name << "," << 100 + along << ",-50,0," << surface << "\n";
        return line.str();
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& [name, rec] : StoredPoints())
            names.push_back(name);
        return names;
    }
};

TEST_F(SerialPointFile, PointsHalfTheRadiusApartKeepEveryOtherJoinedToTheLastKept) {
    ASSERT_TRUE(Import("SERIAL\n" + Point("P1", 0) + Point("P2", 0.5) + Point("P3", 1) + Point("P4", 1.5) +
                       Point("P5", 2) + Point("P6", 2.5)));
    // P2 is 0.5 from P1 and dropped; P3 is 1 from P1, exactly the radius, and kept. The same
    // repeats for P4 and P5, and P6 is 0.5 from P5. A dropped point is not stored at all.
    EXPECT_EQ(Names(), (std::vector<std::string>{"P1", "P3", "P5"}));
    const std::map<std::string, std::set<Line>> expected{{"P1", {{"P3", true}}}, {"P3", {{"P5", true}}}};
    EXPECT_EQ(OwnLines(), expected);
    EXPECT_TRUE(LinesCrossReferenced());
}

TEST_F(SerialPointFile, TheSpacingIsMeasuredFromTheLastPointKept) {
    importCommandSettings().radius = 2;
    // 1.5 from P1 is too near; 2.25 from P1 is kept though 0.75 from P2.
    ASSERT_TRUE(Import("serial\n" + Point("P1", 0) + Point("P2", 1.5) + Point("P3", 2.25) +
                       Point("P4", 4.25 - 1e-13)));
    EXPECT_EQ(Names(), (std::vector<std::string>{"P1", "P3", "P4"}));
}

TEST_F(SerialPointFile, BlocksAreToldByKeywordsWhollyWithinTheFirstSevenCharacters) {
    // In "xSERIAL" and " Random" the keyword ends at the seventh character and counts, in any case
    // of letters. In "  SERIAL" it ends at the eighth and does not.
    ASSERT_TRUE(Import(Point("A1", 0) + Point("A2", 5) +  // the file starts random
                       "xSERIAL block\n" + Point("S1", 10) + Point("S2", 15) +
                       // not within seven characters: read as a record of zeros
                       "  SERIAL\n" + Point("S3", 20) + " Random\n" + Point("R1", 25) + Point("R2", 30) +
                       "Serial\n" + Point("T1", 35) + Point("T2", 40, 2) + Point("T3", 45, 2)));
    // Ten named points are stored. The line "  SERIAL" adds none, since its record of zeros is not
    // kept.
    EXPECT_EQ(Names().size(), 10u);
    const std::map<std::string, std::set<Line>> expected{
        {"S1", {{"S2", true}}},
        {"S2", {{"S3", true}}},
        // T1 and T2 lie on different surfaces: both added, not joined.
        {"T2", {{"T3", true}}},
    };
    EXPECT_EQ(OwnLines(), expected);
    EXPECT_TRUE(LinesCrossReferenced());
}

TEST_F(SerialPointFile, LineReferencesOfTheLayoutMakeNoLines) {
    // The sixth field would be a line reference in an ordinary import, such as A to the third
    // point. Here it is ignored and just the chain A, B, C is made.
    ASSERT_TRUE(Import("SERIAL\nA,100,-50,0,1,3\nB,102,-50,0,1,1\nC,104,-50,0,1,2\n"));
    const std::map<std::string, std::set<Line>> expected{{"A", {{"B", true}}}, {"B", {{"C", true}}}};
    EXPECT_EQ(OwnLines(), expected);
    EXPECT_TRUE(LinesCrossReferenced());
}

TEST_F(SerialPointFile, WithTheCrossingCheckALineCrossingAnotherIsNotMade) {
    // The existing line runs along y = 110 from x = -55 to -45, so the step from C1 at 105 to C2
    // at 115 would cross it at x = -50.
    const unsigned a = AddPoint("EA", 110, -55, 0);
    const unsigned b = AddPoint("EB", 110, -45, 0);
    ASSERT_EQ(dbfAddLine(a, b, 0, 0), 1);
    Options().checkCrossing = true;
    ASSERT_TRUE(Import("SERIAL\n" + Point("C1", 5) + Point("C2", 15) + Point("C3", 25)));
    // The refused line does not end the chain: C2 is still the last point kept, and C3 is joined
    // to it.
    const std::map<std::string, std::set<Line>> expected{{"C2", {{"C3", true}}}, {"EA", {{"EB", false}}}};
    EXPECT_EQ(OwnLines(), expected);
}

TEST_F(SerialPointFile, EscapeAnsweredYesKeepsWhatWasAdded) {
    Cad().SetAbortFlag(true);
    uiQueueAnswer(IDYES);
    // P0 is stored before the pending Escape is noticed. Yes then stops the reading, and the
    // import still returns true because a stop by the user is not a failure.
    EXPECT_TRUE(Import(Point("P0", -5) + "SERIAL\n" + Point("P1", 0) + Point("P2", 1)));
    EXPECT_EQ(Names(), std::vector<std::string>{"P0"});
}

TEST_F(SerialPointFile, EscapeAnsweredNoGoesOn) {
    Cad().SetAbortFlag(true);
    uiQueueAnswer(IDNO);
    EXPECT_TRUE(Import(Point("P0", -5) + "SERIAL\n" + Point("P1", 0) + Point("P2", 1)));
    // After No the rest is read as usual: P1 and P2 are joined at exactly the least spacing, and
    // P0 stays alone because it came before the serial block.
    EXPECT_EQ(OwnLines(), (std::map<std::string, std::set<Line>>{{"P1", {{"P2", true}}}}));
}

TEST_F(SerialPointFile, ARefusedPointEndsTheReadingWithItsMessage) {
    OpenProjectedDatabase();
    // The surface map is read again because a different database has just been opened.
    importCommandSettings().surfaceMap = surveyReadSurfaceMap();
    ASSERT_TRUE(
        Import("SERIAL\nP1,0,19950000,0,1\nP2,5,19950000,0,1\nFAR,0,20100000,0,1\nP3,10,19950000,0,1\n"));
    // P3 would be acceptable by itself, but it comes after the refused point and is not read. The
    // points before it stay.
    EXPECT_EQ(Names(), (std::vector<std::string>{"P1", "P2"}));
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), kImportAddError);
    // A file that cannot be opened returns false, whereas a refused point part of the way through
    // still returned true.
    EXPECT_FALSE(AddSerialFile(surveyExchangeLayout(), (m_folder / "missing.csv").c_str(), 1));
}

}  // namespace
