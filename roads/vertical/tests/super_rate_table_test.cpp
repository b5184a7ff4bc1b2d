// The superelevation rate table: the speed column of a speed, the built-in
// rows, and its dialog on a criteria file and on the program settings: the
// grid and chart it opens with, the chart following each edit, and OK
// storing every column in whole metres.

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "alignment_dialog_fixture.h"
#include "core/graph.h"
#include "platform/win/profile.h"
#include "shell/super_rate.h"
#include "shell/super_table.h"
#include "vertical/super_graph_dlg.h"

class SuperRateTable : public AlignmentDialogTest {
protected:
    // The base class goes first, as the path is built on the folder it provides. The file itself
    // is not created here, so a test starts with none.
    void SetUp() override {
        AlignmentDialogTest::SetUp();
        m_file = (m_folder / "rates.vdc").string();
    }
    // The program settings outlive a single test, so the sections written by the dialog are
    // removed before the base class tears down.
    void TearDown() override {
        coreDeleteSection("SuperGraph");
        coreDeleteSection("SpeedRange");
        AlignmentDialogTest::TearDown();
    }
    std::string Row(const std::string& file, const char* key) const {
        char text[256] = {};
        if (file == "<none>")
            coreGetDefault("SuperGraph", key, "<none>", text, sizeof text);
        else
            GetPrivateProfileString("SuperGraph", key, "<none>", text, sizeof text, file.c_str());
        return text;
    }
    // The cast is unchecked, so it holds only while the open dialog is a CSuperGraph.
    CSuperGraph& Dialog() const { return *static_cast<CSuperGraph*>(m_dialog.get()); }
    std::string m_file;
};

// Columns count from 1, and 0 means the speed was not found. An empty field keeps its place and
// reads as 0, so in "40,,60" the speed 60 is column 3 and 0 is column 2.
TEST(SuperRateColumns, TheFirstFieldReadingAsTheSpeedWithinTwelve) {
    std::string thirteen;
    // Builds 10 to 130 in tens, thirteen fields: 120 is the twelfth and is found, 130 is the
    // thirteenth and is not. The cases keep pointers into this string, so it must not change after
    // them.
    for (int speed = 10; speed <= 130; speed += 10)
        thirteen += (thirteen.empty() ? "" : ",") + std::to_string(speed);
    const struct {
        int speed;
        const char* list;
        int column;
    } cases[] = {
        {60, "40,50,60,70", 3},    {40, "40,50,40", 1},      {60, "40,,60", 3}, {0, "40,,60", 2},
        {60, "", 0},               {0, "", 0},               {60, "40,50,", 0}, {120, thirteen.c_str(), 12},
        {130, thirteen.c_str(), 0}, {85, "40,50,60,70,80", 0}, {60, " 60", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpeedColumnIndex(c.speed, c.list), c.column) << c.speed << " in \"" << c.list << '"';
}

// Rows 0 to 16 are the rates 2.0 to 10.0 % in steps of 0.5. The rows -1 and 17 lie just outside
// and must write nothing.
TEST(SuperRateColumns, TheBuiltInRowsAreCopiedAsStoredAndOtherRowsLeaveTheBuffer) {
    char text[256] = "untouched";
    DefaultSuperGraphRow(0, text, sizeof text);
    EXPECT_STREQ(text, "570,838,1162,1500,1931,2400,2815,3300,3700,0");
    DefaultSuperGraphRow(16, text, sizeof text);
    EXPECT_STREQ(text, "50,80,110,160,210,270,350,430,530,0");
    for (int row : {-1, 17}) {
        // Set afresh for each row, so that a write by the first cannot hide behind the second.
        std::strcpy(text, "untouched");
        DefaultSuperGraphRow(row, text, sizeof text);
        EXPECT_STREQ(text, "untouched") << row;
    }
    // Eight bytes hold seven characters and the terminator. The longer row is cut to "377,562" and
    // still ends properly.
    char small[8];
    DefaultSuperGraphRow(2, small, sizeof small);
    EXPECT_STREQ(small, "377,562");
}

TEST_F(SuperRateTable, TheDialogOpensOnTheFilesSpeedsAndRowsWithTheBuiltInOnesForMissingKeys) {
    WritePrivateProfileString("SpeedRange", "Range", "60,80", m_file.c_str());
    // A row of eleven fields with the third left empty and 55 in the last. They test the reading
    // of decimals, of an empty field and of the eleventh column.
    WritePrivateProfileString("SuperGraph", "Super3.0", "762.4,1000,,0,0,0,0,0,0,0,55", m_file.c_str());
    CSuperGraph& dialog = Open<CSuperGraph>(m_file.c_str());
    SuperGrid& grid = *dialog.Grid();
    // Row 0 holds the headings, so grid row r is the rate 1.5 + 0.5 r: row 3 is 3.0 % and row 17
    // is 10.0 %.
    EXPECT_EQ(grid.GetMaxRow(), 17);
    EXPECT_EQ(grid.GetMaxCol(), 11);
    EXPECT_EQ(grid.GetTextRC(0, 1), "R at\n60 km/h");
    EXPECT_EQ(grid.GetTextRC(0, 3), "R at\n0 km/h");  // a missing field gives 0
    char heading[16] = {};
    grid.GetRowText(17, heading, sizeof heading);
    EXPECT_STREQ(heading, "10.0");
    EXPECT_EQ(grid.GetTextRC(3, 1), "762.400");
    EXPECT_EQ(grid.GetTextRC(3, 3), "0.000");
    EXPECT_EQ(grid.GetTextRC(3, 11), "55.000");
    EXPECT_EQ(grid.GetTextRC(1, 1), "570.000");  // the built-in 2.0 % row
    EXPECT_EQ(dialog.Chart()->ListName(2), "80 km/h");
    EXPECT_EQ(dialog.Chart()->ListName(10), "0 km/h");
    // The chart numbers its lists from 1 like the grid columns, but the points within a list count
    // from 0. Index 2 is therefore grid row 3.
    const auto first = dialog.Chart()->Points(1);
    ASSERT_EQ(first.size(), 17u);
    EXPECT_EQ(first[2], (std::pair{3.0, 762.4}));
    // The tenth column of the built-in rows is all 0: nothing to plot.
    EXPECT_TRUE(dialog.Chart()->Points(10).empty());
}

TEST_F(SuperRateTable, TheChartFollowsEachEditFromTheFirstRadiusOnIncludingLaterZeros) {
    CSuperGraph& dialog = Open<CSuperGraph>("<none>");
    SavePicture("super_rate_table_dialog.png");
    SuperGrid& grid = *dialog.Grid();
    // Row 5 is 4.0 %. The tenth column was all 0, so its curve now starts there and takes in the
    // zeros below: rows 5 to 17, thirteen points.
    grid.OnEndEditCell(5, 10, "300");
    const auto tenth = dialog.Chart()->Points(10);
    ASSERT_EQ(tenth.size(), 13u);  // rows 4.0 % to 10.0 %
    EXPECT_EQ(tenth.front(), (std::pair{4.0, 300.0}));
    EXPECT_EQ(tenth.back(), (std::pair{10.0, 0.0}));
    // Out of the grid's range: corrected with its message, and drawn so.
    uiClearAnswers();
    grid.OnEndEditCell(1, 2, "8000");
    EXPECT_TRUE(Told("The value must be between 0.000 and 7000.000"));
    EXPECT_EQ(dialog.Chart()->Points(2).front(), (std::pair{2.0, 7000.0}));
    // The eleventh column is shown, not drawn.
    grid.OnEndEditCell(1, 11, "99");
    for (int list = 1; list <= 10; ++list)
        for (const auto& point : dialog.Chart()->Points(list))
            EXPECT_NE(point.second, 99.0) << list;
}

TEST_F(SuperRateTable, OkStoresWholeMetresInEveryColumnWhereTheDialogWasOpenedAndCancelNothing) {
    for (const std::string& file : {m_file, std::string("<none>")}) {
        // Both stores are emptied on each pass, so a row found afterwards was written by this pass
        // and the other store can be checked for having none.
        std::filesystem::remove(m_file);
        coreDeleteSection("SuperGraph");
        CSuperGraph& dialog = Open<CSuperGraph>(file.c_str());
        dialog.Grid()->OnEndEditCell(3, 3, "762.4");
        dialog.Grid()->OnEndEditCell(1, 11, "55");
        Click(IDOK);
        // The edited 762.4 is stored as 762. The eleventh field is written as well, 0 here and 55
        // in the row below, although the chart leaves it out.
        EXPECT_EQ(Row(file, "Super3.0"), "377,562,762,1000,1277,1600,1900,2177,2500,0,0") << file;
        EXPECT_EQ(Row(file, "Super2.0"), "570,838,1162,1500,1931,2400,2815,3300,3700,0,55") << file;
        EXPECT_EQ(Row(file == "<none>" ? m_file : std::string("<none>"), "Super2.0"), "<none>") << file;
        // Read again, the eleventh column is there as left.
        CSuperGraph& again = Open<CSuperGraph>(file.c_str());
        EXPECT_EQ(again.Grid()->GetTextRC(1, 11), "55.000") << file;
        EXPECT_EQ(again.Grid()->GetTextRC(3, 3), "762.000") << file;
        // Compares the table read from the store with the one in the grid, cell by cell, so a
        // column lost or shifted on either way shows.
        const SuperTable stored = LoadSuperTable(file);
        const SuperTable shown = again.Grid()->Table();
        for (int r = 0; r < kSuperTableRows; ++r)
            for (int c = 0; c < kSuperTableColumns; ++c)
                EXPECT_EQ(stored[r][c], shown[r][c]) << file << ' ' << r << ' ' << c;
    }
    // The last pass of the loop removed the file and worked on the program settings, so no file
    // exists now. Cancel must not bring one into being.
    CSuperGraph& cancelled = Open<CSuperGraph>(m_file.c_str());
    cancelled.Grid()->OnEndEditCell(1, 1, "1");
    Click(IDCANCEL);
    EXPECT_FALSE(std::filesystem::exists(m_file));
}

TEST_F(SuperRateTable, ACurvesRateReadsTheStoredElevenColumnRows) {
    coreSetJobDefaultInt("RoadVDesign", "Speed", 60);
    roadDesignSpeed() = 0;
    CSuperGraph& dialog = Open<CSuperGraph>("<none>");
    dialog.Grid()->OnEndEditCell(3, 3, "762.4");  // 3.0 % at 60 km/h
    dialog.Grid()->OnEndEditCell(1, 11, "55");
    Click(IDOK);
    // Points the lookup at the program settings, where OK has just stored the table.
    coreSetJobDefault("Vazuv", "VDesignFile", "<none>");
    // A radius of 762 meets the 3.0 % row exactly, and 711 falls between two rows and gives 3.25.
    // At 5000, flatter than the 1162 of the first row, the lowest rate 2.0 is used. At 100,
    // sharper than the 110 of the last row, the rate is held to the 7.5 passed in.
    const struct {
        double radius, rate;
    } cases[] = {{762, 3.0}, {711, 3.25}, {5000, 2.0}, {100, 7.5}};
    for (const auto& c : cases)
        EXPECT_NEAR(SuperRateForRadius(c.radius, 7.5), c.rate, 1e-12) << c.radius;
    // 85 km/h, off the list: column 5, the 80 km/h radii.
    roadDesignSpeed() = 85;
    EXPECT_NEAR(SuperRateForRadius(738, 9), 5.0, 1e-12);
    coreDeleteJobSection("RoadVDesign");
    coreDeleteJobItem("Vazuv", "VDesignFile");
    // The design speed is shared by the whole program, so it goes back to 0 for the tests that
    // follow.
    roadDesignSpeed() = 0;
}
