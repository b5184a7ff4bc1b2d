// The dialogs of numbers shown modal with queued answers and made modeless:
// "Point Adoption", "Coordinate Details" and "Constants" show what they are
// given under the project's axis names, hand back what OK took, and keep
// typed values within the survey's ranges.

#include <string>
#include <typeinfo>

#include "database/points/database_utilities.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "platform/ui/user_input.h"
#include "survey/entry/constants_dlg.h"
#include "survey/entry/coord_detail_dlg.h"
#include "survey/entry/select_details_dlg.h"
#include "survey_dialog_fixture.h"

namespace {

using CD = CCoordDetailDlg;
using CO = CConstantsDlg;

class NumberDialogs : public tSurveyDialogTest {
protected:
    // Takes any dialog type and turns the text handed back through a parameter into a return
    // value, so that a check fits on one line.
    template <class Dialog>
    static std::string Text(const Dialog& dialog, int id) {
        std::string text;
        dialog.GetDlgItemText(id, text);
        return text;
    }
};

TEST_F(NumberDialogs, AdoptionShowsBothSolutionsWithTheFirstChecked) {
    CALC_SOLUTION calculation;
    calculation.firstSolution = "1     100.000      200.000";
    calculation.secondSolution = "2     300.000      400.000";
    CSelectDetailsDlg shown(&Frame(), calculation);
    // Create shows the dialog modeless and returns, so its controls can be read while it is up and
    // no queued answer is needed. A failed Create ends the test here, before the controls are
    // looked up.
    ASSERT_TRUE(shown.Create(&Frame()));
    EXPECT_EQ(Text(shown, CSelectDetailsDlg::kFirst), calculation.firstSolution);
    EXPECT_EQ(Text(shown, CSelectDetailsDlg::kSecond), calculation.secondSolution);
    EXPECT_EQ(shown.IsDlgButtonChecked(CSelectDetailsDlg::kFirst), BST_CHECKED);
    EXPECT_EQ(shown.IsDlgButtonChecked(CSelectDetailsDlg::kSecond), BST_UNCHECKED);
    // Nothing else closes a modeless dialog, so the window is destroyed while its object still
    // exists.
    shown.DestroyWindow();
}

TEST_F(NumberDialogs, CoordinateDetailsShowTheConstantsUnderTheAxisNames) {
    const std::string y = dbfAxisName(0);
    const std::string x = dbfAxisName(1);
    // With equal names the label checks below would pass even if the y and x labels were swapped.
    ASSERT_NE(y, x);
    COORD_CONVERSION shownRecord;
    // Four different values show up a field filled from the wrong constant, and 4.0 checks that
    // whole numbers get their three decimals as well.
    shownRecord.oldYConstant = 1.5;
    shownRecord.oldXConstant = -2.25;
    shownRecord.newYConstant = 3.125;
    shownRecord.newXConstant = 4.0;
    CD shown(&Frame(), shownRecord);
    ASSERT_TRUE(shown.Create(&Frame()));
    EXPECT_EQ(Text(shown, CD::kOldYLabel), y);
    EXPECT_EQ(Text(shown, CD::kNewYLabel), y);
    EXPECT_EQ(Text(shown, CD::kOldXLabel), x);
    EXPECT_EQ(Text(shown, CD::kNewXLabel), x);
    EXPECT_EQ(Text(shown, CD::kOldY), "1.500");
    EXPECT_EQ(Text(shown, CD::kOldX), "-2.250");
    EXPECT_EQ(Text(shown, CD::kNewY), "3.125");
    EXPECT_EQ(Text(shown, CD::kNewX), "4.000");
    shown.DestroyWindow();
}

// A value typed past its field's range is put back to the range's end with a
// message, and the OK pressed with it refused, so the next OK takes it.
template <class Dialog, class Make, class Read>
void CheckLimits(int id, const char* typed, double kept, Make make, Read read) {
    // The callers loop over their cases, so a failure needs the control id and the typed text to
    // tell which case it was.
    SCOPED_TRACE(std::to_string(id) + " " + typed);
    // Several cases run within one test, and the count of two records below holds for one case
    // only, so nothing may be left from the case before.
    uiClearAnswers();
    // Answers are used up in the order they are queued, so the message's answer has to stand
    // between the two for the dialog.
    uiQueueAnswer(IDOK, std::string("type ") + std::to_string(id) + " " + typed);
    uiQueueAnswer(IDOK);  // the correction's message
    uiQueueAnswer(IDOK);  // OK again, now taken
    // The dialog is built directly in this variable from what make returns, so the dialog type
    // need not be copyable.
    Dialog dialog = make();
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(read(dialog), kept);
    // Three answers leave two records, as the dialog stays open after the refused OK and counts
    // once. The message closes first and so comes first.
    ASSERT_EQ(uiModalRecords().size(), 2u);
    EXPECT_EQ(uiModalRecords()[0].kind, "MessageBox");
}

TEST_F(NumberDialogs, CoordinateDetailsKeepTheFieldsInTheirRanges) {
    const struct {
        int id;
        const char* typed;
        double kept;
        // The pointer to member says which constant the row checks, so one loop serves all four.
        // The y constants end at ten million and the x constants at a hundred million, and each
        // row steps just past one end.
        double COORD_CONVERSION::*field;
    } cases[] = {
        {CD::kOldY, "10000000.5", 10000000, &COORD_CONVERSION::oldYConstant},
        {CD::kOldX, "-100000001", -100000000, &COORD_CONVERSION::oldXConstant},
        {CD::kNewY, "-10000001", -10000000, &COORD_CONVERSION::newYConstant},
        {CD::kNewX, "100000000.5", 100000000, &COORD_CONVERSION::newXConstant},
    };
    // The lambda holds the row by reference, which is sound because CheckLimits calls it before
    // the loop moves on.
    for (const auto& c : cases)
        CheckLimits<CD>(
            c.id, c.typed, c.kept, [this] { return CD(&Frame(), COORD_CONVERSION{}); },
            [&c](const CD& dialog) { return dialog.Values().*c.field; });
}

// The LO ends at 179 either side of zero, so 181 comes back as 179 and -180 as -179. The height
// ends at ten thousand.
TEST_F(NumberDialogs, ConstantsKeepTheFieldsInTheirRanges) {
    const struct {
        int id;
        const char* typed;
        double kept;
        // Lambdas without captures convert to this plain function pointer. The LO is turned into a
        // double so that it fits the same signature as the other constants.
        double (*read)(const CO::Values&);
    } cases[] = {
        {CO::kLo, "181", 179, [](const CO::Values& v) { return double(v.lo); }},
        {CO::kLo, "-180", -179, [](const CO::Values& v) { return double(v.lo); }},
        {CO::kY, "-10000000.5", -10000000, [](const CO::Values& v) { return v.y; }},
        {CO::kX, "100000001", 100000000, [](const CO::Values& v) { return v.x; }},
        {CO::kHeight, "10000.5", 10000, [](const CO::Values& v) { return v.height; }},
        {CO::kHeight, "-10001", -10000, [](const CO::Values& v) { return v.height; }},
    };
    // The dialog is made with its LO open, as the first two rows have to type into that field.
    for (const auto& c : cases)
        CheckLimits<CO>(
            c.id, c.typed, c.kept, [this] { return CO(&Frame(), 19, 0, 0, 0, true); },
            [&c](const CO& dialog) { return c.read(dialog.Taken()); });
}

// The program loads the Vazuv library's Constants dialog beside this one;
// callers outside the library still know this one by its type.
TEST_F(NumberDialogs, TheConstantsDialogIsKnownByItsTypeOutsideTheLibrary) {
    CO dialog(&Frame(), 31, 0, 0, 0, false);
    // Going through the base class makes both checks use the object's run-time type information;
    // on the dialog itself the compiler would already know the answer.
    CDialog& shown = dialog;
    EXPECT_EQ(dynamic_cast<CO*>(&shown), &dialog);
    EXPECT_STREQ(typeid(shown).name(), typeid(CO).name());
}

TEST_F(NumberDialogs, ConstantsShowTheLoSystemGreyedUnlessTheCallerLetsItChange) {
    // Runs both ways, so that a field fixed as open or as greyed fails one of the passes. The
    // label has to follow its field.
    for (const bool editable : {false, true}) {
        SCOPED_TRACE(editable);
        CO shown(&Frame(), -21, 1, 2, 3, editable);
        ASSERT_TRUE(shown.Create(&Frame()));
        EXPECT_EQ(Text(shown, CO::kLo), "-21");
        EXPECT_EQ(shown.GetDlgItem(CO::kLo)->IsWindowEnabled() != FALSE, editable);
        EXPECT_EQ(shown.GetDlgItem(CO::kLoLabel)->IsWindowEnabled() != FALSE, editable);
        if (editable) {
            // The user can type a system over the one shown.
            auto* lo = static_cast<CEdit*>(shown.GetDlgItem(CO::kLo));
            lo->SetFocus();
            // Selects all of the shown text, so that typing gives "45" and not "45" joined to
            // "-21".
            lo->SetSel(0, -1);
            uiTypeText(lo, "45");
            EXPECT_EQ(Text(shown, CO::kLo), "45");
        }
        EXPECT_EQ(Text(shown, CO::kYLabel), dbfAxisName(0));
        EXPECT_EQ(Text(shown, CO::kXLabel), dbfAxisName(1));
        EXPECT_EQ(Text(shown, CO::kHeightLabel), dbfAxisName(2));
        EXPECT_EQ(Text(shown, CO::kHeight), "3.000");
        shown.DestroyWindow();
    }
    // The same dialog is now run modal, with all four fields typed, to check that Taken() returns
    // the typed values and not those from the constructor.
    uiQueueAnswer(IDOK, "type 1073 23; type 1038 -5; type 1039 6.5; type 1040 -7.125");
    CO dialog(&Frame(), -21, 1, 2, 3, true);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.Taken().lo, 23);
    EXPECT_DOUBLE_EQ(dialog.Taken().y, -5);
    EXPECT_DOUBLE_EQ(dialog.Taken().x, 6.5);
    EXPECT_DOUBLE_EQ(dialog.Taken().height, -7.125);

    uiQueueAnswer(IDCANCEL, "type 1038 99");
    CO cancelled(&Frame(), -21, 1, 2, 3, true);
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    // After Cancel the 99 typed for y is dropped, and Taken() still gives the 1 passed to the
    // constructor.
    EXPECT_DOUBLE_EQ(cancelled.Taken().y, 1);
}

}  // namespace
