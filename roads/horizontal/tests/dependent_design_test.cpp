/*
 * Checks what happens to the sections that end with the road when its last PI gets a new chainage.
 * Each test writes a design file and calls MoveEnd, which updates the sections, saves the file and
 * reads it again; the rows and ranges are then compared with literal text. A star at the front of
 * the PI's name switches the update on. Refusals are read from the recorded message boxes, which
 * MoveEnd clears before the update. The chainage equations outlast a test, so TearDown loads them
 * again.
 */
#include <cstring>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/ini_list.h"
#include "database/road/chainage_names.h"
#include "hor_alignment_fixture.h"

namespace {

// The sections that follow the road's end, each with its rows before the
// end moves. KerbL's second-last row lies beyond the new end.
const char* const kDependentDesign =
    "[Vazuv]\nRange=10.000,1500.000\n"
    "[LeftVertAlignment]\n0.000,100.000,0.000\n800.000,110.000,200.000\n1500.000,105.000,0.000\n"
    "[RightVertAlignment]\n1500.000,99.500\n"
    "[SuperElevation_Grade]\n0.000,2.000,-2.000,3.000,0\n1500.000,2.000,-2.000,3.000,1\n"
    "[SuperElevation_Width]\n0.000,3.500,3.500,1,2,3,4\n1500.000,3.500,3.700\n"
    "[SuperElevation_Template]\n0.000,a,b,c,d,e,f,g,h,i,j\n1500.000,T1,T 2,x,,0.50,y,z,w,v,last\n"
    "[SuperElevation_KerbL]\n0.000,0.150,0.300\n1650.000,0.150,0.300\n1800.000,0.150,0.300\n"
    "[SuperElevation_KerbR]\n0.000,1.000,2.000\n1500.000,1.000,2.000,3.000,4.000\n   \n";

std::string JobRoadRange() {
    char value[256];
    coreGetJobDefault("RoadRange", "Road1", "<none>", value, sizeof value);
    return value;
}

}  // namespace

class DependentDesignTest : public HorAlignmentTest {
protected:
    void TearDown() override {
        dbfLoadChgEquations();  // the next design file has none
        HorAlignmentTest::TearDown();
    }
    // A missing or empty section gives an empty string, so the comparison fails with a readable
    // text instead of calling back() on an empty vector.
    static std::string LastDependentRow(INI_LIST* file, const char* section) {
        const std::vector<std::string> rows = SectionRows(file, section);
        return rows.empty() ? std::string() : rows.back();
    }
    // The alignment's last PI (index 2) named and ending at the chainage,
    // the dependent rows moved and the design file saved and read again.
    INI_LIST* MoveEnd(const char* lastName, double end) {
        CHorAlignment* alignment = roadHorizontalAlignment(0);
        HorCurveRec& last = alignment->Rows()[2];
        std::strcpy(last.name, lastName);
        last.btcChainage = end;
        uiClearAnswers();
        // The 2 is the index of the row filled in above; the update finds both the star and the
        // new chainage there.
        alignment->UpdateDependentSections(2, *alignment->DesignFile());
        EXPECT_TRUE(alignment->DesignFile()->Save());
        dbfKillCurrentClass();
        dbfResetDesFile();
        return dbfGetDesFile();
    }
};

// The end moves from 1500 to 1620. That lies beyond each second-last row, 800 or 0, except KerbL's
// at 1650, so KerbL alone is left as it was.
TEST_F(DependentDesignTest, AStarredEndMovesEveryLastRowAndBothRanges) {
    WriteDesign(1, kDependentDesign);
    coreSetJobDefault("RoadRange", "Road1", "3,4,5.500,1500.000,7,8");
    INI_LIST* file = MoveEnd("*END", 1620);

    EXPECT_EQ(SectionRows(file, "LeftVertAlignment"),
              (std::vector<std::string>{"0.000,100.000,0.000", "800.000,110.000,200.000", "1620.000,105.000,0.000"}));
    // A lone row is measured against its header, which reads as 0.
    EXPECT_EQ(LastDependentRow(file, "RightVertAlignment"), "1620.000,99.500,0.000");
    EXPECT_EQ(LastDependentRow(file, "SuperElevation_Grade"), "1620.000,2.000,-2.000,3.000,1");
    EXPECT_EQ(LastDependentRow(file, "SuperElevation_Width"), "1620.000,3.500,3.700");
    // The ten template fields are carried as text: the space in "T 2", the empty field and "0.50"
    // come back unchanged, where a number would be written as 0.500.
    EXPECT_EQ(LastDependentRow(file, "SuperElevation_Template"), "1620.000,T1,T 2,x,,0.50,y,z,w,v,last");
    // A trailing line of blanks is no row: the row above it moves.
    EXPECT_EQ(SectionRows(file, "SuperElevation_KerbR"),
              (std::vector<std::string>{"0.000,1.000,2.000", "1620.000,1.000,2.000"}));

    // Refused for KerbL alone, with its message.
    EXPECT_EQ(LastDependentRow(file, "SuperElevation_KerbL"), "1800.000,0.150,0.300");
    // Must be an ASSERT: the next check indexes the first record, which does not exist if no
    // message was given.
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text,
              "New horizontal alignment end chainage 1620.000 is less than second last SuperElevation_KerbL end "
              "chainage 1650.000. Cannot update SuperElevation_KerbL end chainage");

    // Only the fourth field, the end chainage, is replaced; the others keep their text.
    EXPECT_EQ(JobRoadRange(), "3,4,5.500,1620.000,7,8");
    char range[64];
    file->GetString("Vazuv", "Range", range, sizeof range);
    EXPECT_STREQ(range, "10.000,1620.000");
}

// KerbL would refuse 1620, so the empty message list also shows that without the star no refusal
// is reported.
TEST_F(DependentDesignTest, AnEndWithoutTheStarChangesNothing) {
    WriteDesign(1, kDependentDesign);
    coreSetJobDefault("RoadRange", "Road1", "3,4,5.500,1500.000,7,8");
    INI_LIST* file = MoveEnd("END", 1620);
    EXPECT_EQ(LastDependentRow(file, "SuperElevation_Grade"), "1500.000,2.000,-2.000,3.000,1");
    EXPECT_EQ(LastDependentRow(file, "LeftVertAlignment"), "1500.000,105.000,0.000");
    EXPECT_EQ(JobRoadRange(), "3,4,5.500,1500.000,7,8");
    char range[64];
    file->GetString("Vazuv", "Range", range, sizeof range);
    EXPECT_STREQ(range, "10.000,1500.000");
    EXPECT_TRUE(uiModalRecords().empty());
}

// With Dual=1 a Width row has seven fields, so the three stored ones are followed by four zeros.
// KerbR keeps all five of its fields, where the single carriageway above cuts the row to three.
TEST_F(DependentDesignTest, ADualCarriagewayKeepsTheWiderRowsMissingFieldsAsZero) {
    WriteDesign(1, std::string("[Carriageways]\nDual=1\n") + kDependentDesign);
    INI_LIST* file = MoveEnd("*END", 1620);
    EXPECT_EQ(LastDependentRow(file, "SuperElevation_Width"), "1620.000,3.500,3.700,0.000,0.000,0.000,0.000");
    EXPECT_EQ(LastDependentRow(file, "SuperElevation_KerbR"), "1620.000,1.000,2.000,3.000,4.000");
    EXPECT_EQ(LastDependentRow(file, "SuperElevation_Grade"), "1620.000,2.000,-2.000,3.000,1");
    // A job without the road's range gets the default one, ending at the end.
    EXPECT_EQ(JobRoadRange(), "1,1,0.000,1620.000,2,1");
}

TEST_F(DependentDesignTest, RangesTakeTheEndWithEquationsAndRowsTheRunningEnd) {
    WriteDesign(1, std::string("[LongShort]\n1000,2000,-20\n") + kDependentDesign);
    // The equations come from [LongShort], so they are loaded after the design is written and
    // before the update that needs them.
    dbfLoadChgEquations();
    INI_LIST* file = MoveEnd("*END", 1620);
    const double equated = dbfEquationChg(1620);
    // The shift of -20 holds from 1000 to 2000 and is subtracted: 1620 - (-20) = 1640. The literal
    // keeps the range checks below from resting on the conversion alone.
    ASSERT_DOUBLE_EQ(equated, 1640);
    EXPECT_EQ(LastDependentRow(file, "LeftVertAlignment"), "1620.000,105.000,0.000");
    EXPECT_EQ(JobRoadRange(), "1,1,0.000,1640.000,2,1");
    char range[64];
    file->GetString("Vazuv", "Range", range, sizeof range);
    EXPECT_STREQ(range, "10.000,1640.000");
}
