// SURVEYENTERPOINT with queued answers: the constants asked first, then
// points typed in "Survey Point Entry" added with the constants, a name that
// exists already added again, each listed in report order.

#include <string>
#include <vector>

#include "asked_tool_tip.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/points/enter_point_dlg.h"
#include "survey/points/point_edit_commands.h"
#include "survey_dialog_fixture.h"

namespace {

// Runs the point entry command from queued dialog answers, then checks both the stored points and
// the report lines it leaves. The answers are used in the order they are queued, so the helper has
// to queue them in the order the command opens its dialogs. Stored points are read back by walking
// the whole database, which also shows points that share a name.
class PointEnterTest : public tSurveyDialogTest {
protected:
    // The constants dialog answered with constants, then the entry steps, then Close.
    static void Enter(const std::string& constants, const std::string& steps) {
        uiQueueAnswer(IDOK, constants);
        uiQueueAnswer(IDOK);  // the print manager
        uiQueueAnswer(IDCANCEL, steps);
        surveyPointEnter();
    }
    // A reference of 0 ends the walk, so an empty database gives an empty vector. The same rec is
    // refilled at each step and push_back keeps a copy.
    static std::vector<SURVCOORD> All() {
        std::vector<SURVCOORD> points;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            points.push_back(rec);
        return points;
    }
};

TEST_F(PointEnterTest, TheConstantsAreAddedAndANameThatExistsIsAddedAgain) {
    AddPoint("A1", 5, 6, 7);
    // The second save types only a height, so name, y and x carry over from the first: 3 + 100
    // gives 103, then -4.25 + 100 gives 95.75, both at 1001, 2002.
    Enter("type 1038 1000; type 1039 2000; type 1040 100",
          "type 1113 A1; type 1038 1; type 1039 2; type 1040 3; press 1; type 1040 -4.25; press 1");
    std::vector<SURVCOORD> points = All();
    ASSERT_EQ(points.size(), 3u);
    std::vector<std::vector<double>> values;
    for (const SURVCOORD& rec : points) {
        EXPECT_STREQ(rec.name, "A1");
        EXPECT_EQ(rec.surface, 1);
        values.push_back({rec.y, rec.x, rec.z});
    }
    // Sorting frees the check from the database's walking order; 95.75 comes before 103 here,
    // while the report keeps the order of entry.
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<std::vector<double>>{{5, 6, 7}, {1001, 2002, 95.75}, {1001, 2002, 103}}));
    const std::vector<std::string> lines = LinesFrom("  Coordinate Entry");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], "  ================");
    EXPECT_EQ(lines[3], "  A1                   1001.000       2002.000    103.000  1");
    EXPECT_EQ(lines[4], "  A1                   1001.000       2002.000     95.750  1");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(listCommandSettings().pointName, "A1");
}

TEST_F(PointEnterTest, TheNameStartsAsMH1EachTimeAndPointsAreListedInTheDrawingsOrder) {
    NorthEast(true);
    dbfSetSurfaceStatus(2, 3, 0);
    // The first press saves the dialog as it opens. B7 is typed with blanks around it, which must
    // not reach the stored name.
    Enter("", "press 1; type 1113   B7 ; type 1038 10.5; type 1039 -20.25; select 1005 " +
                  std::string(dbfSurfaceName(2)) + "; press 1");
    const std::vector<std::string> lines = LinesFrom("  Coordinate Entry");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[3], "  MH1                     0.000          0.000      0.000  1");
    // With north-east on, x is listed before y, so -20.25 leads although 10.5 was typed first.
    EXPECT_EQ(lines[4], "  B7                    -20.250         10.500      0.000  2");
    EXPECT_EQ(listCommandSettings().pointName, "B7");
    // A command that saves no point comes between, so the B7 left by the last one must be gone
    // when the dialog is built directly.
    Enter("", "");
    CEnterPointDlg dialog(&Frame());
    ASSERT_TRUE(dialog.Create(&Frame()));
    std::string name;
    dialog.GetDlgItemText(CEnterPointDlg::kName, name);
    EXPECT_EQ(name, "MH1") << "each command starts from MH1 again";
    EXPECT_EQ(AskedToolTip(dialog, CEnterPointDlg::kY), "Point coordinate");
    EXPECT_EQ(AskedToolTip(dialog, CEnterPointDlg::kSurface), "Point surface");
    dialog.DestroyWindow();
}

TEST_F(PointEnterTest, CancelInTheConstantsDialogEndsTheCommandWithNoReport) {
    // Only the constants dialog gets an answer, as no later dialog should open.
    uiQueueAnswer(IDCANCEL);
    surveyPointEnter();
    EXPECT_TRUE(ReportLines().empty());
    EXPECT_TRUE(All().empty());
}

}  // namespace
