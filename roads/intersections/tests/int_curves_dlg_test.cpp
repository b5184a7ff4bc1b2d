// The curve dialog: both layouts shown, a lead's boxes excluding each other
// and switching its radius and taper on, OK writing both layouts with each
// lead's type, the fields' ranges, and Cancel changing nothing.

#include "intersections/int_curves_dlg.h"

#include <array>
#include <filesystem>
#include <fstream>

#include "asked_tool_tip.h"
#include "intersection_dialog_fixture.h"
#include "runners/exchange_runners.h"

namespace {

using C = CIntCurvesDlg;
constexpr int kRight = C::kRightGroup;

CURVELAYOUT Layout(double base, int leadInType, int leadOutType) {
    CURVELAYOUT c;
    c.leadInRadius = base + 1;
    c.leadInTaper = base + 2;
    c.leadInPiOffset = base + 3;
    c.leadInGrade = -(base + 4);
    c.leadOutRadius = base + 5;
    c.leadOutTaper = base + 6;
    c.leadOutPiOffset = base + 7;
    c.leadOutGrade = base + 8;
    c.leadInType = leadInType;
    c.leadOutType = leadOutType;
    c.centralRadius = base + 9;
    return c;
}

std::array<double, 9> Numbers(const CURVELAYOUT& c) {
    return {c.leadInRadius,  c.leadInTaper,  c.leadInPiOffset,  c.leadInGrade, c.centralRadius,
            c.leadOutRadius, c.leadOutTaper, c.leadOutPiOffset, c.leadOutGrade};
}

constexpr std::array<int, 9> kCurveFieldIds{C::kLeadInRadius, C::kLeadInTaper,     C::kLeadInPiOffset,
                                            C::kLeadInGrade,  C::kCentralRadius,   C::kLeadOutRadius,
                                            C::kLeadOutTaper, C::kLeadOutPiOffset, C::kLeadOutGrade};

}  // namespace

class IntCurvesDlgTest : public IntersectionDialogTest {
protected:
    std::array<std::string, 9> Shown(int offset) const { return Texts(kCurveFieldIds, offset); }
    static std::array<std::string, 9> Formatted(const CURVELAYOUT& c) { return AsShown(Numbers(c)); }
};

// Every field shows its layout's value; a curve checks "Curve", a taper
// "Taper", none neither; the radius and taper fields follow their boxes,
// the offsets, grades and central radius stay on.
TEST_F(IntCurvesDlgTest, TheFieldsShowBothLayoutsAndFollowTheBoxes) {
    CURVELAYOUT left = Layout(10, kPortionCurve, kPortionNone);
    CURVELAYOUT right = Layout(20.5, kPortionTaper, kPortionCurve);
    Open<C>(&left, &right);
    EXPECT_EQ(Shown(0), Formatted(left));
    EXPECT_EQ(Shown(kRight), Formatted(right));
    const struct {
        int id;
        bool checked;
    } boxes[] = {{C::kLeadInCurveBox, true},           {C::kLeadInTaperBox, false},
                 {C::kLeadOutCurveBox, false},         {C::kLeadOutTaperBox, false},
                 {C::kLeadInCurveBox + kRight, false}, {C::kLeadInTaperBox + kRight, true},
                 {C::kLeadOutCurveBox + kRight, true}, {C::kLeadOutTaperBox + kRight, false}};
    for (const auto& b : boxes)
        EXPECT_EQ(Checked(b.id), b.checked) << b.id;
    const struct {
        int id;
        bool enabled;
    } fields[] = {{C::kLeadInRadius, true},           {C::kLeadInTaper, false},
                  {C::kLeadOutRadius, false},         {C::kLeadOutTaper, false},
                  {C::kLeadInRadius + kRight, false}, {C::kLeadInTaper + kRight, true},
                  {C::kLeadOutRadius + kRight, true}, {C::kLeadOutTaper + kRight, false}};
    for (const auto& f : fields)
        EXPECT_EQ(Enabled(f.id), f.enabled) << f.id;
    for (const int offset : {0, kRight})
        for (const int id :
             {C::kLeadInPiOffset, C::kLeadInGrade, C::kCentralRadius, C::kLeadOutPiOffset, C::kLeadOutGrade})
            EXPECT_TRUE(Enabled(id + offset)) << id + offset;
}

// Checking one box of a lead clears the other; clearing it leaves both
// clear; the fields follow each click; the other leads keep theirs.
TEST_F(IntCurvesDlgTest, ALeadsBoxesExcludeEachOther) {
    CURVELAYOUT left = Layout(1, kPortionCurve, kPortionTaper);
    CURVELAYOUT right = Layout(2, kPortionCurve, kPortionTaper);
    Open<C>(&left, &right);
    const struct {
        int click;
        bool curve, taper;  // the right lead-in's boxes after the click
    } steps[] = {
        {C::kLeadInTaperBox + kRight, false, true},
        {C::kLeadInCurveBox + kRight, true, false},
        {C::kLeadInCurveBox + kRight, false, false},
        {C::kLeadInTaperBox + kRight, false, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.click);
        Toggle(s.click);
        EXPECT_EQ(Checked(C::kLeadInCurveBox + kRight), s.curve);
        EXPECT_EQ(Checked(C::kLeadInTaperBox + kRight), s.taper);
        EXPECT_EQ(Enabled(C::kLeadInRadius + kRight), s.curve);
        EXPECT_EQ(Enabled(C::kLeadInTaper + kRight), s.taper);
        EXPECT_TRUE(Checked(C::kLeadInCurveBox));
        EXPECT_TRUE(Checked(C::kLeadOutTaperBox + kRight));
    }
}

// Through the runner: OK writes every field of both sides, each lead's
// type from its boxes (both clear: none, its disabled fields still
// written), and marks the intersection changed and to be calculated;
// Cancel changes neither layout nor flags.
TEST_F(IntCurvesDlgTest, OkWritesBothLayoutsAndTheirTypesCancelNothing) {
    const char* edits =
        "type 1125 250; uncheck 1129; check 1137; type 1131 45.5; type 1135 -3.25; "
        "check 1142; type 1138 60; type 1147 12; check 1149; uncheck 1149; type 1144 100000";
    for (const int result : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(result);
        CURVELAYOUT left = Layout(10, kPortionCurve, kPortionNone);
        CURVELAYOUT right = Layout(20, kPortionTaper, kPortionCurve);
        const CURVELAYOUT leftBefore = left, rightBefore = right;
        Module().calculated = 1;
        Module().dataChanged = 0;
        uiClearAnswers();
        uiQueueAnswer(result, edits);
        EXPECT_EQ(DisplayIntCurvesDlg(&left, &right), result == IDOK ? 1 : 0);
        ASSERT_FALSE(uiModalRecords().empty());
        EXPECT_EQ(uiModalRecords().back().caption, "Intersection Curve Details");
        if (result == IDCANCEL) {
            EXPECT_EQ(Numbers(left), Numbers(leftBefore));
            EXPECT_EQ(Numbers(right), Numbers(rightBefore));
            EXPECT_EQ(left.leadInType, kPortionCurve);
            EXPECT_EQ(right.leadOutType, kPortionCurve);
            EXPECT_EQ(Module().calculated, 1);
            EXPECT_EQ(Module().dataChanged, 0);
            continue;
        }
        EXPECT_EQ(Numbers(left), (std::array<double, 9>{250, 12, 13, -14, 45.5, 15, 16, 17, -3.25}));
        EXPECT_EQ(Numbers(right), (std::array<double, 9>{60, 22, 23, -24, 100000, 25, 26, 12, 28}));
        EXPECT_EQ(left.leadInType, kPortionNone);
        EXPECT_EQ(left.leadOutType, kPortionTaper);
        EXPECT_EQ(right.leadInType, kPortionCurve);
        EXPECT_EQ(right.leadOutType, kPortionNone);
        EXPECT_EQ(Module().calculated, 0);
        EXPECT_EQ(Module().dataChanged, 1);
    }
}

// A value beyond its range is set to the nearer limit with a message; that
// OK is refused so the user sees it, the next OK writes it.
TEST_F(IntCurvesDlgTest, OkSetsAValueBeyondItsRangeToTheLimit) {
    const struct {
        int id;
        const char* typed;
        std::size_t field;
        double stored;
    } cases[] = {
        {C::kLeadInRadius, "100000.5", 0, 100000},
        {C::kLeadInTaper + kRight, "-1", 1, 0},
        {C::kLeadInPiOffset, "10001", 2, 10000},
        {C::kLeadInGrade + kRight, "-1000.5", 3, -1000},
        {C::kCentralRadius + kRight, "-5", 4, 0},
        {C::kLeadOutRadius, "250000", 5, 100000},
        {C::kLeadOutTaper + kRight, "12000", 6, 10000},
        {C::kLeadOutPiOffset + kRight, "-0.001", 7, 0},
        {C::kLeadOutGrade, "1001", 8, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in " + std::to_string(c.id));
        CURVELAYOUT left = Layout(1, kPortionCurve, kPortionCurve);
        CURVELAYOUT right = Layout(2, kPortionTaper, kPortionTaper);
        Module().dataChanged = 0;
        uiClearAnswers();
        uiQueueAnswer(IDOK, "type " + std::to_string(c.id) + " " + c.typed + "; press 1");
        uiQueueAnswer(IDOK);  // the field's message
        EXPECT_EQ(DisplayIntCurvesDlg(&left, &right), 1);
        EXPECT_EQ(MessageBoxes(), 1);
        const CURVELAYOUT& side = c.id >= C::kLeadInRadius + kRight ? right : left;
        EXPECT_EQ(Numbers(side)[c.field], c.stored);
    }
}

// F1 opens the dialog's help page; the tool tips are the same for both
// groups.
TEST_F(IntCurvesDlgTest, HelpAndToolTips) {
    const std::filesystem::path pages = m_program / "Tevan6" / "Vazuv" / "Dialogs";
    std::filesystem::create_directories(pages);
    std::ofstream(pages / "Intersection_Curve_Details_Dialog.htm") << "<html></html>";
    CURVELAYOUT left, right;
    uiQueueAnswer(IDCANCEL, "key 1131 F1");
    EXPECT_EQ(DisplayIntCurvesDlg(&left, &right), 0);
    EXPECT_EQ(tHelpOpened(), "Vazuv/Dialogs/Intersection_Curve_Details_Dialog.htm");

    Open<C>(&left, &right);
    for (const int offset : {0, kRight}) {
        EXPECT_EQ(AskedToolTip(*m_dialog, C::kLeadOutTaper + offset), "Enter the taper ratio as 1 in xx");
        EXPECT_EQ(AskedToolTip(*m_dialog, C::kCentralRadius + offset),
                  "Enter the radius of the central arc of the intersection edge");
        EXPECT_EQ(AskedToolTip(*m_dialog, C::kLeadOutTaperBox + offset),
                  "Check this option if you require a lead out taper");
    }
}
