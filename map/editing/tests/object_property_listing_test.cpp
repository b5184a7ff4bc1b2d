// "Print Record" in the report window: a field a line in the vertical
// layout, columns as wide as the fields' types in the horizontal one, one
// header for as long as the theme and the layout stay.

#include <gtest/gtest.h>

#include "map/themes/theme.h"
#include "object_property_fixture.h"
#include "report_window.h"

namespace {

class ObjectPropertyListing : public ObjectPropertyTest {
protected:
    void SetUp() override {
        ObjectPropertyTest::SetUp();
        m_report = std::make_unique<TestReportWindow>();
        m_plots->Wanted.assign(6, 1);
        m_plots->Wanted[4] = 0;  // MM_MEDIA_2, 254 wide, hidden
    }
    void TearDown() override {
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
    Show("Plots", 3);
    Command(window, CObjectPropertyDlg::kPrintRecord);
    std::vector<std::string> expected = kPlotsTitle;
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
    EXPECT_EQ(Lines().size(), expected.size() + 1);
}

TEST_F(ObjectPropertyListing, TheHorizontalLayoutListsColumnsByTypeAndAnotherThemeStartsANewHeader) {
    CObjectPropertyDlg& window = Show("Plots", 1);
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

    Show("Parcels", 2);
    Command(window, CObjectPropertyDlg::kPrintRecord);
    for (const char* line : {"", "  Table data for theme Parcels", "  ============================", "",
                             "  GG_ID       PREV_PART   OWNER                ",
                             "  ----------- ----------- -------------------- ",
                             "            2           0 owner 2              "})
        expected.push_back(line);
    EXPECT_EQ(Lines(), expected);
}

TEST_F(ObjectPropertyListing, AnObjectWithoutARecordListsNothing) {
    CObjectPropertyDlg& window = Show("Plots", 1);
    Sqlite("DELETE FROM Plots_Atr WHERE GG_ID = 1;");
    Command(window, CObjectPropertyDlg::kPrintRecord);
    EXPECT_EQ(Messages(), std::vector<std::string>{"No data found for id = 1 in theme Plots"});
    EXPECT_TRUE(Lines().empty());
    EXPECT_FALSE(window.HeaderListed());
}

}  // namespace
