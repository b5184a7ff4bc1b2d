// The reserved attribute fields a theme finds in its attribute table, and
// the marked-fields file of its shown fields, over a real project database.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/themes/theme.h"
#include "theme_database_fixture.h"

namespace {

using ThemeFieldsTest = ThemeDatabaseTest;

}  // namespace

// Each test opens a project, sets up a theme over its attribute table and compares the theme's
// public members with the table's columns and the marked-fields file. Columns are numbered from 0
// in table order, and -1 stands for a column that is not there. SaveSelectedToDisk turns three
// arrays indexed by column into one line per column, and ReadSelectedFromDisk fills them again by
// matching names. The project must be open before either runs, since both need the table's
// columns.
TEST_F(ThemeFieldsTest, ReservedAndMediaFieldsAreFoundByTheirColumnsWithoutRegardToCase) {
    OpenProject(
        "CREATE TABLE Pipes_Atr (GG_ID LONG, MM_MEDIA_3 CHAR(20), tx_height DOUBLE, MM_Media CHAR(9), "
        "[LENGTH] DOUBLE, Prev_Part LONG, TX_ANGLE LONG, MM_MEDIA_99999 CHAR(4), area DOUBLE, "
        "TX_PEN LONG, TX_LORG LONG, TX_LINEF DOUBLE, PERIM DOUBLE, TX_ANGLE2 LONG);");
    CLineTheme theme("Pipes", "Pipes_Crd", "Pipes_Atr");
    // Seven stale entries show that the list is built anew. The number after MM_MEDIA_ is the
    // index: MM_MEDIA_3 is column 1 and goes to entry 3, plain MM_Media is column 3 and goes to
    // entry 0, and the gap between holds -1. MM_MEDIA_99999 gets no entry and does not lengthen
    // the list.
    theme.MediaFields = {7, 7, 7, 7, 7, 7, 7};
    theme.GetReservedFields();
    EXPECT_EQ(theme.MediaFields, (std::vector<int>{3, -1, -1, 1}));
    EXPECT_EQ(theme.TxHeightField, 2);
    EXPECT_EQ(theme.LengthField, 4);
    EXPECT_EQ(theme.PrevPartField, 5);
    // Names are matched whole: TX_ANGLE2, column 13, does not replace TX_ANGLE.
    EXPECT_EQ(theme.TxAngleField, 6);
    EXPECT_EQ(theme.AreaField, 8);
    EXPECT_EQ(theme.TxPenField, 9);
    EXPECT_EQ(theme.TxLorgField, 10);
    EXPECT_EQ(theme.TxLinefField, 11);
    EXPECT_EQ(theme.PerimField, 12);

    // Fields gone from the table are forgotten.
    CLineTheme plain("Plain", "Pipes_Crd", "No_Such_Atr");
    plain.TxHeightField = 4;
    plain.MediaFields = {1};
    plain.GetReservedFields();
    EXPECT_EQ(plain.TxHeightField, -1);
    EXPECT_TRUE(plain.MediaFields.empty());
}

TEST_F(ThemeFieldsTest, MarkedFieldsRoundTripThroughTheirFileFieldByField) {
    OpenProject("CREATE TABLE Lots_Atr (GG_ID LONG, Owner CHAR(40), Area DOUBLE, Zone CHAR(4));");
    CRegionTheme saved("Lots", "Lots_Crd", "Lots_Atr");
    // The arrays differ in length over four columns; a column past an array's end is written as 0,
    // so Zone's line reads 0,0,0.
    saved.Wanted = {1, 0, 1};
    saved.WantedDraw = {0, 1, 1, 0};
    saved.GridWidths = {80, 120};
    saved.SaveSelectedToDisk();
    EXPECT_EQ(
        UserText("Lots_Marked.csv"),
        "FieldName,Wanted,WantedDraw,WidthGridPix\nGG_ID,1,0,80\nOwner,0,1,120\nArea,1,1,0\nZone,0,0,0\n");
    EXPECT_EQ(saved.GetNumberWantedFields(), 3) << "a column beyond the flags counts as shown";

    CRegionTheme read("Lots", "Lots_Crd", "Lots_Atr");
    // A stale 9, to be replaced by the number of nonzero WantedDraw flags: Owner and Area make 2.
    read.AnnotationCount = 9;
    read.ReadSelectedFromDisk(0, 0);
    EXPECT_EQ(read.Wanted, (std::vector<std::uint32_t>{1, 0, 1, 0}));
    EXPECT_EQ(read.WantedDraw, (std::vector<std::uint32_t>{0, 1, 1, 0}));
    EXPECT_EQ(read.GridWidths, (std::vector<std::int32_t>{80, 120, 0, 0}));
    EXPECT_EQ(read.AnnotationCount, 2);
    // One fewer than before saving: Zone then had no flag and counted as shown, but its line in
    // the file says 0.
    EXPECT_EQ(read.GetNumberWantedFields(), 2);
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

TEST_F(ThemeFieldsTest, ShortRowsAndRowsOfGoneColumnsReadAsFarAsTheyGo) {
    OpenProject("CREATE TABLE Wells_Atr (GG_ID LONG, Owner CHAR(40), Depth DOUBLE);");
    // Names are matched without regard to case or the blanks around them. The line of Pressure,
    // which is no column, is dropped and its 1 adds nothing to AnnotationCount. A line with only a
    // name leaves GG_ID at its default, shown and not drawn.
    PutUserText("Wells_Marked.csv",
                "FieldName,Wanted,WantedDraw,WidthGridPix\n"
                "owner,0\n"
                "Pressure,0,1,55\n"
                " DEPTH , 1 , 3 \n"
                "GG_ID\n");
    CPointTheme theme("Wells", "Wells_Crd", "Wells_Atr");
    theme.ReadSelectedFromDisk(0, 0);
    EXPECT_EQ(theme.Wanted, (std::vector<std::uint32_t>{1, 0, 1}));
    EXPECT_EQ(theme.WantedDraw, (std::vector<std::uint32_t>{0, 0, 3}));
    EXPECT_EQ(theme.GridWidths, (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_EQ(theme.AnnotationCount, 1);
}

TEST_F(ThemeFieldsTest, WithoutItsFileEveryColumnIsShownAndTheAnnotationCountStays) {
    OpenProject("CREATE TABLE Roads_Atr (GG_ID LONG, Name CHAR(40));");
    CLineTheme theme("Roads", "Roads_Crd", "Roads_Atr");
    // Both arrays start as the opposite of the defaults, so the values below can only come from
    // the read.
    theme.Wanted = {0, 0};
    theme.WantedDraw = {1, 1};
    theme.AnnotationCount = 2;
    theme.ReadSelectedFromDisk(0, 0);
    EXPECT_EQ(theme.Wanted, (std::vector<std::uint32_t>{1, 1}));
    EXPECT_EQ(theme.WantedDraw, (std::vector<std::uint32_t>{0, 0}));
    EXPECT_EQ(theme.AnnotationCount, 2);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ThemeFieldsTest, AThemeWhoseAttributeTableIsNotListedSavesAndReadsNothing) {
    OpenProject("");
    CLineTheme theme("Ghost", "Ghost_Crd", "Ghost_Atr");
    theme.Wanted = {0};
    theme.SaveSelectedToDisk();
    theme.ReadSelectedFromDisk(0, 0);
    EXPECT_EQ(theme.Wanted, (std::vector<std::uint32_t>{0}));
    // One message from saving and one from reading; neither call touches Wanted.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Unable to link to attribute table Ghost_Atr",
                                                    "Unable to link to attribute table Ghost_Atr"}));
    EXPECT_FALSE(std::filesystem::exists(UserFile("Ghost_Marked.csv")));
    EXPECT_EQ(theme.GetNumberWantedFields(), 0);
}
