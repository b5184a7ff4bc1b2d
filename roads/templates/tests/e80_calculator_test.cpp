// The cumulative E80 calculator: the design traffic of a lane as the dialog
// shows and hands it on, its lane lists and shares, its fields kept in their
// ranges, the traffic classes, and the sums against an outside computation.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "asked_tool_tip.h"
#include "script_output.h"
#include "templates/e80_dlg.h"
#include "templates/e80_traffic.h"
#include "vazuv_fixture.h"

namespace {

using E80 = CE80Dlg;

// The calculator as its caller sees it at OK: the shown texts and the lane list.
class ShownE80 : public CE80Dlg {
public:
    using CE80Dlg::CE80Dlg;
    // The texts must be taken before the base class handles OK, because that ends the dialog and
    // its controls are gone once DoModal returns. The tests then read these copies.
    void OnOK() override {
        for (const int id : {kDaily, kInitialYear, kDesign, kLaneFactor})
            texts.push_back(Text(id));
        CComboBox* lanes = static_cast<CComboBox*>(GetDlgItem(kLane));
        for (int i = 0; i < lanes->GetCount(); ++i) {
            std::string line;
            lanes->GetLBText(i, line);
            laneList.push_back(line);
        }
        // With no selection GetCurSel is negative and lane stays empty, the same as when the blank
        // entry is chosen.
        if (lanes->GetCurSel() >= 0)
            lanes->GetLBText(lanes->GetCurSel(), lane);
        // This order is what the field numbers in FieldsStayInTheirRanges index: 0 is the axle
        // load, 6 the growth after opening.
        for (const int id :
             {kAxleLoad, kAxles, kFactor, kYearsBefore, kGrowthBefore, kDesignYears, kGrowthAfter})
            fields.push_back(Text(id));
        CE80Dlg::OnOK();
    }
    std::string Text(int id) const {
        std::string text;
        GetDlgItemText(id, text);
        return text;
    }
    // The lists are appended to at OK and never emptied, so one object serves for one accepted
    // run.
    std::vector<std::string> texts;  // E, Ei, design traffic, "(with Be = ...)"
    std::vector<std::string> laneList;
    std::string lane;
    std::vector<std::string> fields;
};

// Runs the real dialog from queued scripts, in which the numbers are control ids. Each Run makes a
// new dialog, so cases begin from the opening values rather than from those of the case before.
class E80Calculator : public VazuvTest {
protected:
    void SetUp() override {
        VazuvTest::SetUp();
        roadState().toolTips = 1;
        // Answers left in the queue by an earlier test would otherwise be taken by this test's
        // first dialog.
        uiClearAnswers();
    }
    void TearDown() override {
        uiClearAnswers();
        VazuvTest::TearDown();
    }
    // The dialog run on script, answered with OK.
    std::unique_ptr<ShownE80> Run(const std::string& script) {
        auto dialog = std::make_unique<ShownE80>(m_frame.get());
        // The answer has to be queued before DoModal, which takes it and does not return until the
        // dialog ends.
        uiQueueAnswer(IDOK, script);
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_EQ(dialog->DoModal(), IDOK) << script;
        return dialog;
    }
};

// Expected texts are rounded by printf rules from the full value, so the cases need no
// hand-rounded figures. Text beyond 63 characters would be cut.
std::string E80Text(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Checks the shown texts and the value handed on separately. Calculation happens at the press of
// 1573 only, so typing followed by OK still yields 0.
TEST_F(E80Calculator, ShowsAndHandsOnTheDesignTrafficOfTheCases) {
    // This is 2.02, and the full year's traffic is 2.02 * 365 * 1.01 = 744.673, or 223.4019 at a
    // share of 0.3.
    const double ei = 2.0 * 1.01;  // P = 80, N = 2, n = 4, one year at 1 %
    const struct {
        const char* script;
        std::vector<std::string> texts;
        double design;
    } cases[] = {
        // Opening: no axle load, nothing calculated; OK at once yields 0.
        {"", {"0.0", "0.0", "0.0", "(with Be = 0.00)"}, 0.0},
        // Typed but not recalculated: OK does not calculate.
        {"type 1556 80; type 1559 4", {"0.0", "0.0", "0.0", "(with Be = 0.00)"}, 0.0},
        // E = 2.0, Ei = 2.02 shown as 2.0; one year at 1 % with Be = 1.
        {"type 1556 80; type 1559 4; press 1573",
         {"2.0", "2.0", E80Text("%.1lf", ei * 365 * 1.01), "(with Be = 1.00)"},
         ei * 365 * 1.01},
        // The blank third entry of the list as it opens: no share.
        {"type 1556 80; type 1559 4; select 1567 ; press 1573",
         {"2.0", "2.0", "0.0", "(with Be = 0.00)"},
         0.0},
        // The fast shoulder of four lanes takes the share of its inner lane.
        {"type 1556 80; type 1559 4; select 1566 4 lanes; select 1567 Fast shoulder; press 1573",
         {"2.0", "2.0", E80Text("%.1lf", ei * 365 * 1.01 * 0.3), "(with Be = 0.30)"},
         ei * 365 * 1.01 * 0.3},
        // A recalculation with the axle load back at 0 gives 0 again.
        {"type 1556 80; type 1559 4; press 1573; type 1556 0; press 1573",
         {"0.0", "0.0", "0.0", "(with Be = 0.00)"},
         0.0},
    };
    for (const auto& c : cases) {
        const auto shown = Run(c.script);
        EXPECT_EQ(shown->texts, c.texts) << c.script;
        // The value handed on is not the rounded one: working on from the shown 2.0 would give
        // 737.3 instead of 744.673.
        EXPECT_NEAR(shown->GetDesignTraffic(), c.design, 1e-9) << c.script;
        // Even the largest case, 744.673, is far below the first class limit of 200000.
        EXPECT_EQ(e80TrafficClass(shown->GetDesignTraffic()), 0) << c.script;
    }
}

// Makes its dialog directly because Run answers with OK. The press of 1573 comes before the
// Cancel, so 744.673 is already calculated and is still there afterwards.
TEST_F(E80Calculator, CancelHandsOnNothingButTheLastCalculation) {
    ShownE80 dialog(m_frame.get());
    uiQueueAnswer(IDCANCEL, "type 1556 80; type 1559 4; press 1573");
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The caller asks only after OK; the value is the one last calculated.
    EXPECT_NEAR(dialog.GetDesignTraffic(), 2.02 * 365 * 1.01, 1e-9);
}

// The lane is kept by its name, not its place: Fast shoulder moves from fourth to fifth entry when
// four lanes become six. A lane missing from the new list, such as Lane 3 on four lanes, falls
// back to the first entry. The blank entry exists only until a lane count is chosen.
TEST_F(E80Calculator, LaneListsFollowTheLaneCountKeepingTheLaneShown) {
    const struct {
        const char* script;
        std::vector<std::string> list;
        const char* lane;
    } cases[] = {
        {"", {"Slow shoulder", "Lane 1", ""}, "Slow shoulder"},
        {"select 1566 2 lanes", {"Slow shoulder", "Lane 1"}, "Slow shoulder"},
        {"select 1566 4 lanes", {"Slow shoulder", "Lane 1", "Lane 2", "Fast shoulder"}, "Slow shoulder"},
        {"select 1566 6 lanes; select 1567 Lane 3; select 1566 4 lanes",
         {"Slow shoulder", "Lane 1", "Lane 2", "Fast shoulder"},
         "Slow shoulder"},
        {"select 1566 6 lanes; select 1567 Lane 2; select 1566 4 lanes",
         {"Slow shoulder", "Lane 1", "Lane 2", "Fast shoulder"},
         "Lane 2"},
        {"select 1566 4 lanes; select 1567 Fast shoulder; select 1566 6 lanes",
         {"Slow shoulder", "Lane 1", "Lane 2", "Lane 3", "Fast shoulder"},
         "Fast shoulder"},
        {"select 1566 6 lanes; select 1567 Fast shoulder; select 1566 2 lanes",
         {"Slow shoulder", "Lane 1"},
         "Slow shoulder"},
        {"select 1567 Lane 1; select 1566 6 lanes",
         {"Slow shoulder", "Lane 1", "Lane 2", "Lane 3", "Fast shoulder"},
         "Lane 1"},
    };
    for (const auto& c : cases) {
        const auto shown = Run(c.script);
        EXPECT_EQ(shown->laneList, c.list) << c.script;
        EXPECT_EQ(shown->lane, c.lane) << c.script;
    }
}

// Covers each entry of the three lane lists. A shoulder has the share of the lane beside it, so on
// six lanes the slow one matches Lane 1 and the fast one Lane 3.
TEST_F(E80Calculator, EachLaneTakesItsShare) {
    const struct {
        const char* lanes;
        const char* lane;
        const char* shown;
    } cases[] = {
        {"2 lanes", "Slow shoulder", "(with Be = 1.00)"}, {"2 lanes", "Lane 1", "(with Be = 1.00)"},
        {"4 lanes", "Slow shoulder", "(with Be = 0.95)"}, {"4 lanes", "Lane 1", "(with Be = 0.95)"},
        {"4 lanes", "Lane 2", "(with Be = 0.30)"},        {"4 lanes", "Fast shoulder", "(with Be = 0.30)"},
        {"6 lanes", "Slow shoulder", "(with Be = 0.70)"}, {"6 lanes", "Lane 1", "(with Be = 0.70)"},
        {"6 lanes", "Lane 2", "(with Be = 0.60)"},        {"6 lanes", "Lane 3", "(with Be = 0.25)"},
        {"6 lanes", "Fast shoulder", "(with Be = 0.25)"},
    };
    for (const auto& c : cases) {
        // The lane count comes first, as the lane names offered depend on it. An axle load above 0
        // is needed too: with 0 the recalculation shows a share of 0.00 whatever the lane.
        const auto shown = Run(std::string("type 1556 100; select 1566 ") + c.lanes + "; select 1567 " +
                               c.lane + "; press 1573");
        EXPECT_EQ(shown->texts[3], c.shown) << c.lanes << " " << c.lane;
    }
}

// A typed value outside its range is moved to the nearest limit and a message tells of it. The
// up-down buttons stop at the limit silently: six steps up from 2 axles would be 14, but the field
// ends at 12 with no message. Values exactly on a limit, such as 50 for the last growth, are
// accepted as typed.
TEST_F(E80Calculator, FieldsStayInTheirRanges) {
    const struct {
        const char* script;
        int field;  // in the order P, N, n, x, i1, y, i2
        const char* shown;
        bool told;  // a correction message
    } cases[] = {
        {"type 1556 600", 0, "500.000", true},
        {"type 1556 -3", 0, "0.000", true},
        {"type 1556 42.125", 0, "42.125", false},
        {"type 1557 13", 1, "12", true},
        {"type 1557 1", 1, "2", true},
        {"type 1559 7", 2, "6.000", true},
        {"type 1559 1.5", 2, "2.000", true},
        {"type 1562 0", 3, "1.0", true},
        {"type 1562 51", 3, "50.0", true},
        {"type 1563 60", 4, "50.0", true},
        {"type 1568 101", 5, "100.0", true},
        {"type 1568 0.5", 5, "1.0", true},
        {"type 1569 0", 6, "1.0", true},
        {"type 1569 50", 6, "50.0", false},
        // The up-down buttons step by their field's step, within its range.
        {"up 1558", 1, "4", false},
        {"up 1558; up 1558; up 1558; up 1558; up 1558; up 1558", 1, "12", false},
        {"down 1558", 1, "2", false},
        {"up 1560; up 1560", 2, "2.200", false},
        {"up 1564", 4, "1.1", false},
        {"down 1570", 6, "1.0", false},
        {"up 1570; up 1570; up 1570", 6, "1.3", false},
    };
    for (const auto& c : cases) {
        // The modal records are searched below, and a message box left from the previous case
        // would count as this one's.
        uiClearAnswers();
        const auto shown = Run(c.script);
        // Fatal, because the next line indexes the list with the case's field number.
        ASSERT_EQ(shown->fields.size(), 7u);
        EXPECT_EQ(shown->fields[static_cast<std::size_t>(c.field)], c.shown) << c.script;
        bool told = false;
        // Any message box counts; its wording is not compared.
        for (const ModalRecord& r : uiModalRecords())
            told = told || r.kind == "MessageBox";
        EXPECT_EQ(told, c.told) << c.script;
    }
    // The opening values.
    const auto opened = Run("");
    // The formats differ by field: three decimals for the load and the exponent, none for the
    // axles, one for the rest.
    EXPECT_EQ(opened->fields, (std::vector<std::string>{"0.000", "2", "2.000", "1.0", "1.0", "1.0", "1.0"}));
}

// A limit belongs to the class above it, so four limits separate classes 0 to 4 and the loop's k
// is the class just below limit k.
TEST_F(E80Calculator, TrafficClassesChangeAtEachLimit) {
    const double limits[] = {200000.0, 800000.0, 3000000.0, 12000000.0};
    for (int k = 0; k < 4; ++k) {
        const double limit = limits[k];
        // At the first limit this is 199999.9998, a real shortfall, so the class stays 0. The
        // 1e-13 case below is short by only 0.00000002 and already counts as reached.
        EXPECT_EQ(e80TrafficClass(limit * (1 - 1e-9)), k) << limit;
        EXPECT_EQ(e80TrafficClass(limit - 1), k) << limit;
        EXPECT_EQ(e80TrafficClass(limit), k + 1) << limit;
        // Within the tolerance of the limit: as good as reaching it.
        EXPECT_EQ(e80TrafficClass(limit * (1 - 1e-13)), k + 1) << limit;
        EXPECT_EQ(e80TrafficClass(limit * (1 + 1e-9)), k + 1) << limit;
    }
    EXPECT_EQ(e80TrafficClass(0), 0);
    // Beyond the last limit the class stays at 4, however large the traffic.
    EXPECT_EQ(e80TrafficClass(1e12), 4);
}

// Calls e80Calculate without the dialog, so these cases test the formula alone and may use figures
// no field would show.
TEST_F(E80Calculator, SumsAsAnOutsideComputationDoes) {
    // P, N, n, x, i1, y, i2, Be: every value apart from the others.
    const std::vector<std::vector<double>> cases = {
        {80, 2, 4, 1, 1, 1, 1, 1},
        {123.4, 6, 4.2, 3, 7.5, 20, 4.5, 0.95},
        {95, 4, 2.7, 12, 2.3, 15, 11, 0.25},
        {210.5, 10, 5.9, 1.5, 33, 40, 1.2, 0.6},
        {7.25, 12, 3.3, 49, 49.5, 99, 6.5, 0.3},
        {500, 2, 6, 2, 1, 12.5, 50, 0.7},
    };
    std::string command = "/usr/bin/python3 " TV_SOURCE_DIR "/roads/templates/tests/e80_reference.py";
    // Seventeen significant digits let the script read back exactly the same doubles. All cases go
    // into one call, eight numbers each.
    for (const auto& c : cases)
        for (const double v : c)
            command += " " + E80Text("%.17g", v);
    // The script answers with three numbers per case in the order they were given, so this loop
    // must go through the cases in the same order.
    std::istringstream out(CommandOutput(command));
    for (const auto& c : cases) {
        double e = 0, ei = 0, design = 0;
        // Stops at missing output; going on would compare the remaining cases with zeros.
        ASSERT_TRUE(out >> e >> ei >> design) << command;
        E80Inputs in;
        in.axleLoad = c[0];
        in.axles = static_cast<int>(c[1]);
        in.exponent = c[2];
        in.yearsToOpening = c[3];
        in.growthBefore = c[4];
        in.designYears = c[5];
        in.growthAfter = c[6];
        in.laneFactor = c[7];
        const E80Traffic ours = e80Calculate(in);
        // The tolerance is relative because the results differ widely in size. The axle load names
        // the case in a failure, as no two cases share one.
        EXPECT_NEAR(ours.daily, e, 1e-9 * std::fabs(e)) << c[0];
        EXPECT_NEAR(ours.initialYear, ei, 1e-9 * std::fabs(ei)) << c[0];
        EXPECT_NEAR(ours.design, design, 1e-9 * std::fabs(design)) << c[0];
    }
}

// Uses the second case of the sums, this time through the controls. The figures all differ, so two
// fields read in each other's place would show. The axles come to 6 by typing 4 and stepping up
// once, and Lane 1 of four lanes gives the 0.95.
TEST_F(E80Calculator, TakesEachFieldAsTheOutsideComputationDoes) {
    // Typed into the dialog, spun and chosen: each value reaches its own place.
    const auto shown =
        Run("type 1556 123.4; type 1557 4; up 1558; type 1559 4.2; type 1562 3; type 1563 7.5; "
            "select 1566 4 lanes; select 1567 Lane 1; type 1568 20; type 1569 4.5; press 1573");
    std::istringstream out(CommandOutput("/usr/bin/python3 " TV_SOURCE_DIR
                                         "/roads/templates/tests/e80_reference.py 123.4 6 4.2 3 7.5 20 4.5 0.95"));
    double e = 0, ei = 0, design = 0;
    // Without the script's three numbers there is nothing to compare the dialog with.
    ASSERT_TRUE(out >> e >> ei >> design);
    EXPECT_EQ(shown->texts, (std::vector<std::string>{E80Text("%.1lf", e), E80Text("%.1lf", ei),
                                                      E80Text("%.1lf", design), "(with Be = 0.95)"}));
    // The texts above agree only to one decimal; this compares the unrounded value.
    EXPECT_NEAR(shown->GetDesignTraffic(), design, 1e-9 * design);
}

// Uses Create instead of DoModal, since the tips are asked of a window that is open while the test
// goes on.
TEST_F(E80Calculator, OpensWithItsTips) {
    CE80Dlg dialog(m_frame.get());
    ASSERT_TRUE(dialog.Create(m_frame.get()));
    EXPECT_EQ(AskedToolTip(dialog, E80::kAxleLoad), "Enter the single axle load in kN");
    EXPECT_EQ(AskedToolTip(dialog, E80::kLane),
              "Select a lane for which the design distribution factor should be determined");
    EXPECT_EQ(AskedToolTip(dialog, E80::kRecalculate), "Click this button to calculate the design traffic");
    // A dialog opened with Create does not end by itself; its window is closed here, before the
    // object and the frame it belongs to go.
    dialog.DestroyWindow();
}

}  // namespace
