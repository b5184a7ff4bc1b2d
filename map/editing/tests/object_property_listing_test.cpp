// "Print Record" in the report window: a field a line in the vertical
// layout, columns as wide as the fields' types in the horizontal one, one
// header for as long as the theme and the layout stay.

#include <gtest/gtest.h>

#include "map/themes/theme.h"
#include "object_property_fixture.h"
#include "report_window.h"

namespace {

// Drives the Print Record command of the object properties window and checks the exact lines that
// reach a report window. Each test opens an object with Show, sends kPrintRecord through Command
// and compares what Lines() returns. The report is created before the window opens and outlives
// it, and one window serves several objects in turn. HeaderListed() tells whether the current
// listing already has its title, which decides if the next record is simply added.
class ObjectPropertyListing : public ObjectPropertyTest {
protected:
    void SetUp() override {
        ObjectPropertyTest::SetUp();
        m_report = std::make_unique<TestReportWindow>();
        // One flag per field in column order, GG_ID at 0 to NOTE at 5, so index 4 hides the
        // multimedia field and five fields are left to print.
        m_plots->Wanted.assign(6, 1);
        m_plots->Wanted[4] = 0;  // MM_MEDIA_2, 254 wide, hidden
    }
    void TearDown() override {
        // The window has to go before the report it lists into. The base TearDown closes it too,
        // but only after m_report would be gone, so here that second call finds it already closed.
        mapCloseObjectPropertyDlg();
        m_report.reset();
        ObjectPropertyTest::TearDown();
    }
    std::vector<std::string> Lines() const { return m_report->Lines(); }

    std::unique_ptr<TestReportWindow> m_report;
};

const std::vector<std::string> kPlotsTitle = {"  Table data for theme Plots",
                                              "  ==========================", ""};

TEST_F(ObjectPropertyListing, TheVerticalLayoutListsAFieldALineUnderOneHeader) {
    CObjectPropertyDlg& window = Show("Plots", 1);
    Command(window, CObjectPropertyDlg::kPrintRecord);
    // Show moves the open window to object 3 instead of making another, so the reference taken
    // above stays usable.
    Show("Plots", 3);
    Command(window, CObjectPropertyDlg::kPrintRecord);
    std::vector<std::string> expected = kPlotsTitle;
    // NAME is stored as 'North lot  ' and listed without its trailing blanks; a whole DOUBLE keeps
    // one decimal (-7 gives -7.0), and a zero is printed.
    for (const char* line :
         {"  GG_ID: 1", "  NAME: North lot", "  AREA: 1234.5", "  ROOMS: 3", "  NOTE: first", "  GG_ID: 3",
          "  NAME: O'Hara", "  AREA: -7.0", "  ROOMS: 0", "  NOTE: third"})
        expected.push_back(line);
    EXPECT_EQ(Lines(), expected);
    EXPECT_TRUE(window.HeaderListed());
    // A switch of layouts ends the listing with an empty line.
    Command(window, CObjectPropertyDlg::kSwapLayout);
    EXPECT_FALSE(window.HeaderListed());
    EXPECT_EQ(Lines().back(), "");
    // Three title lines and ten field lines make 13, so the switch brings the listing to 14.
    EXPECT_EQ(Lines().size(), expected.size() + 1);
}

TEST_F(ObjectPropertyListing, TheHorizontalLayoutListsColumnsByTypeAndAnotherThemeStartsANewHeader) {
    CObjectPropertyDlg& window = Show("Plots", 1);
    // Switching before anything is printed adds no empty line: the expected text starts right at
    // the title.
    Command(window, CObjectPropertyDlg::kSwapLayout);
    Command(window, CObjectPropertyDlg::kPrintRecord);
    Show("Plots", 2);
    Command(window, CObjectPropertyDlg::kPrintRecord);
    std::vector<std::string> expected = kPlotsTitle;
    for (const char* line :
         {"  GG_ID       NAME         AREA                     ROOMS  NOTE                           ",
          "  ----------- ------------ ------------------------ ------ ------------------------------ ",
          "            1 North lot                      1234.5      3 first                          ",
          "            2 South                           99.25     12 second                         "})
        expected.push_back(line);
    EXPECT_EQ(Lines(), expected);

    // The change of theme first ends the Plots listing with an empty line, then a new title and
    // column header follow.
    Show("Parcels", 2);
    Command(window, CObjectPropertyDlg::kPrintRecord);
    for (const char* line : {"", "  Table data for theme Parcels", "  ============================", "",
                             "  GG_ID       PREV_PART   OWNER                ",
                             "  ----------- ----------- -------------------- ",
                             "            2           0 owner 2              "})
        expected.push_back(line);
    EXPECT_EQ(Lines(), expected);
}

// Each column as wide as its field's SQL type says: a DECIMAL its column
// size and a sign and a point, a text its length, the others a fixed width;
// numbers to the right, the rest to the left.
TEST_F(ObjectPropertyListing, EachColumnIsAsWideAsItsTypeSays) {
    Sqlite("CREATE TABLE Kinds_Atr (GG_ID LONG, PRICE DECIMAL(8,2), FLOORS SHORT, DEPTH DOUBLE, RATIO SINGLE, "
           "LEVEL TINYINT, COUNTED BIGINT, SOLD LOGICAL, BUILT DATE, OPENS TIME, SURVEYED DATETIME, CODE TEXT(7));"
           "INSERT INTO Kinds_Atr VALUES (2, 12.5, 3, -1.5, 0.25, 7, 4000000000, 1, '2020-01-02', '10:11:12', "
           "'2021-03-04 05:06:07', 'ab');");
    ASSERT_TRUE(mapGetDatabase()->FillTablesArray(0));
    Listed(new CPointTheme("Kinds", "Plots_Crd", "Kinds_Atr"), 6);
    CObjectPropertyDlg& window = Show("Kinds", 2);
    Command(window, CObjectPropertyDlg::kSwapLayout);
    Command(window, CObjectPropertyDlg::kPrintRecord);
    const struct {
        const char* name;
        int width;
        const char* value;  // as listed, fitted to the width
    } columns[] = {
        {"GG_ID", 11, "          2"},
        {"PRICE", 10, "      12.5"},
        {"FLOORS", 6, "     3"},
        {"DEPTH", 24, "                    -1.5"},
        {"RATIO", 14, "          0.25"},
        {"LEVEL", 4, "   7"},
        {"COUNTED", 20, "          4000000000"},
        {"SOLD", 1, "1"},
        {"BUILT", 10, "2020/01/02"},
        {"OPENS", 8, "10:11:12"},
        {"SURVEYED", 19, "2021/03/04 05:06:07"},
        {"CODE", 7, "ab     "},
    };
    std::string names = "  ", rule = "  ", values = "  ";
    for (const auto& c : columns) {
        // The padding of 32 exceeds the widest column, 24, so the cut always yields the full
        // width; a longer name is shortened, SOLD at width 1 to "S".
        names += (std::string(c.name) + std::string(32, ' ')).substr(0, static_cast<std::size_t>(c.width)) + " ";
        rule += std::string(static_cast<std::size_t>(c.width), '-') + " ";
        values += std::string(c.value) + " ";
    }
    const std::vector<std::string> lines = Lines();
    // Three title lines, then names, rule and values; the assertion protects the indexing up to 5.
    ASSERT_EQ(lines.size(), 6u) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[3], names);
    EXPECT_EQ(lines[4], rule);
    EXPECT_EQ(lines[5], values);
}

TEST_F(ObjectPropertyListing, AnObjectWithoutARecordListsNothing) {
    CObjectPropertyDlg& window = Show("Plots", 1);
    // The record is deleted while the window still shows it, so the message proves that printing
    // reads the table again and not the grid.
    Sqlite("DELETE FROM Plots_Atr WHERE GG_ID = 1;");
    Command(window, CObjectPropertyDlg::kPrintRecord);
    EXPECT_EQ(Messages(), std::vector<std::string>{"No data found for id = 1 in theme Plots"});
    EXPECT_TRUE(Lines().empty());
    EXPECT_FALSE(window.HeaderListed());
}

}  // namespace
