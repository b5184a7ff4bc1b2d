/*
 * Stores rows in a road's design file, opens the road again and compares what CHorAlignment reads
 * into its array with what was written. Some tests build lines from rows and pass them through
 * StoreAndReopen; the others read a design text given to WriteDesign, or vary the row limit.
 * ReadAlignment and ReadElements return a row count and fill the same array, Rows(), so an element
 * lies in fields named for a curve. The array's length comes from the MaxHorCurve setting, which
 * has to be set before the alignment is made.
 */
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/ini_list.h"
#include "core/survey_functions.h"
#include "database/road/road_state.h"
#include "horizontal/design_rows.h"
#include "hor_alignment_fixture.h"
#include "shell/design_section.h"

namespace {

// Takes y before x, the order a stored line has them in; the row's number is not set here, as
// roadPILine is given it as an index.
HorPIRow StoragePI(const char* name, double radius, double trIn, double trOut, double y, double x, double offset) {
    HorPIRow row{};
    std::strcpy(row.name, name);
    row.radius = radius;
    row.trIn = trIn;
    row.trOut = trOut;
    row.y = y;
    row.x = x;
    row.offset = offset;
    return row;
}

}  // namespace

// Adds the trip to disk and back to the alignment fixture, so a test can compare rows with what a
// newly made alignment reads.
class HorStorageTest : public HorAlignmentTest {
protected:
    // The lines stored in the current road's design file, and the alignment
    // made again on the file as read back.
    CHorAlignment* StoreAndReopen(const char* section, const std::vector<std::string>& lines) {
        // This pointer is good only until the road change below, which drops the alignment;
        // callers must use the one returned.
        CHorAlignment* alignment = roadHorizontalAlignment(0);
        roadWriteDesignSection(*alignment->DesignFile(), section, lines);
        // The save has to come before the road is left, as the new alignment sees just what is in
        // the file.
        EXPECT_TRUE(alignment->DesignFile()->Save());
        dbfRoadChangeOrExit();
        dbfResetDesFile();
        return roadHorizontalAlignment(0);
    }
};

TEST_F(HorStorageTest, PIRowsWrittenAreReadBackFieldByField) {
    // The design file starts without an alignment section, so the rows read later are the ones
    // stored by this test.
    WriteDesign(1, "[Vazuv]\nHorStartIndex=0\n");
    // No value has more decimals than its field is stored with, three for lengths and six for
    // coordinates, so the exact comparisons below can hold after the trip through text.
    const std::vector<HorPIRow> rows{
        StoragePI("Start", 1250.5, 0, 0, -3000.125, 45000.5, 0),
        StoragePI("", 300, 40.25, 60.75, -2900.000001, 45100.123456, -1.5),
        StoragePI("A,very,long,name,of,a,PI", -450, 0, 35, -2700.25, 45300.75, 2.25),
        StoragePI("End", 0, 0, 0, -2500, 45500, 0),
    };
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < rows.size(); ++i)
        lines.push_back(roadPILine(rows[i], static_cast<int>(i)));
    // The unnamed row takes PI and its index as its name. The index also stands as the seventh
    // field, before the offset.
    EXPECT_EQ(lines[1], "PI1,300.000,40.250,60.750,-2900.000001,45100.123456,1,-1.500");

    CHorAlignment* alignment = StoreAndReopen(kAlignmentSection, lines);
    ASSERT_NE(alignment, nullptr);
    EXPECT_EQ(alignment->ReadAlignment(), 4);
    // Commas would split the line into wrong fields, so they are stored as spaces; the name is
    // then cut to 16 bytes, which ends it after "name".
    const char* names[] = {"Start", "PI1", "A very long name", "End"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const HorCurveRec& entry = alignment->Rows()[i];
        EXPECT_STREQ(entry.name, names[i]) << i;
        EXPECT_EQ(entry.number, static_cast<short>(i));
        EXPECT_DOUBLE_EQ(entry.radius, rows[i].radius) << i;
        EXPECT_DOUBLE_EQ(entry.trIn, rows[i].trIn) << i;
        EXPECT_DOUBLE_EQ(entry.trOut, rows[i].trOut) << i;
        EXPECT_DOUBLE_EQ(entry.y, rows[i].y) << i;
        EXPECT_DOUBLE_EQ(entry.x, rows[i].x) << i;
        EXPECT_DOUBLE_EQ(entry.offset, rows[i].offset) << i;
    }
    // The rest of the array is as made.
    EXPECT_EQ(alignment->Rows()[4].name[0], '\0');
}

TEST_F(HorStorageTest, ElementRowsKeepTheirBearingsToTheSecond) {
    WriteDesign(1, "[Vazuv]\nHorStartIndex=0\n");
    std::vector<HorElementRow> rows(3);
    // Bearings hold degrees before the point, then two digits of minutes and two of seconds:
    // 123.4556 is 123 degrees 45 minutes 56 seconds, and 0.0001 is a single second.
    rows[0] = {0, 's', 100, -3000, 45000, 0, 123.4556};
    rows[1] = {1, 'c', 180.25, -2933.5, 44955.75, -350, 123.4556};
    rows[2] = {0, 's', 400, -2800, 44900, 0, 0.0001};
    std::vector<std::string> lines;
    for (const HorElementRow& row : rows)
        lines.push_back(roadElementLine(row));
    // The centre lies the radius to the right of the bearing: a left-hand
    // curve's to the left.
    const double bearing = coreDmsRadAcc(123.4556, 4);
    const HorElementRow centreOf = rows[1];
    char centre[100];
    // With the signed radius r the centre is y + r cos and x - r sin of the bearing; r = -350
    // gives the signs seen here. The leading comma makes the match begin at the start of a field.
    std::snprintf(centre, sizeof centre, ",%.10lf,%.6lf", centreOf.y - 350 * std::cos(bearing),
                  centreOf.x + 350 * std::sin(bearing));
    EXPECT_NE(lines[1].find(centre), std::string::npos) << lines[1];

    CHorAlignment* alignment = StoreAndReopen(kElementSection, lines);
    EXPECT_EQ(alignment->ReadElements(), 3);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const HorCurveRec& entry = alignment->Rows()[i];
        // An element's type comes back as the first letter of the name, and its chainage in trIn.
        EXPECT_EQ(entry.name[0], rows[i].type) << i;
        EXPECT_DOUBLE_EQ(entry.trIn, rows[i].chainage) << i;
        EXPECT_DOUBLE_EQ(entry.radius, rows[i].radius) << i;
        EXPECT_DOUBLE_EQ(entry.y, rows[i].y) << i;
        EXPECT_DOUBLE_EQ(entry.x, rows[i].x) << i;
        EXPECT_EQ(entry.number, rows[i].number) << i;
        // The array holds the bearing in radians, so it is turned back into degrees, minutes and
        // seconds, with a small tolerance for the two conversions.
        EXPECT_NEAR(coreRadDms(entry.forwardBearing, 0), rows[i].bearing, 1e-9) << i;
    }
    // Works the radians out by hand, as an error made alike in both conversions would cancel out
    // in the loop above.
    EXPECT_NEAR(alignment->Rows()[0].forwardBearing, (123 + 45 / 60.0 + 56 / 3600.0) * M_PI / 180, 1e-12);
}

TEST_F(HorStorageTest, AMissingSectionCountsOnePointAndLeavesTheArray) {
    WriteDesign(1, "[Vazuv]\nHorStartIndex=0\n");
    CHorAlignment* alignment = roadHorizontalAlignment(0);
    // Marks the first row, so a read that cleared or filled the array before finding no section
    // would show.
    std::strcpy(alignment->Rows()[0].name, "kept");
    alignment->Rows()[0].radius = 42;
    // A count of 1 therefore does not prove that a row was read.
    EXPECT_EQ(alignment->ReadAlignment(), 1);
    EXPECT_EQ(alignment->ReadElements(), 1);
    EXPECT_STREQ(alignment->Rows()[0].name, "kept");
    EXPECT_EQ(alignment->Rows()[0].radius, 42);
}

TEST_F(HorStorageTest, ALineOfBlanksInAStoredSectionHidesNoPI) {
    // The line of five blanks takes no place in the array: E, the fourth line of the section, is
    // found at index 2.
    WriteDesign(1, "[HorizontalAlignment]\nS,0.000,0,0,10,20,0,0\n     \nP,100,0,0,30,40,1,0\nE,0,0,0,50,60,2,0\n");
    CHorAlignment* alignment = roadHorizontalAlignment(0);
    EXPECT_EQ(alignment->ReadAlignment(), 3);
    EXPECT_STREQ(alignment->Rows()[2].name, "E");
    EXPECT_EQ(alignment->Rows()[2].x, 60);
}

TEST_F(HorStorageTest, APINameOpeningWithABracketStartsNoSectionAndHidesNoPI) {
    WriteDesign(1, "[Vazuv]\nHorStartIndex=0\n");
    const std::vector<HorPIRow> rows{StoragePI("[Bridge]", 0, 0, 0, 10, 20, 0),
                                     StoragePI("  [x", 200, 0, 0, 30, 40, 0), StoragePI("End", 0, 0, 0, 50, 60, 0)};
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < rows.size(); ++i)
        lines.push_back(roadPILine(rows[i], static_cast<int>(i)));
    CHorAlignment* alignment = StoreAndReopen(kAlignmentSection, lines);
    ASSERT_NE(alignment, nullptr);
    EXPECT_EQ(alignment->ReadAlignment(), 3);
    // Only the opening bracket is changed; the closing one stays, and the blanks before "[x" are
    // dropped.
    const char* names[] = {"(Bridge]", "(x", "End"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_STREQ(alignment->Rows()[i].name, names[i]) << i;
        EXPECT_DOUBLE_EQ(alignment->Rows()[i].x, rows[i].x) << i;
    }
    int first = 0, last = 0;
    EXPECT_EQ(alignment->DesignFile()->GetSectionLimits("Bridge]", &first, &last), 0);
}

TEST_F(HorStorageTest, TheRowLimitFollowsMaxHorCurveWithinItsRange) {
    struct Case {
        const char* setting;  // null: unset
        int rows;
    };
    // Unset gives 200 rows, 50 is raised to 100, 20000 is lowered to 16384 and 1000 is taken as it
    // is. The unset case must come first, since nothing clears the setting between passes.
    for (const Case c : {Case{nullptr, 200}, Case{"50", 100}, Case{"20000", 16384}, Case{"1000", 1000}}) {
        if (c.setting)
            coreSetDefault("Vazuv", "MaxHorCurve", c.setting);
        CHorAlignment* alignment = roadHorizontalAlignment(1);
        ASSERT_NE(alignment, nullptr);
        EXPECT_EQ(alignment->RowCount(), c.rows) << (c.setting ? c.setting : "unset");
        ASSERT_NE(alignment->Sheet(), nullptr);
        EXPECT_EQ(alignment->Sheet()->MaxRow(), c.rows);
        // Ends this alignment and its sheet, so the next pass makes both anew with its own
        // setting.
        dbfRoadChangeOrExit();
        PumpMessages();
    }
}

TEST_F(HorStorageTest, ASectionLongerThanTheLimitLoadsTheLimitWithOneMessage) {
    std::string text = "[HorizontalAlignment]\n";
    // Makes P0 to P104, five more than the limit: P99 is the last to find a place.
    for (int i = 0; i < 105; ++i)
        text += "P" + std::to_string(i) + ",0,0,0," + std::to_string(i) + ",1,0,0\n";
    WriteDesign(1, text);
    coreSetDefault("Vazuv", "MaxHorCurve", "100");
    CHorAlignment* alignment = roadHorizontalAlignment(0);
    // Clears the records just before the read, so the one message counted below comes from it and
    // not from opening the road.
    uiClearAnswers();
    EXPECT_EQ(alignment->ReadAlignment(), 100);
    EXPECT_STREQ(alignment->Rows()[99].name, "P99");
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "Spreadsheet limit exceeded\nUpdate setting for maximum rows in INI file");
}
