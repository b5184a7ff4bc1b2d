// The PI dialogs through their runners and made modeless: "PI Details" (the
// ends, the suggested radius, the arc length and the bearings), "Insert
// Details" and "Curve Fitting".

#include <cmath>
#include <cstring>

#include "alignment_dialog_fixture.h"
#include "horizontal/alignment_dialog_runners.h"
#include "horizontal/curve_criteria.h"
#include "horizontal/hor_curve_fit_dlg.h"
#include "horizontal/hor_dialog_values.h"
#include "horizontal/hor_edit_details_dlg.h"
#include "horizontal/hor_insert_details_dlg.h"
#include "horizontal/hor_records.h"
#include "shell/module_values.h"
#include "shell/super_rate.h"

using PE = CHorEditDetailsDlg;
using PI = CHorInsertDetailsDlg;

// Works on the global state the dialogs share: the PI being edited in horDialogValues(), the count
// and current PI in horState(), and the design criteria. Tests either queue a scripted answer and
// call a runner, which returns once the dialog has closed, or open the dialog modeless and look at
// its controls.
class PIDialogs : public AlignmentDialogTest {
protected:
    void SetUp() override {
        AlignmentDialogTest::SetUp();
        // The criteria are global and several tests overwrite them, so a copy is kept for TearDown
        // to put back.
        m_criteria = horDesignSettings();
        roadModules().horizontal.edited = 0;
        horState().piCount = 3;
        horState().rowsRead = 3;
        // The middle one of three, so a radius can be suggested; the suggestion test sets 1 and 3
        // to stand at the ends.
        horState().currentPI = 2;
        // Three PIs turning 0.6 rad at the second.
        m_rows[1] = {};
        m_rows[1].y = 100;
        m_rows[1].x = 100;
        // The arc length comes from this stored angle until a coordinate is edited: a radius of
        // 200 gives 200 x 0.6 = 120.
        m_rows[1].deflection = 0.6;
        m_rows[2] = {};
        m_rows[2].y = 200;
        m_rows[2].x = 250;
        horDialogValues() = {};
    }
    void TearDown() override {
        horDesignSettings() = m_criteria;
        horDialogValues() = {};
        roadModules().horizontal.edited = 0;
        AlignmentDialogTest::TearDown();
    }
    // Fills the record the dialog edits, at the same coordinates as m_rows[1]. The offset is not
    // set and keeps the zero SetUp gave it.
    void EditPI(double radius, double in, double out) {
        HorPIRow& pi = horDialogValues().editPI;
        std::strcpy(pi.name, "IP2");
        pi.y = 100;
        pi.x = 100;
        pi.radius = radius;
        pi.trIn = in;
        pi.trOut = out;
    }
    // The index counts from 1, so 2 is m_rows[1], with a neighbour on either side to take bearings
    // from.
    PE& OpenEdit(int index, int startIndex = 1) { return Open<PE>(index, startIndex, m_rows, m_auto); }
    std::string Caption() const {
        std::string text;
        m_dialog->GetWindowText(text);
        return text;
    }

    // Members and not locals, because a modeless dialog is still open after OpenEdit returns.
    HorCurveRec m_rows[3] = {};
    int m_auto = 0;

private:
    HorDesignSettings m_criteria;
};

TEST_F(PIDialogs, OkTakesThePIBackWithItsNameCutAndStoresTheAutomaticFlag) {
    EditPI(150, 10, 10);
    // Neither 0 nor 1, so the 0 expected after OK must have been written by the runner, and an
    // untouched 7 shows that Cancel wrote nothing.
    int automatic = 7;
    // Queued before the call, because the runner does not return until the dialog has been
    // answered. The script types into the controls by their ids.
    uiQueueAnswer(IDOK,
                  "type 1775 AVeryLongPINameIndeed; type 1114 101.25; type 1115 99.5; type 1038 -1.5; "
                  "type 1086 250; type 1112 30; type 1113 20");
    EXPECT_TRUE(DisplayHorEditDetailsDlg(2, 1, m_rows, &automatic));
    const HorPIRow& pi = horDialogValues().editPI;
    // Sixteen of the 21 characters typed are kept.
    EXPECT_STREQ(pi.name, "AVeryLongPINameI");
    EXPECT_EQ(pi.y, 101.25);
    EXPECT_EQ(pi.x, 99.5);
    EXPECT_EQ(pi.offset, -1.5);
    EXPECT_EQ(pi.radius, 250);
    EXPECT_EQ(pi.trIn, 30);
    EXPECT_EQ(pi.trOut, 20);
    EXPECT_EQ(automatic, 0);
    // The flag goes to two places, the caller's variable and the design's stored default.
    EXPECT_EQ(Design("DesignCriteria", "AutoRecalcTrlen"), "0");
    EXPECT_EQ(roadModules().horizontal.edited, 1);
}

TEST_F(PIDialogs, CancelLeavesThePIAndTheFlagsAlone) {
    EditPI(150, 10, 10);
    int automatic = 7;
    uiQueueAnswer(IDCANCEL, "type 1086 250; type 1775 Other");
    EXPECT_FALSE(DisplayHorEditDetailsDlg(2, 1, m_rows, &automatic));
    EXPECT_EQ(horDialogValues().editPI.radius, 150);
    EXPECT_STREQ(horDialogValues().editPI.name, "IP2");
    EXPECT_EQ(automatic, 7);
    // The key is still absent, which tells an untouched setting from a stored 0.
    EXPECT_EQ(Design("DesignCriteria", "AutoRecalcTrlen"), "<none>");
    EXPECT_EQ(roadModules().horizontal.edited, 0);
}

TEST_F(PIDialogs, TheStartPointTakesANegativeChainageAndNoTransitions) {
    // Transitions of 10 and 20 are put in so that the zeros below show OK clearing them at the
    // start point, where the radius field holds the chainage.
    EditPI(0, 10, 20);
    horState().currentPI = 1;
    uiQueueAnswer(IDOK, "type 1086 -50");
    EXPECT_TRUE(DisplayHorEditDetailsDlg(1, 1, m_rows, &m_auto));
    const HorPIRow& pi = horDialogValues().editPI;
    EXPECT_EQ(pi.radius, -50);
    EXPECT_EQ(pi.trIn, 0);
    EXPECT_EQ(pi.trOut, 0);
}

TEST_F(PIDialogs, EachPIIsCaptionedAndLabelledForItsPlace) {
    const struct {
        int index, startIndex;
        const char* caption;
        const char* radiusLabel;
        bool transitions;
    } cases[] = {
        {1, 1, "Start Point Details", "Start chainage", false},
        {2, 1, "Curve 2 PI Details", "Curve radius", true},
        {2, 5, "Curve 6 PI Details", "Curve radius", true},
        {3, 1, "End Point Details", "End chainage", false},
    };
    EditPI(120, 0, 0);
    for (const auto& c : cases) {
        // The number in the caption is index + startIndex - 1, so the second row of a sheet
        // starting at 5 is curve 6. Rows 1 and 3 of three are the ends, whose radius field is a
        // chainage.
        OpenEdit(c.index, c.startIndex);
        EXPECT_EQ(Caption(), c.caption);
        EXPECT_EQ(Text(PE::kRadiusLabel), c.radiusLabel) << c.caption;
        for (const int id : {PE::kIn, PE::kOut, PE::kInLabel, PE::kOutLabel, PE::kTransitionsLabel})
            EXPECT_EQ(Enabled(id), c.transitions) << c.caption << " " << id;
        // Compared with dbfAxisName and not with fixed words, so the test holds whatever the axes
        // are called.
        EXPECT_EQ(Text(PE::kYLabel), dbfAxisName(0));
        EXPECT_EQ(Text(PE::kXLabel), dbfAxisName(1));
        m_dialog->DestroyWindow();
    }
}

TEST_F(PIDialogs, APIWithoutARadiusIsOfferedOneFromTheCriteria) {
    // The offer is the least radius, raised to minLength / deflection rounded up to a whole number
    // where the arc would be too short. With 0.7 rad, 100 x 0.7 = 70 is under 80, so 80 / 0.7 =
    // 114.29 becomes 115. No turn or an end point gets no offer, and a radius already given stays
    // even below the minimum.
    const struct {
        double radius, deflection, minRadius, minLength;
        int currentPI;
        const char* offered;
    } cases[] = {
        {0, 0.5, 100, 80, 2, "160.000"},  // 100 x 0.5 is short of 80: ceil(80 / 0.5)
        {0, 0.5, 100, 40, 2, "100.000"},
        {0, 0.7, 100, 80, 2, "115.000"},  // ceil(114.29)
        {0, 0.0, 100, 80, 2, "0.000"},
        {0, 0.5, 100, 80, 1, "0.000"},
        {0, 0.5, 100, 80, 3, "0.000"},
        {75, 0.5, 100, 80, 2, "75.000"},
    };
    for (const auto& c : cases) {
        EditPI(c.radius, 0, 0);
        m_rows[1].deflection = c.deflection;
        horDesignSettings().minRadius = c.minRadius;
        horDesignSettings().minCurveLength = c.minLength;
        horState().currentPI = c.currentPI;
        // The index stays 2 while currentPI varies, so the cases for the ends show that the offer
        // depends on horState().currentPI.
        OpenEdit(2);
        EXPECT_EQ(Text(PE::kRadius), c.offered) << c.deflection << " " << c.minLength << " " << c.currentPI;
        m_dialog->DestroyWindow();
    }
}

TEST_F(PIDialogs, TheArcLengthLeavesOutTheTransitionsAndFollowsTheFields) {
    EditPI(200, 40, 60);
    OpenEdit(2);
    // Half of each transition comes off the full arc: 200 x 0.6 - (40 + 60) / 2 = 70.
    EXPECT_EQ(Text(PE::kCurveLength), "Curve Length: 70.000 m");
    SetText(PE::kIn, "0");
    SetText(PE::kOut, "0");
    // Stands for the user leaving the field, the moment at which the length must be up to date.
    m_dialog->SendMessage(WM_COMMAND, MAKELONG(PE::kOut, EN_KILLFOCUS), 0);
    EXPECT_EQ(Text(PE::kCurveLength), "Curve Length: 120.000 m");
}

TEST_F(PIDialogs, MovingThePIAcrossNorthTurnsTheShortWayRound) {
    // Back bearing 6.2 rad into the PI at the origin, forward bearing 0.1 rad.
    m_rows[0].y = -100 * std::sin(6.2);
    // Bearings run from the X axis towards Y, hence the sine in y and the cosine in x.
    m_rows[0].x = -100 * std::cos(6.2);
    m_rows[2].y = 100 * std::sin(0.1);
    m_rows[2].x = 100 * std::cos(0.1);
    EditPI(100, 0, 0);
    OpenEdit(2);
    SetText(PE::kY, "0");
    SetText(PE::kX, "0");
    // Leaving the coordinate makes the dialog work the deflection out afresh; the stored 0.6 would
    // give 60.000.
    m_dialog->SendMessage(WM_COMMAND, MAKELONG(PE::kX, EN_KILLFOCUS), 0);
    // The plain difference 0.1 - 6.2 = -6.1 is nearly a full turn; adding 2 pi gives 0.18319 rad,
    // and 18.319 at a radius of 100.
    const double deflection = 2 * 3.14159265358979323846 - 6.1;
    char expected[64];
    std::snprintf(expected, sizeof expected, "Curve Length: %.3f m", 100 * deflection);
    EXPECT_EQ(Text(PE::kCurveLength), expected);
    EXPECT_EQ(Text(PE::kCurveLength), "Curve Length: 18.319 m");
}

TEST_F(PIDialogs, AutomaticTransitionsLockTheLengthsOnlyWhileCriteriaApply) {
    dbfSetRoadDefaultInt("DesignCriteria", "AutoRecalcTrlen", 1);
    EditPI(200, 40, 60);
    horDesignSettings().designOn = 1;
    OpenEdit(2);
    EXPECT_TRUE(Checked(PE::kAutoTransitions));
    EXPECT_FALSE(Enabled(PE::kIn));
    EXPECT_FALSE(Enabled(PE::kOut));
    // CheckDlgButton changes the tick without notifying the dialog, so Click has to follow for the
    // fields to be unlocked.
    m_dialog->CheckDlgButton(PE::kAutoTransitions, BST_UNCHECKED);
    Click(PE::kAutoTransitions);
    EXPECT_TRUE(Enabled(PE::kIn));
    EXPECT_TRUE(Enabled(PE::kOut));
    m_dialog->DestroyWindow();

    // The stored default is still 1 here, yet without criteria the box opens clear and disabled
    // and the lengths can be typed.
    horDesignSettings().designOn = 0;
    OpenEdit(2);
    EXPECT_FALSE(Checked(PE::kAutoTransitions));
    EXPECT_FALSE(Enabled(PE::kAutoTransitions));
    EXPECT_TRUE(Enabled(PE::kIn));
}

TEST_F(PIDialogs, AnEmptyAlignmentOffersOnlyTheFirstPoint) {
    horState().piCount = 0;
    horState().currentPI = 0;
    Open<PI>(1);
    EXPECT_TRUE(Checked(PI::kFirst));
    EXPECT_FALSE(Enabled(PI::kAtNumber));
    EXPECT_FALSE(Enabled(PI::kLast));
    EXPECT_FALSE(Enabled(PI::kNumber));
    // The name offered is built from the PI count, so five PIs give PI5.
    EXPECT_EQ(Text(PI::kName), "PI0");
    Click(IDOK);
    EXPECT_EQ(horState().insertState, 0);
    EXPECT_EQ(horState().currentPI, 0);
    EXPECT_STREQ(horDialogValues().insertName, "PI0");
}

TEST_F(PIDialogs, InsertingAtANumberOrAfterTheLast) {
    horState().piCount = 5;
    horState().currentPI = 0;
    Open<PI>(1);
    EXPECT_TRUE(Checked(PI::kLast));
    // The number offered is one past the last PI, piCount + 1.
    EXPECT_EQ(Text(PI::kNumber), "6");
    EXPECT_FALSE(Enabled(PI::kNumber));
    EXPECT_EQ(Text(PI::kName), "PI5");
    m_dialog->DestroyWindow();

    // insertState is 0 for first, 1 for at a number and 2 for last. currentPI becomes the count of
    // PIs ahead of the new one: number 3 gives 2, last of five gives 5, first gives 0.
    const struct {
        const char* script;
        int state, currentPI;
    } cases[] = {
        {"press 1117; type 1119 3; type 1775 Bend", 1, 2},
        {"type 1775 Bend", 2, 5},
        {"press 1116; type 1775 Bend", 0, 0},
    };
    for (const auto& c : cases) {
        // None of the cases ends at 4, so each expected value must have been set by the dialog.
        horState().currentPI = 4;
        roadModules().horizontal.edited = 0;
        uiQueueAnswer(IDOK, c.script);
        EXPECT_TRUE(DisplayHorInsertDetailsDlg(1)) << c.script;
        EXPECT_EQ(horState().insertState, c.state) << c.script;
        EXPECT_EQ(horState().currentPI, c.currentPI) << c.script;
        EXPECT_STREQ(horDialogValues().insertName, "Bend");
        EXPECT_EQ(roadModules().horizontal.edited, 1);
    }
}

TEST_F(PIDialogs, APINumberOutsideTheAlignmentIsPutBackAndCancelChangesNothing) {
    horState().piCount = 5;
    horState().currentPI = 2;
    horState().insertState = 2;
    // The correction's box, then the corrected number accepted.
    uiQueueAnswer(IDOK, "press 1117; type 1119 9; press 1");
    uiQueueAnswer(IDOK);
    EXPECT_TRUE(DisplayHorInsertDetailsDlg(1));
    // The 9 is lowered to 6, one past the five PIs, and number 6 leaves five ahead of it.
    EXPECT_EQ(horState().currentPI, 5);
    EXPECT_TRUE(Told("Value out of range\nSetting to maximum allowable"));

    horState().insertState = 2;
    roadModules().horizontal.edited = 0;
    // Had the press of 1116 been taken, insertState and currentPI would both be 0.
    uiQueueAnswer(IDCANCEL, "press 1116");
    EXPECT_FALSE(DisplayHorInsertDetailsDlg(1));
    EXPECT_EQ(horState().insertState, 2);
    EXPECT_EQ(horState().currentPI, 5);
    EXPECT_EQ(roadModules().horizontal.edited, 0);
}

TEST_F(PIDialogs, CurveFittingShowsAndStoresItsFourSettings) {
    // With nothing stored the dialog starts from A, curve 1 and no transitions. OK writes lengths
    // to three decimals, so the unchanged 12.5 in the last case shows that Cancel stored nothing.
    const struct {
        const char* stored;
        const char* script;
        int result;
        const char* after;
    } cases[] = {
        {nullptr, "", IDOK, "A,1,0.000,0.000"},
        {"P17A,3,12.5,0", "type 1081 4; type 1111 Q2; type 1113 7.25", IDOK, "Q2,4,12.500,7.250"},
        {"P17A,3,12.5,0", "type 1081 4", IDCANCEL, "P17A,3,12.5,0"},
    };
    for (const auto& c : cases) {
        if (c.stored != nullptr)
            coreSetJobDefault("HorizCurve", "Fit", c.stored);
        uiQueueAnswer(c.result, c.script);
        EXPECT_EQ(DisplayHorCurveFitDlg(), c.result == IDOK) << c.script;
        EXPECT_EQ(Job("HorizCurve", "Fit"), c.after) << c.script;
    }
    // The last case was cancelled after typing 4, so these are the values read from the stored
    // setting, in place of the Q2 and 4 of the case before.
    const HorDialogValues& v = horDialogValues();
    EXPECT_STREQ(v.fitPointName, "P17A");
    EXPECT_EQ(v.fitCurveNumber, 3);
    EXPECT_EQ(v.fitTransitionIn, 12.5);
}

TEST_F(PIDialogs, CurveNumberZeroIsRefused) {
    coreSetJobDefault("HorizCurve", "Fit", "A,2,0,0");
    // The press of OK meets the 0 and raises the message, which the second answer closes; the
    // dialog's own IDOK then accepts the corrected 1.
    uiQueueAnswer(IDOK, "type 1081 0; press 1");
    uiQueueAnswer(IDOK);
    EXPECT_TRUE(DisplayHorCurveFitDlg());
    EXPECT_TRUE(Told("Value out of range\nSetting to minimum allowable"));
    EXPECT_EQ(Job("HorizCurve", "Fit"), "A,1,0.000,0.000");
}

TEST_F(PIDialogs, TheCriteriaOfTheDesignSpeedGiveTheLeastRadiusAndCurveLength) {
    coreSetJobDefaultInt("RoadVDesign", "Design", 1);
    coreSetJobDefaultInt("RoadVDesign", "Speed", 80);
    // The key carries the speed, 80, and its first two numbers are the least radius and the least
    // curve length.
    coreSetDefault("RoadHDesign", "Speed80", "240,110,2000");
    ReadHorDesignCriteria();
    EXPECT_EQ(horDesignSettings().minRadius, 240);
    EXPECT_EQ(horDesignSettings().minCurveLength, 110);
    // Checks switched off leave nothing to offer.
    coreSetJobDefaultInt("RoadVDesign", "Design", 0);
    ReadHorDesignCriteria();
    EXPECT_EQ(horDesignSettings().minRadius, 0);
    EXPECT_EQ(horDesignSettings().minCurveLength, 0);
    // This class's TearDown puts back the criteria record but not these settings or the design
    // speed, so they are cleared here.
    coreDeleteJobSection("RoadVDesign");
    coreDeleteSection("RoadHDesign");
    roadDesignSpeed() = 0;
}
