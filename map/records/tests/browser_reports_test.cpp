// The browser's listing, summary and copy run from its tool bar on the
// theme it shows: what reaches the report window and the project, and the
// page left as it was.

#include <gtest/gtest.h>

#include <memory>

#include "browser_fixture.h"
#include "report_window.h"

namespace {

// Drives the theme browser by sending its tool bar's commands straight to the dialog, then reads
// the results in three places: the lines of a report window, the recorded message boxes and,
// through sqlite3, the project's file. SetUp adds a theme "Lots" with a key, a number and a text
// field beside the themes of the base fixture, and its report window must be there before a
// listing runs. Selections are set directly on the theme's legend entries, so no clicks in the
// grid are needed. The rows of the page are noted before a command and compared after it.
class BrowserReports : public BrowserTest {
protected:
    void SetUp() override {
        BrowserTest::SetUp();
        m_report = std::make_unique<TestReportWindow>();
        // A borrowed pointer into the window that m_report owns; it is valid only until TearDown
        // resets m_report.
        m_output = &m_report->Window();
        // A region theme over the parcels' shapes with typed attributes;
        // record 3 has no shape.
        ASSERT_EQ(mapGetDatabase()->ExecSQL("CREATE TABLE Lots_Atr (GG_ID INTEGER, AREA DOUBLE, NAME VARCHAR(8))"), 1);
        // The negative area makes the minimum and the sum show that signs are kept in the listing
        // and the summary.
        Sqlite("INSERT INTO Lots_Atr VALUES (1, 10.5, 'one'); INSERT INTO Lots_Atr VALUES (2, 4.5, 'two');"
               "INSERT INTO Lots_Atr VALUES (3, -1, 'three');");
        // The library's list of tables is filled again after Lots_Atr is made, before a theme is
        // built on it.
        ASSERT_TRUE(mapGetDatabase()->FillTablesArray(0));
        ASSERT_EQ(mapGetDatabase()->ExecSQL("INSERT INTO Themes (Name, Type, GeographicDataTable, AttributeDataTable, "
                                            "AttribKeyName) VALUES ('Lots', 2, 'Parcels_Crd', 'Lots_Atr', 'GG_ID')"),
                  1);
        m_lots = Listed(new CRegionTheme("Lots", "Parcels_Crd", "Lots_Atr"), 5);
        // The theme object is built from three names only, so its key is set here to match the
        // AttribKeyName of its row in Themes.
        m_lots->KeyName = "GG_ID";
    }
    // The base closes the browser first, so the report window is still there while the dialog
    // goes.
    void TearDown() override {
        BrowserTest::TearDown();
        m_report.reset();
    }

    // SendMessage returns only when the command has been handled, so a test can check the results
    // on the next line.
    static void Command(CThemeGridDlg& browser, UINT id) { browser.SendMessage(WM_COMMAND, id, 0); }
    std::vector<std::string> ReportLines() const { return m_report->Lines(); }

    std::unique_ptr<TestReportWindow> m_report;
    COutputWnd* m_output = nullptr;
    CTheme* m_lots = nullptr;
};

TEST_F(BrowserReports, ListingAndSummaryOfTheSelectionLeaveThePage) {
    CThemeGridDlg& browser = Browse("Lots");
    Command(browser, CThemeGridDlg::kPrintSelected);
    Command(browser, CThemeGridDlg::kSummarise);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"No records selected!", "No records selected!"}));
    EXPECT_EQ(m_output->GetLineCount(), 0);

    // Drops the two messages recorded so far; the check for no messages below then covers only the
    // commands that follow.
    uiClearAnswers();
    // Selected as 3 then 1, while the report lists 1 then 3: the order of selecting does not reach
    // the output.
    Select(*m_lots, 3);
    Select(*m_lots, 1);
    const std::vector<int> rows = RowIDs(browser);
    Command(browser, CThemeGridDlg::kPrintSelected);
    Command(browser, CThemeGridDlg::kSummarise);
    // Both commands write to the same window, the summary below the listing. For AREA 10.5 and -1
    // the sum is 9.5 and the average 4.75; each value lies 5.75 from it, so the squares add up to
    // 66.125, and divided by n - 1 = 1 the root is 8.132. Dividing by n would give 5.75. Record 2
    // is not selected and adds nothing, and neither the key nor the text field gets a summary
    // line.
    const std::vector<std::string> expected = {
        "  Table data for theme Lots",
        "  =========================",
        "",
        "  GG_ID       AREA                     NAME     ",
        "  ----------- ------------------------ -------- ",
        "            1                     10.5 one      ",
        "            3                     -1.0 three    ",
        "",
        "  Field Summary data for theme Lots",
        "  =================================",
        "",
        "  Field Name              Sum               Average        Standard Deviation       Minimum             "
        "Maximum",
        "  --------------- ------------------- ------------------- ------------------- ------------------- "
        "-------------------",
        "  AREA                          9.500               4.750               8.132              -1.000"
        "              10.500",
        "",
    };
    EXPECT_EQ(ReportLines(), expected);
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    EXPECT_EQ(RowIDs(browser), rows);
    EXPECT_EQ(browser.FirstShownRecord(), 1);
}

TEST_F(BrowserReports, TheSelectionCopiedIntoANewThemeFromTheToolBar) {
    CThemeGridDlg& browser = Browse("Parcels");
    Command(browser, CThemeGridDlg::kCopyToNewTheme);
    EXPECT_EQ(Messages(), std::vector<std::string>{"No records selected"});

    Select(*m_parcels, 2);
    uiClearAnswers();
    // A name is typed before cancelling, so a table made too early would be found under it by the
    // query below, whichever suffix it had.
    uiQueueAnswer(IDCANCEL, "type 3123 Cancelled");
    Command(browser, CThemeGridDlg::kCopyToNewTheme);
    EXPECT_EQ(Sqlite("SELECT count(*) FROM sqlite_master WHERE name LIKE 'Cancelled%';"), "0\n");

    const std::vector<int> rows = RowIDs(browser);
    uiClearAnswers();
    uiQueueAnswer(IDOK, "type 3123 East Parcel");
    Command(browser, CThemeGridDlg::kCopyToNewTheme);
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    // The whole rows are compared, so a field missing from the copy or a changed value shows as
    // different text.
    EXPECT_EQ(Sqlite("SELECT * FROM [East Parcel_Atr];"), Sqlite("SELECT * FROM Parcels_Atr WHERE GG_ID = 2;"));
    // ieee754() prints a double as its exact integer parts. Plain decimal output is rounded and
    // could hide a difference in the last bits of a coordinate.
    const std::string coords = "SELECT ID, SEQUENCE, ieee754(LONGITUDE), ieee754(LATITUDE), STARTMASK, ENDMASK FROM ";
    EXPECT_EQ(Sqlite(coords + "[East Parcel_Crd] ORDER BY ID, SEQUENCE;"),
              Sqlite(coords + "Parcels_Crd WHERE ID = 2 ORDER BY ID, SEQUENCE;"));
    EXPECT_EQ(Sqlite("SELECT Type, AttribKeyName FROM Themes WHERE Name = 'East Parcel';"), "2|GG_ID\n");
    // The new theme must be known to the open database as well as written to Themes, without the
    // project being opened again.
    EXPECT_NE(mapGetDatabase()->GetThemeByName("East Parcel"), nullptr);
    EXPECT_EQ(RowIDs(browser), rows) << "the page is not refilled";
}

// The attributes come from the view Parcel_Owners, but the shapes of this theme lie in the
// ordinary table Parcels_Crd, so the two halves of the copy are compared with different sources.
TEST_F(BrowserReports, AViewThemeIsCopiedLikeATable) {
    CThemeGridDlg& browser = Browse(kView);
    Select(*m_owners, 1);
    uiQueueAnswer(IDOK, "type 3123 Owners Copy");
    Command(browser, CThemeGridDlg::kCopyToNewTheme);
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    EXPECT_EQ(Sqlite("SELECT * FROM [Owners Copy_Atr];"), Sqlite("SELECT * FROM Parcel_Owners WHERE GG_ID = 1;"));
    EXPECT_EQ(Sqlite("SELECT count(*) FROM [Owners Copy_Crd];"),
              Sqlite("SELECT count(*) FROM Parcels_Crd WHERE ID = 1;"));
}

}  // namespace
