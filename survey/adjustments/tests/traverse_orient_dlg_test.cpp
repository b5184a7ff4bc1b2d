// "Orientation Correction" through its runner: the computed correction
// shown in D.MMSS to whole seconds, the value left taken back in radians,
// a value out of range refused with the dialog left open, Cancel keeping the
// computed one.

#include <cmath>
#include <numbers>
#include <string>

#include "platform/ui/ui_defs.h"
#include "survey/adjustments/adjustment_dialog_runners.h"
#include "survey/adjustments/traverse_orient_dlg.h"
#include "survey/entry/survey_settings_books.h"
#include "survey_dialog_fixture.h"

namespace {

using TO = CTraverseOrientDlg;

// The three parts are added with their own signs, so a negative angle is written by negating the
// result: -RadiansOf(1, 5, 30), not a minus on the degrees.
double RadiansOf(double degrees, double minutes, double seconds) {
    return (degrees + minutes / 60 + seconds / 3600) * std::numbers::pi / 180;
}

class TraverseOrientDialog : public tSurveyDialogTest {
protected:
    // Gives each test the traverse book's initial settings, as the runner reads and writes the
    // shared orientation there.
    void SetUp() override {
        tSurveyDialogTest::SetUp();
        surveyInitTraverseBook();
    }
    // Returns a value, so it can't use ASSERT, which needs a void function.
    std::string Shown(double correction) {
        TO dialog(&Frame(), correction);
        EXPECT_TRUE(dialog.Create(&Frame()));
        std::string text;
        dialog.GetDlgItemText(TO::kCorrection, text);
        dialog.DestroyWindow();
        return text;
    }
};

TEST_F(TraverseOrientDialog, ShowsTheCorrectionInDmsToWholeSeconds) {
    struct Case {
        double radians;
        const char* shown;
    };
    // 0.0123 radians are 2537.06 seconds, 42 minutes 17. Rounding must carry: 59.6 seconds becomes
    // 0.0100, not 0.0060.
    for (const Case& c : {Case{0.0123, "0.4217"}, Case{-0.0123, "-0.4217"}, Case{RadiansOf(0, 0, 59.6), "0.0100"},
                          Case{RadiansOf(12, 59, 59.7), "13.0000"}, Case{0.0, "0.0000"}})
        EXPECT_EQ(Shown(c.radians), c.shown) << c.radians;
}

TEST_F(TraverseOrientDialog, OkTakesTheTypedDmsBackInRadians) {
    traverseBookSettings().orientation = 0.0123;
    uiQueueAnswer(IDOK);  // accepting the value shown
    EXPECT_EQ(surveyTraverseOrientDialog(), 1);
    // Accepting the text gives the rounded 42'17", about 3e-7 radians from the computed value; the
    // tolerance tells them apart.
    EXPECT_NEAR(traverseBookSettings().orientation, RadiansOf(0, 42, 17), 1e-12);

    uiQueueAnswer(IDOK, "type 1107 -1.0530");
    EXPECT_EQ(surveyTraverseOrientDialog(), 1);
    EXPECT_NEAR(traverseBookSettings().orientation, -RadiansOf(1, 5, 30), 1e-12);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(TraverseOrientDialog, CancelKeepsTheComputedCorrection) {
    traverseBookSettings().orientation = 0.0123;
    uiQueueAnswer(IDCANCEL, "type 1107 5.3000");
    EXPECT_EQ(surveyTraverseOrientDialog(), 0);
    // Exactly equal: Cancel must not even round the value to the seconds shown.
    EXPECT_EQ(traverseBookSettings().orientation, 0.0123);
}

TEST_F(TraverseOrientDialog, AValueOutOfRangeIsShownAtItsLimitBeforeItIsTaken) {
    // Driven without the runner, since the dialog has to be inspected between two presses of OK.
    TO dialog(&Frame(), 0.0);
    ASSERT_TRUE(dialog.Create(&Frame()));
    dialog.SetDlgItemText(TO::kCorrection, "400");
    uiQueueAnswer(IDOK);  // the range message
    dialog.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
    std::string text;
    dialog.GetDlgItemText(TO::kCorrection, text);
    EXPECT_EQ(text, "360.0000");
    EXPECT_EQ(dialog.Correction(), 0.0);  // refused: the user sees the limit first
    EXPECT_EQ(Messages().size(), 1u);
    dialog.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
    // The limit is taken as a full turn and not brought back to zero.
    EXPECT_NEAR(dialog.Correction(), 2 * std::numbers::pi, 1e-12);
    dialog.DestroyWindow();
}

}  // namespace
