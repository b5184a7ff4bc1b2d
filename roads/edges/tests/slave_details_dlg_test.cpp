// The curve superelevation dialog on a real design file through its runner
// with queued answers: recalculation by either method, the rounding steps,
// moving past the ends, saving or not on a move, closing with and without
// a change or by Escape; the curve search; the flags the runner hands out.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "asked_tool_tip.h"
#include "core/record_buttons.h"
#include "curve_super_fixture.h"
#include "edges/curve_search_dlg.h"
#include "edges/edge_dialog_runners.h"
#include "edges/slave_details_dlg.h"

namespace {

using SD = CEdgeSlaveDetailsDlg;

// Both designs share their method and straight crossfall and differ in TRH_L, which is how the
// cases reach the two ways of working out a length. The width row gives 3.7 from chainage 0 on.
const char* const kRsaDesign =
    "[DesignCriteria]\nTRH_Method=1\nTRH_L=1\nGDM=1\nStraightSuper=-2,-2\n[SuperElevation_Width]\n0,3.7\n";
// The case loop compares with this pointer, not with the text, so a UK case must name this very
// constant to get its radius of 500 m. The expected length agrees with 100³ / (46.7 × 0.3 × 500) =
// 142.755 to three decimals; a radius of 20 m would give about 3569 m.
const char* const kUkDesign =
    "[DesignCriteria]\nTRH_Method=1\nTRH_L=0\nQFactor=0.3\nStraightSuper=-2,-2\n[SuperElevation_Width]\n0,3.7\n";

// One complete run of the dialog: the settings before it, the answers that drive it, and what the
// road and the job defaults must hold once it has closed.
struct DialogCase {
    const char* name;
    const char* design;
    int speed;
    const char* rounding;  // [Vazuv] SuperRounding before; null: none
    // Used up in the order in which windows open. The first pair belongs to the dialog itself, its
    // script running before the result closes it; the others answer the message boxes the script
    // or the closing raises. So each case has one answer more than it has boxes.
    std::vector<std::pair<int, const char*>> answers;
    int accepted;
    std::vector<std::string> boxes;
    // The first curve's length in afterwards (as its field showed it when
    // the update stored the fields).
    double firstIn;
    // Stays at 30 in each case, which shows that recalculating or saving curve 1 leaves its
    // neighbour alone.
    double secondIn;  // the second's
    const char* roundingAfter;  // null: not written
    // Written only in the cases where the update question is answered Yes; otherwise the key stays
    // absent.
    const char* autoList;       // [Vazuv] AutoList afterwards
};

// The fallback text tells a key that was never written from one that holds a value, so a case can
// require that nothing was stored.
std::string JobText(const char* key) {
    char text[128];
    coreGetJobDefault("Vazuv", key, "(none)", text, sizeof text);
    return text;
}

}  // namespace

class SlaveDetailsDialog : public CurveSuperTest {
protected:
    // Two curves: 1 right-hand at 100 (radius 20 unless given) with 20.72 m in and out at 4 %, 2
    // left-hand at 300 with 30 m.
    UI_LIST& TwoCurveRoad(const char* design, int speed, double firstRadius = 20) {
        // This is the opened road's own list, not a copy, so what the dialog stores can be read
        // back through the same reference.
        UI_LIST& list = Road(design, speed, "140,40,4,105,500", 1)->HorizontalElements();
        // Each row is type, start chainage, radius and curve number. An element ends where the
        // next one starts, so curve 1 runs from 100 to 160 and is 60 m long. A negative radius
        // turns left.
        Fill(list, {{'s', 0}, {'c', 100, firstRadius, 1}, {'s', 160}, {'c', 300, -20, 2}, {'s', 380}, {'s', 500}});
        // These are positions in the list, counted from 0 with the straights included, not curve
        // numbers: curve 1 is at 1 and curve 2 at 3.
        for (auto [index, length] : {std::pair{1, 20.72}, {3, 30.0}}) {
            HorElement& c = At(list, index);
            c.superelevation = 4;
            c.developmentIn = c.runOffOut = length;
            c.runOutIn = c.runOutOut = length / 2;
            // Two thirds of the development lies outside the curve, the same share Recalculate All
            // gives a curve between straights.
            c.developmentBeforeCurve = c.runOffAfterCurve = 66.667;
        }
        return list;
    }
};

// The runner returns 1 only where the closing question about the Edge levels is asked and answered
// Yes; each other way out gives 0.
TEST_F(SlaveDetailsDialog, RunsAsAnswered) {
    const std::string update = "Save Changes: Do you want to update the Edge levels with the new values?";
    const std::string saveCurve = "Save Changes: Do you want to save changes to this curve?";
    // The first case types 1 over the length before recalculating, because the curve already
    // starts at 20.72 and an idle button would otherwise pass. With a step of 5 the same length
    // goes up to 25. Refusing to save a typed 33 keeps 20.72, yet closing still asks about the
    // update. Close rewrites the rounding with three decimals, while Escape leaves the text "0,0"
    // as it was.
    const std::vector<DialogCase> cases{
        {"Recalculate by RSA: L = 20.72 m",
         kRsaDesign, 80, "0,0", {{IDOK, "type 1087 1; press 1573"}, {IDYES, ""}, {IDYES, ""}}, 1,
         {"Recalculate: Recalculate current Curve?", update}, 20.72, 30, "0.000, 0.000", "1,1,1,1,1,0,1,1"},
        {"Recalculate by UK: L = 142.755 m", kUkDesign, 100, nullptr, {{IDOK, "press 1573"}, {IDYES, ""}, {IDYES, ""}},
         1, {"Recalculate: Recalculate current Curve?", update}, 142.755, 30, "0.000, 0.000", "1,1,1,1,1,0,1,1"},
        {"Recalculate rounded up to 5 m", kRsaDesign, 80, "0.5, 5", {{IDOK, "press 1573"}, {IDYES, ""}, {IDYES, ""}},
         1, {"Recalculate: Recalculate current Curve?", update}, 25, 30, "0.500, 5.000", "1,1,1,1,1,0,1,1"},
        {"Recalculate declined, closed without change", kRsaDesign, 80, nullptr, {{IDOK, "press 1573"}, {IDNO, ""}},
         0, {"Recalculate: Recalculate current Curve?"}, 20.72, 30, "0.000, 0.000", "(none)"},
        {"Prev on the first curve stays there", kRsaDesign, 80, nullptr, {{IDOK, "press 1781"}, {IDOK, ""}}, 0,
         {"Horizontal Curve: You are at the first Horizontal curve"}, 20.72, 30, "0.000, 0.000", "(none)"},
        {"No to the save question keeps the curve", kRsaDesign, 80, nullptr,
         {{IDOK, "type 1087 33; press 1781"}, {IDNO, ""}, {IDOK, ""}, {IDNO, ""}}, 0,
         {saveCurve, "Horizontal Curve: You are at the first Horizontal curve", update}, 20.72, 30, "0.000, 0.000",
         "(none)"},
        {"Yes saves it before the move to the next", kRsaDesign, 80, nullptr,
         {{IDOK, "type 1087 33; press 1782"}, {IDYES, ""}, {IDYES, ""}}, 1, {saveCurve, update}, 33, 30,
         "0.000, 0.000", "1,1,1,1,1,0,1,1"},
        {"Next on the last curve stays there", kRsaDesign, 80, nullptr,
         {{IDOK, "press 1780; press 1782"}, {IDOK, ""}}, 0,
         {"Horizontal Curve: You are at the last Horizontal curve"}, 20.72, 30, "0.000, 0.000", "(none)"},
        {"Closing without change stores only the rounding", kRsaDesign, 80, "0,0", {{IDOK, "type 1730 5"}}, 0, {},
         20.72, 30, "0.000, 5.000", "(none)"},
        {"Escape stores nothing", kRsaDesign, 80, "0,0", {{IDCANCEL, "type 1087 33; type 1730 5"}}, 0, {}, 20.72,
         30, "0,0", "(none)"},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.name);
        // An answer left over from the case before would be taken by this case's first window and
        // shift all the others.
        uiClearAnswers();
        // Both keys are set anew for each case, since a run may write them and the next case must
        // not see that.
        coreSetJobDefault("Vazuv", "SuperRounding", c.rounding);
        coreSetJobDefault("Vazuv", "AutoList", nullptr);
        // The UK length at 100 km/h of a curve of 20 m is beyond the field.
        UI_LIST& list = TwoCurveRoad(c.design, c.speed, c.design == kUkDesign ? 500 : 20);
        // Queued once the road stands, in the order the windows will ask.
        for (const auto& [result, script] : c.answers)
            uiQueueAnswer(result, script);
        // Neither 0 nor 1, so the zeros checked below prove that the runner writes both flags even
        // when Recalculate All was not pressed.
        int recalculatedAll = 5;
        int warnings = 5;
        EXPECT_EQ(DisplayEdgeSlaveDetailsDlg(&list, 0, &recalculatedAll, &warnings), c.accepted);
        EXPECT_EQ(tMessageBoxTexts(), c.boxes);
        // The update stores what the field shows, so the UK length is 142.755 and not 142.755175;
        // the tolerance is fine enough to tell them apart.
        EXPECT_NEAR(At(list, 1).developmentIn, c.firstIn, 1e-6);
        EXPECT_NEAR(At(list, 3).developmentIn, c.secondIn, 1e-6);
        EXPECT_EQ(JobText("SuperRounding"), c.roundingAfter ? c.roundingAfter : "(none)");
        EXPECT_EQ(JobText("AutoList"), c.autoList);
        EXPECT_EQ(recalculatedAll, 0);
        EXPECT_EQ(warnings, 0);
        // Comes after the checks, which still read the road's list.
        dbfKillCurrentClass();
    }
}

TEST_F(SlaveDetailsDialog, ShowsTheCurveRoundedUp) {
    coreSetJobDefault("Vazuv", "SuperRounding", "0.5,5");
    UI_LIST& list = TwoCurveRoad(kRsaDesign, 80);
    // The fixture's 4 % is already a multiple of 0.5 and would hide the rounding. 3.6 must show as
    // 4.000, where rounding to the nearest step would give 3.5.
    At(list, 1).superelevation = 3.6;
    // The title adds this offset to the curve's number: 10 + 1 = 11.
    coreSetJobDefaultInt("Vazuv", "HorStartIndex", 10);
    dbfSetRoadDefaultInt("Vazuv", "HorStartIndex", 10);
    // Created directly instead of through the runner, so that its fields can be read while it is
    // open.
    SD dialog(m_frame.get(), &list, 0);
    ASSERT_TRUE(dialog.Create(m_frame.get()));
    auto text = [&](int id) {
        std::string t;
        dialog.GetDlgItemText(id, t);
        return t;
    };
    std::string title;
    dialog.GetWindowText(title);
    EXPECT_EQ(title, "Horizontal Curve No. 11");
    for (auto [id, shown] : std::vector<std::pair<int, const char*>>{{SD::kRadius, "20.000"},
                                                                      {SD::kDirection, "Right"},
                                                                      {SD::kCurveLength, "60.000"},
                                                                      {SD::kRate, "4.000"},
                                                                      {SD::kBcc, "100.000"},
                                                                      {SD::kLengthIn, "25.000"},
                                                                      {SD::kBeforeBcc, "66.667"},
                                                                      {SD::kEcc, "160.000"},
                                                                      {SD::kLengthOut, "25.000"},
                                                                      {SD::kAfterEcc, "66.667"},
                                                                      {SD::kRateRounding, "0.500"},
                                                                      {SD::kLengthRounding, "5.000"}})
        EXPECT_EQ(text(id), shown) << id;
    // The element keeps its unrounded values; a rounding step of 0 shows them.
    EXPECT_EQ(At(list, 1).developmentIn, 20.72);
    dialog.SetDlgItemText(SD::kLengthRounding, "0");
    // Setting the text does not move the focus, so the notice of leaving the field is sent by
    // hand; on it the dialog shows the lengths again with the new step.
    dialog.SendMessage(WM_COMMAND, MAKELONG(SD::kLengthRounding, EN_KILLFOCUS), 0);
    EXPECT_EQ(text(SD::kLengthIn), "20.720");
    dialog.SendMessage(WM_COMMAND, MAKELONG(SD::kLast, BN_CLICKED), 0);
    EXPECT_EQ(text(SD::kDirection), "Left");
    EXPECT_EQ(AskedToolTip(dialog, SD::kSearch), "Move to a specified horizontal curve");
    // The moves are the record buttons, drawn by their own objects.
    EXPECT_NE(dynamic_cast<CFirstButton*>(dialog.GetDlgItem(SD::kFirst)), nullptr);
    EXPECT_NE(dynamic_cast<CPrevButton*>(dialog.GetDlgItem(SD::kPrevious)), nullptr);
    EXPECT_NE(dynamic_cast<CNextButton*>(dialog.GetDlgItem(SD::kNext)), nullptr);
    EXPECT_NE(dynamic_cast<CLastButton*>(dialog.GetDlgItem(SD::kLast)), nullptr);
    dialog.DestroyWindow();
}

TEST_F(SlaveDetailsDialog, SearchGoesToTheCurveOrTheNearestOne) {
    UI_LIST& list = TwoCurveRoad(kRsaDesign, 80);
    // Opened at curve 2 by its number.
    SD dialog(m_frame.get(), &list, 2);
    ASSERT_TRUE(dialog.Create(m_frame.get()));
    ASSERT_NE(dialog.CurrentCurve(), nullptr);
    EXPECT_EQ(dialog.CurrentCurve()->number, 2);
    // The first search leaves curve 2, so the second has to move back to it. 99 and 100000 are
    // past the last number and end at the nearest curve, 2.
    for (auto [typed, found] : {std::pair{"1", 1}, {"99", 2}, {"100000", 2}}) {
        // Must be queued before the click, because the search opens and closes inside SendMessage.
        uiQueueAnswer(IDOK, std::string("type 1729 ") + typed);
        dialog.SendMessage(WM_COMMAND, MAKELONG(SD::kSearch, BN_CLICKED), 0);
        EXPECT_EQ(dialog.CurrentCurve()->number, found) << typed;
    }
    // Cancelled: 0, and the curve stays.
    uiQueueAnswer(IDCANCEL, "type 1729 2");
    dialog.SendMessage(WM_COMMAND, MAKELONG(SD::kSearch, BN_CLICKED), 0);
    EXPECT_EQ(dialog.CurrentCurve()->number, 2);
    dialog.DestroyWindow();
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(DisplayEdgeCurveSearch(), 0);
    // Accepted with nothing typed, the search gives 1.
    uiQueueAnswer(IDOK);
    EXPECT_EQ(DisplayEdgeCurveSearch(), 1);
}

TEST_F(SlaveDetailsDialog, RecalculateAllHandsOutItsFlags) {
    // Curve 1 between transitions far too short for its development.
    UI_LIST& list = Road(kRsaDesign, 80, "140,40,4,105,500", 1)->HorizontalElements();
    // The transitions run from 95 to 100 and from 160 to 165, 5 m each, while the development
    // needs 20.72 m. The curves are at positions 2 and 5 here, and no superelevation is filled in,
    // so the values checked later come from the recalculation.
    Fill(list, {{'s', 0}, {'t', 95}, {'c', 100, 20, 1}, {'t', 160}, {'s', 165}, {'c', 300, -20, 2}, {'s', 380},
                {'s', 500}});
    // The four answers go to the dialog, the confirmation, the completion message and the update
    // question, in that order.
    uiQueueAnswer(IDOK, "press 1574");
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDYES);
    int recalculatedAll = 0;
    int warnings = 0;
    EXPECT_EQ(DisplayEdgeSlaveDetailsDlg(&list, 0, &recalculatedAll, &warnings), 1);
    EXPECT_EQ(recalculatedAll, 1);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(tMessageBoxTexts(), (std::vector<std::string>{
                                      "Recalculate All: Are you sure you want to recalculate all the curves?",
                                      "Recalculate All: Recalculation complete.",
                                      "Save Changes: Do you want to update the Edge levels with the new values?"}));
    const std::vector<std::string> lines = ReportLines();
    // Stops the test here if the report is shorter, as the lines below are read by index.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "  Slave Super Warnings");
    EXPECT_EQ(lines[1], "  ====================");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "  Warning : Curve 1 Transition curves lengths too short");
    // Both curves worked out: the second between straights.
    EXPECT_EQ(At(list, 2).developmentBeforeCurve, 100);
    EXPECT_NEAR(At(list, 5).developmentIn, 20.72, 1e-9);
    // A straight leads into this curve, so it gets the two-thirds share; curve 1, led in by a
    // transition, has the full 100.
    EXPECT_EQ(At(list, 5).developmentBeforeCurve, 66.667);
    EXPECT_EQ(At(list, 5).edited, 1);
}

TEST_F(SlaveDetailsDialog, WithoutCurvesNothingIsDone) {
    UI_LIST& list = Road(kRsaDesign, 80, "140,40,4,105,500", 1)->HorizontalElements();
    Fill(list, {{'s', 0}, {'t', 50}, {'s', 100}});
    coreSetJobDefault("Vazuv", "SuperRounding", "0.25,2");
    // Without a curve the move and the single recalculation pass silently. Only Recalculate All
    // asks, and once it is confirmed, closing asks about the update although nothing was worked
    // out.
    uiQueueAnswer(IDOK, "press 1781; press 1573; press 1574");
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDNO);
    // Null is accepted for both flags when the caller does not want them.
    EXPECT_EQ(DisplayEdgeSlaveDetailsDlg(&list, 0, nullptr, nullptr), 0);
    EXPECT_EQ(tMessageBoxTexts(),
              (std::vector<std::string>{"Recalculate All: Are you sure you want to recalculate all the curves?",
                                        "Recalculate All: No horizontal curves, nothing to be done.",
                                        "Save Changes: Do you want to update the Edge levels with the new values?"}));
    // An empty list shows the rounding steps it stores again on Close.
    UI_LIST empty;
    uiQueueAnswer(IDOK);
    EXPECT_EQ(DisplayEdgeSlaveDetailsDlg(&empty, 0, nullptr, nullptr), 0);
    EXPECT_EQ(JobText("SuperRounding"), "0.250, 2.000");
}
