// "Common Points" on its own: OK only from the third pair on, Remove and the
// statistics following each change, the old point asked for and the new one
// offered for entry when the database lacks them, the caller's room for
// pairs, the list's residuals and what OK lists.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/helmert.h"
#include "core/survey_functions.h"
#include "helmert_fixture.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "survey/adjustments/helmert_common_dlg.h"
#include "survey/adjustments/helmert_dialog_runners.h"

namespace {

using CP = CTransformCommonDlg;

// The tests drive the "Common Points" dialog in two ways. Most open it modeless through Open, type
// pairs with Add, click with Press and read the controls back. The others queue answers with
// uiQueueAnswer and call surveyTransformCommonPointsDialog, which returns 1 for OK and 0 for
// Cancel. Both ways work on the one handle m_transform, so a test can compare what the dialog
// shows with what the fit holds. Expected values come from a separate fit of the same pairs, from
// NumpyFit or from literal text.
const HelmertModel kCommonModel = HelmertModel::Of(1.00042, -HelmertRadians(12, 5, 40), 500, 800, 20500, 30800);

// Each row is old y, old x and the disturbance in y and x given to the new point. The few
// millimetres of disturbance keep the residuals from being zero. Four rows cover both sides of the
// three-pair limit.
const std::vector<std::array<double, 4>> kCommonPoints = {
    {420.5, 760.25, 0.010, -0.004}, {610.75, 905.5, -0.006, 0.008}, {380.0, 990.125, 0.003, 0.012},
    {700.25, 640.0, -0.009, -0.005}};

// The fixture owns the transform and the dialog only works on it. A test that calls Open therefore
// also calls Close before it ends, so that no dialog is left holding a handle that TearDown has
// freed.
class CommonPoints : public HelmertTest {
protected:
    void SetUp() override {
        HelmertTest::SetUp();
        ASSERT_EQ(helmertInitTransform(&m_transform), 1);
    }
    void TearDown() override {
        helmertFreeTransform(m_transform);
        HelmertTest::TearDown();
    }
    // The dialog made modeless over the frame, for its controls to be read.
    void Open(int capacity = 100) {
        // The default of 100 is the same room that the runner tests give with their arrays of 100
        // point numbers.
        m_dialog = std::make_unique<CP>(&Frame(), m_transform, capacity);
        ASSERT_TRUE(m_dialog->Create(&Frame()));
    }
    void Close() {
        m_dialog->DestroyWindow();
        m_dialog.reset();
    }
    void Add(const std::string& oldName, const std::string& newName) {
        // The names go straight into the edit fields. SendMessage returns after the command has
        // been handled, so a test can read the controls on its next line. An answer for any dialog
        // or message that Add brings up has to be queued beforehand.
        m_dialog->SetDlgItemText(CP::kOldName, oldName.c_str());
        m_dialog->SetDlgItemText(CP::kNewName, newName.c_str());
        m_dialog->SendMessage(WM_COMMAND, MAKELONG(CP::kAdd, BN_CLICKED), 0);
    }
    // The command is sent to the dialog and not through the button, so a press proves nothing
    // about the button being enabled. Enabled checks that separately.
    void Press(int id) { m_dialog->SendMessage(WM_COMMAND, MAKELONG(id, BN_CLICKED), 0); }
    std::string Text(int id) const {
        std::string text;
        m_dialog->GetDlgItemText(id, text);
        return text;
    }
    std::vector<std::string> Statistics() const {
        // The order is count, scale, swing, percentage. FitShown returns the same order, so the
        // two can be compared whole.
        return {Text(CP::kCount), Text(CP::kScale), Text(CP::kSwing), Text(CP::kPercentage)};
    }
    bool Enabled(int id) const { return m_dialog->GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    CListBox& List() const { return *static_cast<CListBox*>(m_dialog->GetDlgItem(CP::kList)); }
    std::vector<std::string> ListLines() const {
        std::vector<std::string> lines;
        for (int i = 0; i < List().GetCount(); ++i) {
            std::string line;
            List().GetText(i, line);
            lines.push_back(line);
        }
        return lines;
    }
    // The statistics a fit of these pairs alone shows, with the percentage given.
    static std::vector<std::string> FitShown(const std::vector<HelmertPair>& pairs, const std::string& percentage) {
        // The pairs are fitted again from nothing in a handle of their own. Had a removal left
        // part of a pair behind in m_transform, the dialog's figures would differ from these.
        void* fresh = nullptr;
        helmertInitTransform(&fresh);
        for (const HelmertPair& p : pairs)
            helmertAddCommonPoint(fresh, p.y, p.x, p.Y, p.X, 1);
        int count = 0;
        double scale = 0, swing = 0, change = 0;
        helmertGetAccumulators(fresh, count, scale, swing, change);
        helmertFreeTransform(fresh);
        char text[3][32];
        std::snprintf(text[0], sizeof text[0], "%d", count);
        std::snprintf(text[1], sizeof text[1], "%.6f", scale);
        // The swing is shown as d.mmss with four places, so 37 degrees 41 minutes 12 seconds reads
        // 37.4112.
        std::snprintf(text[2], sizeof text[2], "%.4f", coreRadDms(swing, 1));
        // The percentage compares two successive fits. A fresh handle knows only one of them, so
        // the caller has to work it out.
        return {text[0], text[1], text[2], percentage};
    }
    // Gives the scale unrounded, since a percentage worked out from the six places shown would be
    // too coarse.
    static double Scale(const std::vector<HelmertPair>& pairs) {
        void* fresh = nullptr;
        helmertInitTransform(&fresh);
        for (const HelmertPair& p : pairs)
            helmertAddCommonPoint(fresh, p.y, p.x, p.Y, p.X, 1);
        int count = 0;
        double scale = 0, swing = 0, change = 0;
        helmertGetAccumulators(fresh, count, scale, swing, change);
        helmertFreeTransform(fresh);
        return scale;
    }

    void* m_transform = nullptr;
    std::unique_ptr<CP> m_dialog;
};

TEST_F(CommonPoints, OpensEmptyAndTakesOkFromTheThirdPairOn) {
    const std::vector<HelmertPair> pairs = StorePairs(kCommonModel, kCommonPoints);
    Open();
    // With no pairs the fields hold a plain "0" and not "0.000000", so these texts can't come from
    // FitShown.
    EXPECT_EQ(Statistics(), (std::vector<std::string>{"0", "0", "0", "0.000%"}));
    EXPECT_FALSE(Enabled(IDOK));
    EXPECT_FALSE(Enabled(CP::kRemove));
    // The heading is written to the report as soon as the dialog opens, before any pair is typed.
    EXPECT_EQ(ReportLines(), (std::vector<std::string>{"", "  Common Points", "  =============", ""}));
    // Entry i is the state after i + 1 pairs: one and two leave OK disabled, three and four enable
    // it.
    const bool okAfter[] = {false, false, true, true};
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        Add(pairs[i].oldName, pairs[i].newName);
        EXPECT_EQ(Enabled(IDOK), okAfter[i]) << i + 1 << " pairs";
        EXPECT_TRUE(Enabled(CP::kRemove));
        EXPECT_EQ(Text(CP::kCount), std::to_string(i + 1));
    }
    EXPECT_TRUE(Messages().empty());
    Close();
}

TEST_F(CommonPoints, BelowThreePairsOkCannotBePressed) {
    const std::vector<HelmertPair> pairs = StorePairs(kCommonModel, kCommonPoints);
    // The first answer types two pairs and tries OK. That must not close the dialog, so the second
    // answer is used as well, and the return value of 0 shows that it was Cancel that ended it.
    uiQueueAnswer(IDOK, AddingPair(pairs[0].oldName, pairs[0].newName) + AddingPair(pairs[1].oldName, pairs[1].newName));
    uiQueueAnswer(IDCANCEL);  // all the user can do then
    std::array<unsigned, 100> oldPoints{};
    EXPECT_EQ(surveyTransformCommonPointsDialog(m_transform, oldPoints.data(), 100), 0);
    // After Cancel the caller's array still holds the zeros it started with.
    EXPECT_EQ(oldPoints[0], 0u);
}

TEST_F(CommonPoints, RemovingAPairRefitsAtOnce) {
    // The second pair is out by half a metre: taking it away changes the scale visibly.
    std::vector<std::array<double, 4>> points = kCommonPoints;
    // These replace the disturbance of a few millimetres in the second row, giving an offset of
    // hypot(0.35, 0.42), about 0.547.
    points[1][2] = 0.35;
    points[1][3] = -0.42;
    const std::vector<HelmertPair> pairs = StorePairs(kCommonModel, points);
    Open();
    for (const HelmertPair& p : pairs)
        Add(p.oldName, p.newName);
    // The percentage is measured against the scale before the removal, so that scale is taken from
    // all four pairs.
    const double before = Scale(pairs);
    List().SetCurSel(1);
    Press(CP::kRemove);
    const std::vector<HelmertPair> left = {pairs[0], pairs[2], pairs[3]};
    char percentage[32];
    // The change is (before - after) * 100 / before, cut down to thousandths by floor and not
    // rounded. A change of 0.0129 shows as 0.012%, and one of -0.0121 as -0.013%.
    std::snprintf(percentage, sizeof percentage, "%.3lf%%",
                  std::floor((before - Scale(left)) * 100 / before * 1000) / 1000);
    EXPECT_NE(std::string(percentage), "0.000%") << "the case changes the scale by more than shows";
    EXPECT_EQ(Statistics(), FitShown(left, percentage));
    ASSERT_EQ(ListLines().size(), 3u);
    // Names are padded to 16 columns. Comparing the blanks after "O3" as well rules out a longer
    // name that begins the same way.
    EXPECT_EQ(ListLines()[1].substr(0, 6), "O3    ");
    EXPECT_EQ(List().GetCurSel(), 1) << "the pair that took the removed one's place";
    // The last line removed selects the one before it; fewer than three give OK up.
    Press(CP::kRemove);
    List().SetCurSel(1);
    Press(CP::kRemove);
    EXPECT_EQ(List().GetCurSel(), 0);
    EXPECT_FALSE(Enabled(IDOK));
    EXPECT_EQ(Text(CP::kCount), "1");
    EXPECT_EQ(Text(CP::kScale), "0") << "one pair fits nothing";
    Press(CP::kRemove);
    EXPECT_FALSE(Enabled(CP::kRemove));
    EXPECT_EQ(Statistics(), (std::vector<std::string>{"0", "0", "0", "0.000%"}));
    // The transform itself has to be empty too, not just the list and the fields.
    EXPECT_EQ(helmertGetPointCount(m_transform), 0);
    Close();
}

TEST_F(CommonPoints, PairsThatKeepTheScaleShowNoChangeOfIt) {
    // Exact pairs: every fit from two on has the model's scale, up to rounding.
    std::vector<std::array<double, 4>> points = kCommonPoints;
    // With a fifth point, three removals can be checked before only two pairs are left.
    points.push_back({455.5, 1020.75, 0, 0});
    for (auto& p : points)
        p[2] = p[3] = 0;
    const std::vector<HelmertPair> pairs = StorePairs(kCommonModel, points);
    Open();
    for (const HelmertPair& p : pairs) {
        Add(p.oldName, p.newName);
        // Rounding noise must not show. With the floor used for removals, a relative change of
        // -1e-15 would become floor(-1e-10) = -1 and read -0.001%.
        EXPECT_EQ(Text(CP::kPercentage), "0.000%") << "after adding " << p.oldName;
    }
    // The loop stops at two pairs because a single pair has no scale, and the drop to "0" would
    // count as a real change.
    while (List().GetCount() > 2) {
        List().SetCurSel(0);
        Press(CP::kRemove);
        EXPECT_EQ(Text(CP::kPercentage), "0.000%") << "with " << List().GetCount() << " pairs left";
    }
    Close();
}

TEST_F(CommonPoints, RemoveWithNothingSelectedSaysSo) {
    const std::vector<HelmertPair> pairs = StorePairs(kCommonModel, kCommonPoints);
    Open();
    Add(pairs[0].oldName, pairs[0].newName);
    // Index -1 clears the selection. Remove can still be pressed, since it is enabled as long as
    // the list holds a pair.
    List().SetCurSel(-1);
    Press(CP::kRemove);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Nothing selected"});
    EXPECT_EQ(helmertGetPointCount(m_transform), 1);
    Close();
}

TEST_F(CommonPoints, PointsTheDatabaseLacks) {
    AddPoint("OLD", 100, 200);
    AddPoint("NEW", 300, 400);
    // The answers are used in the order the windows appear: first the entry of the missing point,
    // then, if that was cancelled, the message. With no new name nothing is asked and no pair is
    // added. "old point entered" has to stay last, because the checks after the loop read the pair
    // it leaves in m_transform.
    const struct {
        const char* what;
        const char* oldName;
        const char* newName;
        std::vector<std::pair<int, std::string>> answers;
        std::vector<std::string> messages;
        int pairs;
    } cases[] = {
        {"old point not entered", "GONE", "NEW", {{IDCANCEL, ""}, {IDOK, ""}}, {"Base point not found"}, 0},
        {"new point not entered", "OLD", "GONE", {{IDCANCEL, ""}, {IDOK, ""}}, {"Target point not found"}, 0},
        {"new point entered", "OLD", "NEWER", {{IDOK, "type 9018 310.5; type 9020 420.25"}}, {}, 1},
        {"no new name", "OLD", "", {}, {}, 0},
        {"old point entered", "OLDER", "NEW", {{IDOK, "type 9018 110; type 9020 205"}}, {}, 1},
    };
    for (const auto& c : cases) {
        // Each case starts with an empty transform, made before Open hands it to the dialog. The
        // database is not reset, so points stored by one case are still there for the next.
        helmertFreeTransform(m_transform);
        helmertInitTransform(&m_transform);
        Open();
        uiClearAnswers();
        for (const auto& [result, steps] : c.answers)
            uiQueueAnswer(result, steps);
        Add(c.oldName, c.newName);
        EXPECT_EQ(Messages(), c.messages) << c.what;
        EXPECT_EQ(helmertGetPointCount(m_transform), c.pairs) << c.what;
        EXPECT_EQ(Text(CP::kCount), std::to_string(c.pairs)) << c.what;
        Close();
    }
    double oldY = 0, oldX = 0, newY = 0, newX = 0;
    // Pair 0 is the one from the last case, which typed 110 into field 9018 and 205 into field
    // 9020.
    helmertGetCommonPoint(m_transform, 0, oldY, oldX, newY, newX);
    EXPECT_EQ(oldY, 110) << "the old point entered is the one the pair uses";
    EXPECT_EQ(oldX, 205);
    // The old point entered is stored; a new point entered is the pair's alone.
    const auto stored = StoredPoints();
    EXPECT_EQ(stored.count("OLDER"), 1u);
    EXPECT_EQ(stored.count("NEWER"), 0u);
}

TEST_F(CommonPoints, TheCallersRoomForPairsIsNotExceeded) {
    std::vector<std::array<double, 4>> points;
    // The y values step by 7, so no two points coincide, and the remainder scatters x so that they
    // don't lie on a line. For i = 10 the row is 1070, 2003, 0, -0.001.
    for (int i = 0; i < 101; ++i)
        points.push_back({1000.0 + 7 * i, 2000.0 + (i * i) % 97, 0.001 * (i % 5), -0.001 * (i % 3)});
    const std::vector<HelmertPair> pairs = StorePairs(kCommonModel, points);
    // This answer types all 101 pairs and then presses OK. The message appears while the dialog is
    // still typing, so its answer comes second in the queue.
    uiQueueAnswer(IDOK, AddingPairs(pairs));
    uiQueueAnswer(IDOK);  // the message refusing the 101st
    std::array<unsigned, 100> oldPoints{};
    // The refusal drops just the extra pair; the dialog still ends with OK. The array has exactly
    // 100 places, so a 101st number would be written past its end.
    ASSERT_EQ(surveyTransformCommonPointsDialog(m_transform, oldPoints.data(), 100), 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"No more than 100 common points can be used"});
    EXPECT_EQ(helmertGetPointCount(m_transform), 100);
    EXPECT_EQ(transformCommandSettings().commonCount, 100);
    EXPECT_EQ(std::vector<unsigned>(oldPoints.begin(), oldPoints.end()),
              std::vector<unsigned>(m_oldRefs.begin(), m_oldRefs.begin() + 100));
}

TEST_F(CommonPoints, TheListShowsEachPairsResidualAndOkListsThePairs) {
    const std::vector<HelmertPair> pairs = StorePairs(kCommonModel, kCommonPoints);
    // Set before Open. It affects the order of the coordinates that OK lists, not the residual,
    // which is one distance and the same for either axis order.
    NorthEast(true);
    Open();
    for (const HelmertPair& p : pairs)
        Add(p.oldName, p.newName);
    // The expected residuals come from the reference fit to all four pairs. Each added pair
    // changes the residuals of the earlier ones, so the lines are compared after the last Add.
    const HelmertReference numpy = NumpyFit(pairs);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        char line[80];
        std::snprintf(line, sizeof line, "%-16s %-16s (%.3f)", pairs[i].oldName.c_str(), pairs[i].newName.c_str(),
                      std::hypot(numpy.residuals[i][0], numpy.residuals[i][1]));
        EXPECT_EQ(ListLines()[i], line);
    }
    // Clears the heading written on opening, so that the comparison covers only what OK writes.
    m_report.Clear();
    Press(IDOK);
    std::vector<std::string> expected;
    for (const HelmertPair& p : pairs) {
        char line[120];
        // x first in a north-east drawing.
        std::snprintf(line, sizeof line, "  %-16s %11.3lf %13.3lf - %-16s %11.3lf %13.3lf", p.oldName.c_str(), p.x, p.y,
                      p.newName.c_str(), p.X, p.Y);
        expected.push_back(line);
    }
    expected.push_back("");
    EXPECT_EQ(ReportLines(), expected);
    // The dialog object outlives OK, so its point numbers can still be read, in the order the
    // pairs were typed.
    EXPECT_EQ(m_dialog->OldPoints(), m_oldRefs);
    Close();
}

}  // namespace
