/*
 * Saves the PI sheet and the element sheet to the design file and checks the rows written, mostly
 * by letting the alignment go, opening it again and reading the file back. With a sheet open, its
 * cells are what is saved; without one, the PI array is written instead, while the element section
 * is left alone. Further tests cover blank rows, sections longer than the row limit and a write
 * that the disk refuses.
 */
#include <cmath>
#include <csignal>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "core/defaults.h"
#include "core/ini_list.h"
#include "core/string_functions.h"
#include "core/survey_functions.h"
#include "database/road/chainage_names.h"
#include "horizontal/design_rows.h"
#include "hor_alignment_fixture.h"
#include "spread/spread_frame.h"

class AlignmentWritersTest : public HorAlignmentTest {
protected:
    void TearDown() override {
        dbfLoadChgEquations();  // the next design file has none
        HorAlignmentTest::TearDown();
    }
    // The alignment let go and made again on the design file as saved.
    CHorAlignment* Reopened() {
        // The alignment goes before the design file is reset, so that what is opened next comes
        // from the saved file and not from rows still in memory. Callers go on with the pointer
        // returned here, not with the one they held before.
        dbfKillCurrentClass();
        dbfResetDesFile();
        coreSetDefault("Vazuv", "Horizontal", "0");
        return roadHorizontalAlignment(0);
    }
};

TEST_F(AlignmentWritersTest, ThePISheetIsSavedAndReadBackFieldByField) {
    WriteDesign(1, "[Vazuv]\nHorStartIndex=0\n[HorizontalAlignment]\nOld,0,0,0,1,2,0,0\n");
    CHorAlignment* alignment = roadHorizontalAlignment(1);
    CSpreadFrame* sheet = alignment->Sheet();
    ASSERT_NE(sheet, nullptr);
    struct Row {
        const char* name;
        double radius, trIn, trOut, y, x, offset;
    } rows[] = {
        {"", 0, 0, 0, -3000.5, 45000.25, 0},       {"A,B", 350, 40, 60, -2900.125, 45100.5, 2},
        {"C", -420.5, 0, 35.25, -2750, 45210, -1.5}, {"D", 500, 0, 0, -2600, 45400, 0},
        {"", 0, 0, 0, -2500.75, 45600.5, 0},
    };
    for (int r = 1; r <= 5; ++r) {
        const Row& row = rows[r - 1];
        sheet->TextRC(r, 1, row.name);
        // Columns 2 to 7 in the sheet's order. The PI number has no column: the save writes the
        // sheet row less one, so row 2 is stored with number 1.
        const double values[] = {row.radius, row.trIn, row.trOut, row.y, row.x, row.offset};
        for (int column = 2; column <= 7; ++column)
            sheet->NumberRC(r, column, values[column - 2]);
    }
    sheet->Modified(1);
    uiClearAnswers();
    alignment->SaveAlignmentSheet();
    EXPECT_EQ(sheet->Modified(), 0);
    EXPECT_TRUE(uiModalRecords().empty());
    // The comma in "A,B" would split the name into two fields of the row, so it is stored as a
    // space. Lengths and the offset get three decimals, coordinates six.
    EXPECT_NE(Contents(RoadFile(1, "des")).find("\nA B,350.000,40.000,60.000,-2900.125000,45100.500000,1,2.000\n"),
              std::string::npos);

    CHorAlignment* read = Reopened();
    ASSERT_EQ(read->ReadAlignment(), 5);
    // The two rows without a name come back named after their number, counted from 0: PI0 for the
    // first and PI4 for the fifth.
    const char* names[] = {"PI0", "A B", "C", "D", "PI4"};
    for (int i = 0; i < 5; ++i) {
        const HorCurveRec& entry = read->Rows()[i];
        EXPECT_STREQ(entry.name, names[i]) << i;
        EXPECT_EQ(entry.number, i);
        // Exact comparison works because the values entered have at most three decimals, which the
        // file's rounding leaves intact.
        EXPECT_DOUBLE_EQ(entry.radius, rows[i].radius) << i;
        EXPECT_DOUBLE_EQ(entry.trIn, rows[i].trIn) << i;
        EXPECT_DOUBLE_EQ(entry.trOut, rows[i].trOut) << i;
        EXPECT_DOUBLE_EQ(entry.y, rows[i].y) << i;
        EXPECT_DOUBLE_EQ(entry.x, rows[i].x) << i;
        EXPECT_DOUBLE_EQ(entry.offset, rows[i].offset) << i;
    }
}

TEST_F(AlignmentWritersTest, WithoutASheetThePIArrayIsSavedAfterTheMessage) {
    WriteDesign(1, "[Vazuv]\nHorStartIndex=0\n");
    CHorAlignment* alignment = roadHorizontalAlignment(0);
    for (int i = 0; i < 3; ++i) {
        HorCurveRec& entry = alignment->Rows()[i];
        std::strcpy(entry.name, i == 1 ? "Bend" : "");
        entry.radius = i == 1 ? 250 : 0;
        entry.y = 100.0 * i;
        entry.x = 50.0 * i * i;
        entry.number = static_cast<short>(i);
    }
    // ReadAlignment has not been called here, so the count of filled rows is set by hand; it
    // covers the three PIs entered above.
    horState().rowsRead = 3;
    uiClearAnswers();
    alignment->SaveAlignmentSheet();
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "Could not Save Horizontal Alignment");
    // The message does not mean that nothing was written: the array's rows are in the file, with
    // PI0 and PI2 filled in for the empty names.
    EXPECT_EQ(SectionRows(Reopened()->DesignFile(), kAlignmentSection),
              (std::vector<std::string>{"PI0,0.000,0.000,0.000,0.000000,0.000000,0,0.000",
                                        "Bend,250.000,0.000,0.000,100.000000,50.000000,1,0.000",
                                        "PI2,0.000,0.000,0.000,200.000000,200.000000,2,0.000"}));
}

// The PI array saved after its offsets were moved into its coordinates: read
// back and computed again, every PI stands where it stood, not moved twice.
TEST_F(AlignmentWritersTest, WithoutASheetOffsetsAlreadyAppliedAreNotSavedAgain) {
    WriteDesign(1, "[Vazuv]\nHorStartIndex=0\n[HorizontalAlignment]\nS,0,0,0,0,0,0,-1.5\n"
                   "P,50,0,0,0,100,1,2\nE,0,0,0,100,100,2,0\n");
    CHorAlignment* alignment = roadHorizontalAlignment(0);
    horState().rowsRead = alignment->ReadAlignment();
    // Compute moves S and P by their offsets of -1.5 and 2, so from here on the array holds
    // coordinates that already contain them.
    ASSERT_EQ(alignment->Compute(0), 3);
    // A copy, since Reopened lets go of the alignment that owns these rows before they are
    // compared.
    const std::vector<HorCurveRec> moved(alignment->Rows(), alignment->Rows() + 3);
    uiClearAnswers();
    alignment->SaveAlignmentSheet();

    CHorAlignment* read = Reopened();
    horState().rowsRead = read->ReadAlignment();
    ASSERT_EQ(read->Compute(0), 3);
    for (int i = 0; i < 3; ++i) {
        // Had the save written the old offsets beside the moved coordinates, this second Compute
        // would have shifted S and P again. The tolerance matches the six decimals kept for
        // coordinates.
        EXPECT_NEAR(read->Rows()[i].y, moved[static_cast<std::size_t>(i)].y, 1e-6) << i;
        EXPECT_NEAR(read->Rows()[i].x, moved[static_cast<std::size_t>(i)].x, 1e-6) << i;
    }
    EXPECT_NEAR(read->Rows()[2].radius, moved[2].radius, 1e-9);
}

TEST_F(AlignmentWritersTest, TheElementSheetIsSavedAsShownAndReadBackFieldByField) {
    CHorAlignment* alignment = ElementSheetOn("[LongShort]\n150,400,10\n[HorizontalElements]\nx,1,0,0,0,0,0\n");
    CSpreadFrame* sheet = alignment->Sheet();
    ASSERT_NE(sheet, nullptr);
    const std::vector<const char*> types{"s", "c", "t", "s"};
    // The columns after the type are chainage, radius, Y, X, bearing and number. Bearings are
    // written as degrees, then minutes and seconds run together: 130.0712 is 130 degrees 7 minutes
    // 12 seconds.
    const std::vector<std::vector<double>> cells{{100, 0, -3000, 45000, 123.4556, 0},
                                                 {210.25, -350, -2933.5, 44955.75, 130.0712, 3},
                                                 {390, -350, -2800, 44900.5, 300.5959, 3},
                                                 {450, 0, -2750, 44870, 140.0001, 0}};
    FillElementSheet(*sheet, types, cells);
    sheet->Modified(1);
    alignment->SaveElementSheet();
    EXPECT_EQ(sheet->Modified(), 0);

    const std::vector<std::string> lines = SectionRows(Reopened()->DesignFile(), kElementSection);
    ASSERT_EQ(lines.size(), 4u);
    // A straight's centre fields repeat its own point.
    EXPECT_EQ(lines[0], "s,100.000,0.000,-3000.000000,45000.000000,123.45560000,0,-3000.0000000000,45000.000000");
    CHorAlignment* read = roadHorizontalAlignment(0);
    ASSERT_EQ(read->ReadElements(), 4);
    for (int i = 0; i < 4; ++i) {
        // Elements are read into the same record as PIs, with other meanings: name[0] holds the
        // type and trIn the chainage.
        const HorCurveRec& entry = read->Rows()[i];
        EXPECT_EQ(entry.name[0], types[i][0]) << i;
        // The file holds the chainage the sheet shows, equations or not;
        // read, it is the running chainage (10 more from 150 to 400).
        EXPECT_EQ(coreGetFieldDouble(lines[static_cast<std::size_t>(i)].c_str(), 0, 2, ','), cells[i][0]) << i;
        // With the equation, 210.25 is read as 220.25 and 390 as 400, while 100 and 450 lie
        // outside the range and stay as they are.
        EXPECT_DOUBLE_EQ(entry.trIn, cells[i][0] > 150 && cells[i][0] <= 400 ? cells[i][0] + 10 : cells[i][0]) << i;
        EXPECT_DOUBLE_EQ(entry.radius, cells[i][1]) << i;
        EXPECT_DOUBLE_EQ(entry.y, cells[i][2]) << i;
        EXPECT_DOUBLE_EQ(entry.x, cells[i][3]) << i;
        // Compared with a tolerance because the bearing is held in radians and has to be converted
        // back.
        EXPECT_NEAR(coreRadDms(entry.forwardBearing, 0), cells[i][4], 1e-9) << i;
        EXPECT_EQ(entry.number, cells[i][5]) << i;
    }
    // The arc's centre lies the radius to the left of its bearing.
    const double bearing = coreDmsRadAcc(130.0712, 4);
    char centre[80];
    // Bearings run from the X axis towards Y, so a step to the left of one is -cos in Y and +sin
    // in X. For 130.12 degrees and 350 that puts the centre near Y -2707.96, X 45223.39. The
    // formats are those of the centre fields in the file, ten decimals for Y and six for X.
    std::snprintf(centre, sizeof centre, ",%.10f,%.6f", -2933.5 - 350 * std::cos(bearing),
                  44955.75 + 350 * std::sin(bearing));
    EXPECT_NE(lines[1].find(centre), std::string::npos) << lines[1];
}

TEST_F(AlignmentWritersTest, WithoutASheetTheElementSectionIsLeftAsItWas) {
    WriteDesign(1, "[HorizontalElements]\ns,0.000,0,0,0,0,0\ns,100.000,0,0,100,0,0\n");
    CHorAlignment* alignment = roadHorizontalAlignment(0);
    uiClearAnswers();
    alignment->SaveElementSheet();
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "Could not Save Horizontal Alignment");
    // The rows keep their uneven decimals, "0.000" beside "0", which shows that they were not
    // written again in the save's own format.
    EXPECT_EQ(SectionRows(Reopened()->DesignFile(), kElementSection),
              (std::vector<std::string>{"s,0.000,0,0,0,0,0", "s,100.000,0,0,100,0,0"}));
}

// The sheet's start row and a row further down cleared: the PIs below them
// stay in the file as the sheet shows them.
TEST_F(AlignmentWritersTest, BlankPISheetRowsKeepThePIsBelowThem) {
    WriteDesign(1, "[Vazuv]\nHorStartIndex=0\n[HorizontalAlignment]\n"
                   "S,0,0,0,10,20,0,0\nA,300,0,0,110,20,1,0\nB,0,0,0,210,60,2,0\nE,0,0,0,310,20,3,0\n");
    CHorAlignment* alignment = roadHorizontalAlignment(1);
    CSpreadFrame* sheet = alignment->Sheet();
    ASSERT_NE(sheet, nullptr);
    for (const int r : {1, 3})
        for (int column = 1; column <= 7; ++column)
            sheet->TextRC(r, column, "");
    sheet->Modified(1);
    alignment->SaveAlignmentSheet();
    // Blank rows are dropped but the numbers are not closed up: A and E keep 1 and 3 from their
    // sheet rows 2 and 4.
    EXPECT_EQ(SectionRows(Reopened()->DesignFile(), kAlignmentSection),
              (std::vector<std::string>{"A,300.000,0.000,0.000,110.000000,20.000000,1,0.000",
                                        "E,0.000,0.000,0.000,310.000000,20.000000,3,0.000"}));
}

TEST_F(AlignmentWritersTest, ABlankElementSheetRowKeepsTheElementsBelowIt) {
    CHorAlignment* alignment = ElementSheetOn("[HorizontalElements]\ns,0,0,10,20,0,0\n"
                                              "s,100,0,110,20,0,0\ns,200,0,210,20,0,0\n");
    CSpreadFrame* sheet = alignment->Sheet();
    ASSERT_NE(sheet, nullptr);
    for (int column = 1; column <= 7; ++column)
        sheet->TextRC(2, column, "");
    alignment->SaveElementSheet();
    const std::vector<std::string> lines = SectionRows(Reopened()->DesignFile(), kElementSection);
    ASSERT_EQ(lines.size(), 2u);
    // The element from sheet row 3 has moved up to the second line. Only the start of the line is
    // compared, leaving out the bearing and the centre.
    EXPECT_EQ(lines[1].rfind("s,200.000,0.000,210.000000,20.000000,", 0), 0u) << lines[1];
}

// A section longer than the row limit: the rows the sheet could not take
// stay in the file after those it saves.
TEST_F(AlignmentWritersTest, RowsBeyondTheLimitAreKeptBehindTheSavedRows) {
    for (const bool elements : {false, true}) {
        // Set before the alignment is opened. With a limit of 100 the sheet takes rows 0 to 99 of
        // the 105, and rows 100 to 104 have to survive the save by another way.
        coreSetDefault("Vazuv", "MaxHorCurve", "100");
        const char* section = elements ? kElementSection : kAlignmentSection;
        std::string text = std::string("[Vazuv]\nHorStartIndex=0\n[") + section + "]\n";
        for (int i = 0; i < 105; ++i)
            text += elements ? "s," + std::to_string(10 * i) + ",0," + std::to_string(i) + ",1,0,0\n"
                             : "P" + std::to_string(i) + ",0,0,0," + std::to_string(i) + ",1,0,0\n";
        CHorAlignment* alignment = elements ? ElementSheetOn(text) : (WriteDesign(1, text), roadHorizontalAlignment(1));
        CSpreadFrame* sheet = alignment->Sheet();
        ASSERT_NE(sheet, nullptr);
        // Column 4 is the exit transition in the PI sheet but Y in the element sheet, which is why
        // the value is looked for below with three decimals in one case and six in the other.
        sheet->NumberRC(2, 4, 77.5);
        elements ? alignment->SaveElementSheet() : alignment->SaveAlignmentSheet();
        uiClearAnswers();
        const std::vector<std::string> rows = SectionRows(Reopened()->DesignFile(), section);
        ASSERT_EQ(rows.size(), 100u) << elements;  // the reader's own limit
        std::vector<std::string> all;
        // Read once more with a limit of 200, since a reader that stops at 100 could not show
        // whether the last five rows are still there.
        roadReadDesignSection(Reopened()->DesignFile(), section, 200,
                              [&](int, const char* row) { all.emplace_back(row); });
        ASSERT_EQ(all.size(), 105u) << elements;
        EXPECT_NE(all[1].find(elements ? ",77.500000," : ",77.500,"), std::string::npos) << all[1];
        // The first row past the limit is found exactly as it was typed, without the decimals that
        // the save gives to rows from the sheet.
        EXPECT_EQ(all[100], elements ? "s,1000,0,100,1,0,0" : "P100,0,0,0,100,1,0,0");
        EXPECT_EQ(all[104], elements ? "s,1040,0,104,1,0,0" : "P104,0,0,0,104,1,0,0");
        dbfKillCurrentClass();
        dbfResetDesFile();
    }
}

// A save the disk refuses leaves both sheets marked modified, so closing
// them still asks to save the edits.
TEST_F(AlignmentWritersTest, ASaveTheDiskRefusesLeavesTheSheetModified) {
    struct Case {
        bool elements;
        const char* design;
    };
    for (const Case c : {Case{false, "[Vazuv]\nHorStartIndex=0\n[HorizontalAlignment]\nS,0,0,0,10,20,0,0\n"
                                     "E,0,0,0,110,20,1,0\n"},
                         Case{true, "[HorizontalElements]\ns,0,0,10,20,0,0\ns,100,0,110,20,0,0\n"}}) {
        CHorAlignment* alignment = c.elements ? ElementSheetOn(c.design) : (WriteDesign(1, c.design),
                                                                             roadHorizontalAlignment(1));
        CSpreadFrame* sheet = alignment->Sheet();
        ASSERT_NE(sheet, nullptr);
        sheet->TextRC(2, 1, c.elements ? "s" : "Moved");
        sheet->Modified(1);
        uiClearAnswers();
        rlimit old{};
        ::getrlimit(RLIMIT_FSIZE, &old);
        // A write past the file size limit raises SIGXFSZ, which ends the process by default.
        // Ignored, it lets the write fail with an error that the save can report.
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tight = old;
        // Only the soft limit is lowered, so the process may raise it again afterwards. Sixteen
        // bytes are too few for either design, so the save cannot complete.
        tight.rlim_cur = 16;
        ::setrlimit(RLIMIT_FSIZE, &tight);
        c.elements ? alignment->SaveElementSheet() : alignment->SaveAlignmentSheet();
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, previous);
        EXPECT_FALSE(uiModalRecords().empty()) << c.elements;
        // A save that succeeds sets this mark to 0; here it has to stay, or the edits would be
        // dropped at closing without a question.
        EXPECT_EQ(sheet->Modified(), 1) << c.elements;
        // Both marks are cleared by hand before the road is let go, since a sheet still marked
        // modified would be offered for saving there and disturb the next case.
        alignment->DesignFile()->SetModified(FALSE);
        sheet->Modified(0);
        dbfKillCurrentClass();
        dbfResetDesFile();
    }
}
