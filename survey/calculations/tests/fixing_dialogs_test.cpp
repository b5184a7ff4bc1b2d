// The intersection, resection and trilateration dialogs: each opens on the
// calculation state, offers "Process" and "Close", opens its own help page
// on F1 and gives each control its own tip.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "calc_fixture.h"
#include "survey/calculations/intersect_calc_dlg.h"
#include "survey/calculations/intersection_commands.h"
#include "survey/calculations/resection_calc_dlg.h"
#include "survey/calculations/trilaterate_calc_dlg.h"

namespace {

using I = CIntersectCalcDlg;
using R = CResectionCalcDlg;
using T = CTrilaterateCalcDlg;

// One row per dialog, so that both tests below put the same checks to all three. The maps are
// keyed by control id and belong to one dialog class, so ids must not be carried from one row to
// another.
struct FixingDialogCase {
    const char* caption;
    const char* page;
    // Runs the dialog modally through its command and returns only once it is closed, so its
    // answers have to be queued beforehand.
    std::function<int()> run;
    // Builds the dialog without opening it. The test creates the window itself and can then read
    // the controls while it stands open.
    std::function<std::unique_ptr<CDialog>(CWnd*)> make;
    // Each field's text as the state below opens it, and each control's tip.
    std::map<int, std::string> shown;
    // Tips are listed for the surface control too, though `shown` has no text for it.
    std::map<int, std::string> tips;
};

const char* kSurfaceTip = "Surface on which the new point should be created";

std::vector<FixingDialogCase> Cases() {
    return {
        {"Intersection Calculation",
         "Intersection_Calculation_Dialog.htm",
         surveyIntersectCalcDialog,
         [](CWnd* parent) { return std::make_unique<I>(parent); },
         {{I::kFirst, "ONE"},
          {I::kFirstDirection, "12.3000"},
          {I::kSecond, "TWO"},
          {I::kSecondDirection, "-45.1530"},
          {I::kTarget, "NEW4"}},
         {{I::kFirst, "Name of the first existing point"},
          {I::kSecond, "Name of the second existing point"},
          {I::kFirstDirection, "Oriented direction from the first point to the target"},
          {I::kSecondDirection, "Oriented direction from the second point to the target"},
          {I::kTarget, "Name of the point to be created"},
          {I::kSurface, kSurfaceTip}}},
        {"Resection Calculation",
         "Resection_Calculation_Dialog.htm",
         surveyResectionCalcDialog,
         [](CWnd* parent) { return std::make_unique<R>(parent); },
         {{R::kFirst, "ONE"},
          {R::kFirstDirection, "12.3000"},
          {R::kSecond, "TWO"},
          {R::kSecondDirection, "-45.1530"},
          {R::kThird, "THREE"},
          {R::kThirdDirection, "300.0001"},
          {R::kTarget, "NEW4"}},
         {{R::kFirst, "Name of the relevant observed point"},
          {R::kSecond, "Name of the relevant observed point"},
          {R::kThird, "Name of the relevant observed point"},
          {R::kFirstDirection, "Direction from the station to the observed point"},
          {R::kSecondDirection, "Direction from the station to the observed point"},
          {R::kThirdDirection, "Direction from the station to the observed point"},
          {R::kTarget, "Name of the point to be created (the station)"},
          {R::kSurface, kSurfaceTip}}},
        {"Trilateration Calculation",
         "Trilateration_Calculation_Dialog.htm",
         surveyTrilaterateCalcDialog,
         [](CWnd* parent) { return std::make_unique<T>(parent); },
         {{T::kFirst, "ONE"},
          {T::kFirstDistance, "60.250"},
          {T::kSecond, "TWO"},
          {T::kSecondDistance, "80.125"},
          {T::kTarget, "NEW4"}},
         {{T::kFirst, "Name of the relevant station"},
          {T::kSecond, "Name of the relevant station"},
          {T::kFirstDistance, "Horizontal distance from the relevant point to the target"},
          {T::kSecondDistance, "Horizontal distance from the relevant point to the target"},
          {T::kTarget, "Name of the point to be created"},
          {T::kSurface, kSurfaceTip}}},
    };
}

// All three dialogs read this one state, each taking the part it needs: the intersection two
// angles, the resection three, the trilateration the two distances.
class FixingDialogs : public CalcTest {
protected:
    void SetUp() override {
        // The base goes first, so the values below stand over anything it sets.
        CalcTest::SetUp();
        SurveyCalcState& state = surveyCalcState();
        state.firstStation = "ONE";
        state.secondStation = "TWO";
        state.thirdStation = "THREE";
        state.targetPoint = "NEW4";
        // Angles are held in radians and shown as D.MMSS: 12.5° is 12° 30' 00", hence "12.3000".
        state.angle1 = CalcRadians(12.5);
        // The minus stands before the whole sum, so minutes and seconds count the same way as the
        // degrees: −(45° 15' 30") shows as "-45.1530".
        state.angle2 = -CalcRadians(45 + 15 / 60.0 + 30 / 3600.0);
        // A single second checks the zero padding: 300° 00' 01" must show as "300.0001".
        state.angle3 = CalcRadians(300 + 1 / 3600.0);
        // Distances show three decimals, so 60.25 is expected as "60.250".
        state.distance1 = 60.25;
        state.distance2 = 80.125;
    }
};

TEST_F(FixingDialogs, EachOpensOnTheStateWithProcessAndClose) {
    for (const FixingDialogCase& c : Cases()) {
        SCOPED_TRACE(c.caption);
        auto dialog = c.make(&Frame());
        // Everything after this reads the open window, so a failure here ends the whole test,
        // leaving out the dialogs still to come.
        ASSERT_TRUE(dialog->Create(&Frame()));
        std::string text;
        dialog->GetWindowText(text);
        EXPECT_EQ(text, c.caption);
        ExpectCalcTexts(*dialog, c.shown);
        dialog->GetDlgItemText(IDOK, text);
        EXPECT_EQ(text, "Process");
        dialog->GetDlgItemText(IDCANCEL, text);
        EXPECT_EQ(text, "Close");
        ExpectCalcTips(*dialog, c.tips);
        // The "Process" button is the one control checked for having no tip.
        EXPECT_EQ(AskedToolTip(*dialog, IDOK), "");
        // The window is closed before the pointer deletes its dialog at the end of the pass.
        dialog->DestroyWindow();
    }
}

TEST_F(FixingDialogs, F1OpensEachDialogsOwnPage) {
    for (const FixingDialogCase& c : Cases()) {
        SCOPED_TRACE(c.caption);
        MakeHelpPage(c.page);
        // Each pass starts afresh, since record 0 below must belong to this dialog and not to the
        // one before.
        uiClearAnswers();
        // F1 is pressed while the dialog is up, then Cancel closes it, which is why the run
        // returns 0.
        uiQueueAnswer(IDCANCEL, "key 1000 F1");
        EXPECT_EQ(c.run(), 0);
        // Must stop the test when nothing was recorded, as the next lines index the first record.
        ASSERT_FALSE(uiModalRecords().empty());
        EXPECT_EQ(uiModalRecords()[0].kind, "Help");
        EXPECT_EQ(uiModalRecords()[0].text, std::string("Survey/Dialogs/") + c.page);
    }
}

}  // namespace
