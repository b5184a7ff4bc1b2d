// The auxiliary lane dialog on a real single and dual road's edge sheets:
// the width points of the taper in, the lane and the taper out in the
// column of the lane's side, the rows they pass left blank, the templates
// chosen over the three parts, the speed profile's climbing lanes each at
// their own chainages, and a lane the sheets have no room for refused with
// nothing changed.

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "auxiliary_lane_fixture.h"
#include "core/ui_list.h"
#include "database/points/database_utilities.h"
#include "edges/auxiliary_lane_dlg.h"
#include "horizontal/road_elements.h"

namespace {

// The blank mark is a plain number, so the same row tables serve as input to the sheets and as
// expected values compared cell by cell.
constexpr double B = kLaneBlank;
const std::vector<std::pair<double, std::string>> kUrbanRoad = {{0, "Urban"}, {2000, "Urban"}};
// Columns are chainage, left width, right width. The widths differ at the two ends, so a result
// shows which neighbouring row a new width was taken from.
const LaneRows kSingleEnds = {{0, 3, 3}, {2000, 3.5, 4}};
// Each width equals its place in the row, counted from 0 at the chainage, so a lane written to the
// wrong column shows at once.
const LaneRows kDualEnds = {{0, 1, 2, 3, 4, 5, 6}, {2000, 1, 2, 3, 4, 5, 6}};
// Width 3.4, taper in 100, taper out 100, right side. With a lane from 500 to 800 the four width
// points fall at 400, 500, 800 and 900.
constexpr const char* kRightLane = "type 1847 3.4; type 1919 100; type 1922 100; check 1948";

// One lane and the Widths rows it must leave. The script is what is entered in the dialog before
// OK. With side 0 the script or the dialog's settings decide the side; otherwise a negative code
// is left and a positive one right.
struct LaneCase {
    const char* name;
    bool dual;
    LaneRows widths;
    double chainage1;
    double chainage2;
    int side;
    std::string script;
    LaneRows after;
};

// What the dialog shows as OK is pressed.
class WatchedLaneDlg : public CAuxiliaryLaneDlg {
public:
    using CAuxiliaryLaneDlg::CAuxiliaryLaneDlg;
    // Copies the texts and the enabled state before the base call, which may close the dialog;
    // once DoModal has returned there are no controls left to ask.
    void OnOK() override {
        GetWindowText(title);
        GetDlgItemText(kStart, start);
        GetDlgItemText(kEnd, end);
        chainagesEnabled = GetDlgItem(kStart)->IsWindowEnabled() != FALSE;
        CAuxiliaryLaneDlg::OnOK();
    }
    // Kept in the object so that the test can read them after DoModal. The flag starts true, so a
    // test expecting disabled chainages fails if OK was never handled.
    std::string title, start, end;
    bool chainagesEnabled = true;
};

}  // namespace

TEST_F(AuxiliaryLaneTest, ALaneSetsItsFourWidthPointsInTheColumnOfItsSide) {
    // The taper starts from the width of the row at or before it and ends on that of the row at or
    // after it, with no interpolation. In the first case 400 gets 3 from the row at 0, 500 and 800
    // get 3 + 3.4 = 6.4, and 900 gets 4 from the row at 2000. With a row at 400 holding 3.3, the
    // lane is 3.3 + 3.4 = 6.7 wide. Rows in between lose their width on the lane's side only. The
    // dual cases that type no tapers still expect 100 at both ends.
    const LaneCase cases[] = {
        {"width points only at the ends",
         false,
         kSingleEnds,
         500,
         800,
         0,
         kRightLane,
         {{0, 3, 3}, {400, B, 3}, {500, B, 6.4}, {800, B, 6.4}, {900, B, 4}, {2000, 3.5, 4}}},
        {"rows inside the lane blanked",
         false,
         {{0, 3, 3}, {450, 3.2, 3.1}, {600, 3.3, 3.6}, {2000, 3.5, 4}},
         500,
         800,
         0,
         kRightLane,
         {{0, 3, 3},
          {400, B, 3},
          {450, 3.2, B},
          {500, B, 6.4},
          {600, 3.3, B},
          {800, B, 6.4},
          {900, B, 4},
          {2000, 3.5, 4}}},
        {"a row at the lane start used",
         false,
         {{0, 3, 3}, {500, 3.2, 3.3}, {2000, 3.5, 4}},
         500,
         800,
         0,
         kRightLane,
         {{0, 3, 3}, {400, B, 3}, {500, 3.2, 6.4}, {800, B, 6.4}, {900, B, 4}, {2000, 3.5, 4}}},
        // The tapers' ends on rows of their own: those rows keep their widths.
        {"taper ends on existing rows",
         false,
         {{0, 3, 3}, {400, 3.2, 3.3}, {900, 3.4, 3.9}, {2000, 3.5, 4}},
         500,
         800,
         0,
         kRightLane,
         {{0, 3, 3}, {400, 3.2, 3.3}, {500, B, 6.7}, {800, B, 6.7}, {900, 3.4, 3.9}, {2000, 3.5, 4}}},
        {"left lane, chainages given end first",
         false,
         kSingleEnds,
         800,
         500,
         0,
         "type 1847 3.4; type 1919 100; type 1922 100; check 1947",
         {{0, 3, 3}, {400, 3, B}, {500, 6.4, B}, {800, 6.4, B}, {900, 3.5, B}, {2000, 3.5, 4}}},
        {"taper before the first row",
         false,
         kSingleEnds,
         50,
         300,
         0,
         kRightLane,
         {{-50, 3, 3}, {0, 3, B}, {50, B, 6.4}, {300, B, 6.4}, {400, B, 4}, {2000, 3.5, 4}}},
        {"lane past the last row",
         false,
         kSingleEnds,
         1800,
         2500,
         0,
         kRightLane,
         {{0, 3, 3}, {1700, B, 3}, {1800, B, 6.4}, {2000, 3.5, 4}, {2600, 3.5, 3}}},
        {"dual, right at the shoulder",
         true,
         kDualEnds,
         500,
         800,
         0,
         std::string(kRightLane) + "; check 1925",
         {{0, 1, 2, 3, 4, 5, 6},
          {400, B, B, B, B, B, 6},
          {500, B, B, B, B, B, 9.4},
          {800, B, B, B, B, B, 9.4},
          {900, B, B, B, B, B, 6},
          {2000, 1, 2, 3, 4, 5, 6}}},
        {"dual, left into the median",
         true,
         kDualEnds,
         500,
         800,
         0,
         "check 1947; check 1927; type 1847 2",
         {{0, 1, 2, 3, 4, 5, 6},
          {400, B, B, 3, B, B, B},
          {500, B, B, 5, B, B, B},
          {800, B, B, 5, B, B, B},
          {900, B, B, 3, B, B, B},
          {2000, 1, 2, 3, 4, 5, 6}}},
        // The graphical editor's pick: magnitude 1 the median, above 1 the shoulder.
        {"dual, side code right median",
         true,
         kDualEnds,
         800,
         500,
         1,
         "type 1847 1",
         {{0, 1, 2, 3, 4, 5, 6},
          {400, B, B, B, B, 5, B},
          {500, B, B, B, B, 6, B},
          {800, B, B, B, B, 6, B},
          {900, B, B, B, B, 5, B},
          {2000, 1, 2, 3, 4, 5, 6}}},
        {"dual, side code left shoulder",
         true,
         kDualEnds,
         500,
         800,
         -2,
         "type 1847 1",
         {{0, 1, 2, 3, 4, 5, 6},
          {400, B, 2, B, B, B, B},
          {500, B, 3, B, B, B, B},
          {800, B, 3, B, B, B, B},
          {900, B, 2, B, B, B, B},
          {2000, 1, 2, 3, 4, 5, 6}}},
    };
    for (const LaneCase& c : cases) {
        SCOPED_TRACE(c.name);
        CSpreadFrame* sheets = Road(c.dual, c.widths, kUrbanRoad);
        ASSERT_NE(sheets, nullptr);
        // Drops answers left over from opening the editor, so that the IDOK queued next goes to
        // the lane dialog.
        uiClearAnswers();
        uiQueueAnswer(IDOK, c.script);
        EXPECT_EQ(DisplayAuxiliaryLaneDlg(c.dual ? 1 : 0, sheets, nullptr, nullptr, c.chainage1, c.chainage2,
                                          c.side),
                  IDOK);
        // A dual road has six width columns after the chainage, a single road two.
        const LaneRows after = Widths(*sheets, c.dual ? 7 : 3);
        // Stops the test on a wrong row count, since the loop below indexes both tables by the
        // same row.
        ASSERT_EQ(after.size(), c.after.size());
        for (std::size_t r = 0; r < after.size(); ++r)
            for (std::size_t k = 0; k < after[r].size(); ++k)
                EXPECT_NEAR(after[r][k], c.after[r][k], 1e-9) << "row " << r + 1 << " column " << k + 1;
        // No template was chosen.
        EXPECT_EQ(Templates(*sheets), (std::vector<std::string>{"0.000 Urban", "2000.000 Urban"}));
        EXPECT_EQ(edgeState().listStale, 1);
        uiClearAnswers();
        // Queued ahead of closing the editor, so that questions it may ask are answered No and the
        // next case starts from a newly written design.
        uiQueueAnswer(IDNO);
        uiQueueAnswer(IDNO);
        dbfKillCurrentClass();
    }
}

// A chosen template gets a row at the start of its part, and the part's end gets a row going back
// to the template in force there. Rural on the taper in gives 400 Rural and 500 Urban. Where the
// next part has its own choice, the shared end takes a single row: 500 and 800 appear once in the
// second case.
TEST_F(AuxiliaryLaneTest, TemplatesChosenCoverTheirPartsAndNoChangeLeavesTheSheet) {
    const struct {
        const char* script;
        std::vector<std::string> after;
    } cases[] = {
        {"select 1923 Rural", {"0.000 Urban", "400.000 Rural", "500.000 Urban", "2000.000 Urban"}},
        {"select 1923 Rural; select 1924 Urban; select 1926 Rural",
         {"0.000 Urban", "400.000 Rural", "500.000 Urban", "800.000 Rural", "900.000 Urban",
          "2000.000 Urban"}},
        {"select 1924 Rural", {"0.000 Urban", "500.000 Rural", "800.000 Urban", "2000.000 Urban"}},
        {"select 1923 No Change; select 1924 No Change; select 1926 No Change",
         {"0.000 Urban", "2000.000 Urban"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        CSpreadFrame* sheets = Road(false, kSingleEnds, kUrbanRoad);
        ASSERT_NE(sheets, nullptr);
        uiClearAnswers();
        // Every case places the same lane, so its parts are 400 to 500, 500 to 800 and 800 to 900;
        // only the templates vary.
        uiQueueAnswer(IDOK, std::string(kRightLane) + "; " + c.script);
        EXPECT_EQ(DisplayAuxiliaryLaneDlg(0, sheets, nullptr, nullptr, 500, 800, 0), IDOK);
        EXPECT_EQ(Templates(*sheets), c.after);
        // Road left the Crossfalls sheet active. The dialog works on two other sheets and must
        // bring this one back.
        EXPECT_EQ(sheets->Sheet(), kEdgeCrossfallSheet);
        // The widths are added whatever the templates.
        EXPECT_EQ(Widths(*sheets, 3).size(), 6u);
        uiClearAnswers();
        uiQueueAnswer(IDNO);
        uiQueueAnswer(IDNO);
        dbfKillCurrentClass();
    }
}

// The second lane builds on the rows the first one left. Its taper starts at 1100 from the 4 at
// 600, not from the 3 at 0, so the lane is 4 + 3.5 = 7.5 wide, where the first is 3 + 3.5 = 6.5.
TEST_F(AuxiliaryLaneTest, ClimbingLanesEachTakeTheirOwnChainagesTapersAndTemplates) {
    CSpreadFrame* sheets = Road(false, kSingleEnds, kUrbanRoad);
    ASSERT_NE(sheets, nullptr);
    // A marker value: if the dialog stored a chainage of its own, the 11 checked at the end would
    // be gone.
    dbfSetRoadDefaultDouble("AuxiliaryLane", "LaneStart", 11);
    UI_LIST lanes;
    // The second and third values are the lane's start and end chainage. The objects are allocated
    // here and stay in the list until Destroy at the end of the test.
    lanes.Add(new Coord(0.0, 300.0, 500.0));
    lanes.Add(new Coord(0.0, 1200.0, 1400.0));
    uiQueueAnswer(IDOK, "type 1847 3.5; check 1948; select 1924 Rural");
    // Built directly rather than through DisplayAuxiliaryLaneDlg, so that the watched texts can be
    // read afterwards. Both chainages are blank because the list supplies them.
    WatchedLaneDlg dialog(0, sheets, m_frame.get(), &lanes, kEdgeBlankCell, kEdgeBlankCell, 0);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.title, "Add Climbing lanes");
    EXPECT_EQ(dialog.start, "N/A");
    EXPECT_EQ(dialog.end, "N/A");
    EXPECT_FALSE(dialog.chainagesEnabled);
    const LaneRows expected = {{0, 3, 3},    {200, B, 3},    {300, B, 6.5},  {500, B, 6.5}, {600, B, 4},
                               {1100, B, 4}, {1200, B, 7.5}, {1400, B, 7.5}, {1500, B, 4},  {2000, 3.5, 4}};
    const LaneRows after = Widths(*sheets, 3);
    ASSERT_EQ(after.size(), expected.size());
    for (std::size_t r = 0; r < after.size(); ++r)
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(after[r][k], expected[r][k], 1e-9) << "row " << r + 1 << " column " << k + 1;
    // Only the lane part has a template, so the tapers add no rows: each lane gives Rural at its
    // start and Urban again at its end.
    EXPECT_EQ(Templates(*sheets),
              (std::vector<std::string>{"0.000 Urban", "300.000 Rural", "500.000 Urban", "1200.000 Rural",
                                        "1400.000 Urban", "2000.000 Urban"}));
    // The lanes' own chainages are not the dialog's settings.
    EXPECT_DOUBLE_EQ(dbfGetRoadDefaultDouble("AuxiliaryLane", "LaneStart", -1), 11);
    // The other entries are stored as usual. The width is positive for a right lane, and the
    // template is kept as a number, 2 being Rural's number in the design's TemplateIndex too.
    EXPECT_DOUBLE_EQ(dbfGetRoadDefaultDouble("AuxiliaryLane", "LaneWidth", 0), 3.5);
    EXPECT_EQ(dbfGetRoadDefaultInt("AuxiliaryLane", "LaneTemplate", -1), 2);
    lanes.Destroy();
}

TEST_F(AuxiliaryLaneTest, ALaneTheSheetsHaveNoRoomForIsRefusedWithBothSheetsUnchanged) {
    // Limits the sheets to 100 rows, which the assertion on MaxRow confirms; it has to be set
    // before Road opens the editor.
    coreSetDefault("Vazuv", "EdgeControl", "100");
    LaneRows full, nearlyFull;
    std::vector<std::pair<double, std::string>> fullTemplates;
    for (int r = 0; r < 100; ++r) {
        // Rows lie every 10 from 0 to 990, while the lane's points at 405, 505, 805 and 905 fall
        // between them, so none can reuse a row.
        full.push_back({r * 10.0, 3, 3});
        fullTemplates.push_back({r * 10.0, "Urban"});
        if (r < 96)
            nearlyFull.push_back({r * 10.0, 3, 3});
    }
    // Full widths need 100 + 4 = 104 rows. Full templates need 100 + 2 = 102, for the start and
    // end of the taper in; there the Widths sheet has room, yet it must stay unchanged too.
    const struct {
        const char* name;
        LaneRows widths;
        std::vector<std::pair<double, std::string>> templates;
        const char* script;
        const char* told;
    } cases[] = {
        {"widths full", full, kUrbanRoad, kRightLane,
         "Edge control points = 104, exceeds the maximum of 100"},
        {"templates full", kSingleEnds, fullTemplates, "type 1919 100; check 1948; select 1923 Rural",
         "Edge control points = 102, exceeds the maximum of 100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CSpreadFrame* sheets = Road(false, c.widths, c.templates);
        ASSERT_NE(sheets, nullptr);
        ASSERT_EQ(sheets->MaxRow(), 100);
        const LaneRows widths = Widths(*sheets, 3);
        const std::vector<std::string> templates = Templates(*sheets);
        uiClearAnswers();
        // Refused, the dialog stays open to be cancelled.
        uiQueueAnswer(IDOK, c.script);
        // Answers the message; the IDCANCEL after it closes the lane dialog, which is still open.
        uiQueueAnswer(IDOK);
        uiQueueAnswer(IDCANCEL);
        // A known stored width: the first case types 3.4 and is refused, so finding 1.5 afterwards
        // shows that a refused lane stores no settings.
        dbfSetRoadDefaultDouble("AuxiliaryLane", "LaneWidth", 1.5);
        EXPECT_EQ(DisplayAuxiliaryLaneDlg(0, sheets, nullptr, nullptr, 505, 805, 0), IDCANCEL);
        // Exactly one message, so the refusal is not repeated for each row or sheet.
        EXPECT_EQ(EdgeMessagesShown(c.told), 1);
        EXPECT_EQ(Widths(*sheets, 3), widths);
        EXPECT_EQ(Templates(*sheets), templates);
        EXPECT_DOUBLE_EQ(dbfGetRoadDefaultDouble("AuxiliaryLane", "LaneWidth", 0), 1.5);
        uiClearAnswers();
        uiQueueAnswer(IDNO);
        uiQueueAnswer(IDNO);
        dbfKillCurrentClass();
    }
    // Four rows into a sheet four rows short of full: the last row kept.
    CSpreadFrame* sheets = Road(false, nearlyFull, kUrbanRoad);
    ASSERT_NE(sheets, nullptr);
    uiClearAnswers();
    uiQueueAnswer(IDOK, kRightLane);
    EXPECT_EQ(DisplayAuxiliaryLaneDlg(0, sheets, nullptr, nullptr, 505, 805, 0), IDOK);
    const LaneRows after = Widths(*sheets, 3);
    // 96 rows and the four new ones fill the sheet exactly, so the limit itself is allowed. The
    // old last row, 95 * 10 = 950, must not have been pushed out.
    ASSERT_EQ(after.size(), 100u);
    EXPECT_DOUBLE_EQ(after.back()[0], 950.0);
    uiClearAnswers();
    uiQueueAnswer(IDNO);
    uiQueueAnswer(IDNO);
    dbfKillCurrentClass();

    // The three templates share the lane's two inner ends: four rows, which
    // a Templates sheet four short of full takes.
    std::vector<std::pair<double, std::string>> nearlyFullTemplates(fullTemplates.begin(),
                                                                    fullTemplates.begin() + 96);
    sheets = Road(false, kSingleEnds, nearlyFullTemplates);
    ASSERT_NE(sheets, nullptr);
    uiClearAnswers();
    uiQueueAnswer(IDOK,
                  std::string(kRightLane) + "; select 1923 Rural; select 1924 Rural; select 1926 Rural");
    // Counted part by part the templates would need six ends, but the parts meet at 505 and 805,
    // which leaves four rows: 96 + 4 = 100.
    EXPECT_EQ(DisplayAuxiliaryLaneDlg(0, sheets, nullptr, nullptr, 505, 805, 0), IDOK);
    // Rural from the taper start up to the taper end.
    std::vector<std::string> expected;
    // Builds the 96 rows of the grid plus the four ends in chainage order. Old rows inside the
    // parts stay but turn Rural, such as 410 and 900; the row at 905 goes back to Urban.
    for (int x = 0; x <= 950; x += 5)
        if (x % 10 == 0 || x == 405 || x == 505 || x == 805 || x == 905)
            expected.push_back(std::to_string(x) + ".000 " + (x >= 405 && x < 905 ? "Rural" : "Urban"));
    EXPECT_EQ(Templates(*sheets), expected);
}

// A refusal changes nothing, so one road serves all the steps. The second half then stores
// settings without a sheet and uses them in a later dialog.
TEST_F(AuxiliaryLaneTest, AWrongRangeOrZeroWidthKeepsTheDialogOpenAndTheSettingsAreKept) {
    CSpreadFrame* sheets = Road(false, kSingleEnds, kUrbanRoad);
    ASSERT_NE(sheets, nullptr);
    const LaneRows before = Widths(*sheets, 3);
    const struct {
        double start, end;
        const char* script;
        const char* told;
    } refused[] = {
        {800, 800, kRightLane,
         "End chainage value that is less than or equal to Start chainage value is not allowed"},
        {500, 800, "type 1847 0; check 1948", "Zero lane width specified. Please specify a lane width"},
    };
    // Equal chainages are refused as well; only chainages given in reverse order are accepted, as
    // the left lane case above shows.
    for (const auto& c : refused) {
        SCOPED_TRACE(c.told);
        uiClearAnswers();
        uiQueueAnswer(IDOK, c.script);
        uiQueueAnswer(IDOK);
        uiQueueAnswer(IDCANCEL);
        EXPECT_EQ(DisplayAuxiliaryLaneDlg(0, sheets, nullptr, nullptr, c.start, c.end, 0), IDCANCEL);
        EXPECT_EQ(EdgeMessagesShown(c.told), 1);
        EXPECT_EQ(Widths(*sheets, 3), before);
    }
    // A left lane typed once is what the dialog opens on next time.
    uiClearAnswers();
    uiQueueAnswer(IDOK,
                  "type 1847 2.5; type 1919 50; type 1922 70; check 1947; type 1920 600; type 1921 900");
    // With no sheets to write to, OK stores the settings alone, and the open editor's widths stay
    // as they were.
    EXPECT_EQ(DisplayAuxiliaryLaneDlg(0, nullptr, nullptr, nullptr, kEdgeBlankCell, kEdgeBlankCell, 0), IDOK);
    EXPECT_EQ(Widths(*sheets, 3), before);
    // The side is kept in the sign of the width: 2.5 on the left is stored as -2.5.
    EXPECT_DOUBLE_EQ(dbfGetRoadDefaultDouble("AuxiliaryLane", "LaneWidth", 0), -2.5);
    EXPECT_DOUBLE_EQ(dbfGetRoadDefaultDouble("AuxiliaryLane", "LaneEnd", 0), 900);
    uiClearAnswers();
    // No script: side, width, tapers and chainages must all come from the stored settings, the
    // blank chainages passed below leaving the stored ones in use.
    uiQueueAnswer(IDOK);
    EXPECT_EQ(DisplayAuxiliaryLaneDlg(0, sheets, nullptr, nullptr, kEdgeBlankCell, kEdgeBlankCell, 0), IDOK);
    // The tapers differ, so swapping them would show: 600 - 50 = 550 and 900 + 70 = 970. The lane
    // is 3 + 2.5 = 5.5 wide in the left column, and its taper ends on the 3.5 of the last row.
    const LaneRows expected = {{0, 3, 3},     {550, 3, B},   {600, 5.5, B},
                               {900, 5.5, B}, {970, 3.5, B}, {2000, 3.5, 4}};
    const LaneRows after = Widths(*sheets, 3);
    ASSERT_EQ(after.size(), expected.size());
    for (std::size_t r = 0; r < after.size(); ++r)
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(after[r][k], expected[r][k], 1e-9) << "row " << r + 1 << " column " << k + 1;
}
