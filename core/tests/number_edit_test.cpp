/*
 * Checks edits that hold a number within a range and the spins that step them, using real dialog
 * controls and recorded message boxes. Text is corrected when the field loses focus or its value
 * is read: a number outside the range becomes the nearest limit, and a box says so. A spin keeps
 * its value in its buddy edit, while the position of the underlying up-down control, the carrier,
 * only tells which way an arrow went. The later tests run a whole dialog with scripted arrow
 * clicks.
 */
#include "core/number_edit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/spin_controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/modal_answers.h"

namespace {

// Two pairs of an edit and its spin: 100 with 101 for real numbers, 102 with 103 for integers. The
// tests attach to the controls by these ids.
const DlgTemplate kNumbers{
    500,
    "Numbers",
    {
        {100, DlgKind::Edit, nullptr, nullptr},
        {101, DlgKind::Spin, nullptr, nullptr},
        {102, DlgKind::Edit, nullptr, nullptr},
        {103, DlgKind::Spin, nullptr, nullptr},
    },
};

// Creates the dialog first, since the edits attach to its child windows. The dialog is also
// declared before them, so it is destroyed after them. Spins are attached by the tests that need
// them.
struct NumberEdits : ::testing::Test {
    void SetUp() override {
        uiClearAnswers();
        ASSERT_TRUE(dialog.Create());
        ASSERT_TRUE(real.SubclassDlgItem(100, &dialog));
        ASSERT_TRUE(whole.SubclassDlgItem(102, &dialog));
    }
    void TearDown() override { uiClearAnswers(); }
    std::string Text(const CWnd& wnd) const {
        std::string text;
        wnd.GetWindowText(text);
        return text;
    }
    // Types text into the field and leaves it.
    void TypeAndLeave(CWnd& edit, const char* text) {
        // Setting the text by program does not trigger the check; the WM_KILLFOCUS message stands
        // for the user leaving the field.
        edit.SetWindowText(text);
        edit.SendMessage(WM_KILLFOCUS, 0, 0);
    }
    CDialog dialog{kNumbers};
    CFloatEdit real;
    CIntEdit whole;
};

TEST_F(NumberEdits, LeavingTheFieldNormalisesAndCorrects) {
    real.SetParameters(0, 10000, "%.3lf");
    TypeAndLeave(real, "12.5");
    EXPECT_EQ(Text(real), "12.500");
    EXPECT_TRUE(uiModalRecords().empty());

    TypeAndLeave(real, "-1");
    EXPECT_EQ(Text(real), "0.000");
    ASSERT_EQ(uiModalRecords().size(), 1u);
    const ModalRecord& box = uiModalRecords()[0];
    EXPECT_EQ(box.text, "Value out of range\nSetting to minimum allowable");
    EXPECT_EQ(box.caption, "Error");
    EXPECT_EQ(box.type, static_cast<UINT>(MB_OK | MB_ICONERROR));
    int start = -1;
    int end = -1;
    real.GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 5) << "the corrected text is selected";

    // The leading number is read and the letters after it are ignored, so 12345.6789 is compared
    // with the maximum of 10000.
    TypeAndLeave(real, "12345.6789xyz");
    EXPECT_EQ(Text(real), "10000.000");
    EXPECT_EQ(uiModalRecords().back().text, "Value out of range\nSetting to maximum allowable");
}

TEST_F(NumberEdits, ReadingAnEmptyFieldChecksIt) {
    const struct {
        const char* text;
        double value;
        const char* shown;
        bool message;
    } cases[] = {
        {"", 0.001, "0.001", true},
        {"abc", 0.001, "0.001", true},
        {"nan", 0.001, "0.001", true},
        {"-NaN", 0.001, "0.001", true},
        {"55.55555", 55.556, "55.556", false},
        {"100", 100, "100.000", false},
    };
    // The minimum lies above zero, so a text without a number cannot pass as a valid 0: it becomes
    // 0.001 with a message. The text "nan" needs its own cases because a NaN compares false with
    // both limits. 55.55555 is merely rounded to the format's three decimals, without a message.
    real.SetParameters(0.001, 100, "%.3lf");
    for (const auto& c : cases) {
        uiClearAnswers();
        real.SetWindowText(c.text);
        EXPECT_NEAR(real.GetValue(), c.value, 1e-3) << c.text;
        EXPECT_EQ(Text(real), c.shown) << c.text;
        EXPECT_EQ(uiModalRecords().size(), c.message ? 1u : 0u) << c.text;
    }
}

TEST_F(NumberEdits, DigitsBeyondAnIntStandAtItsEnd) {
    const struct {
        const char* text;
        int value;
        const char* message;
    } cases[] = {
        {"4294967301", 10, "Value out of range\nSetting to maximum allowable"},
        {"-4294967295", 1, "Value out of range\nSetting to minimum allowable"},
        {"99999999999999999999", 10, "Value out of range\nSetting to maximum allowable"},
        {"5.5", 5, nullptr},
    };
    // The long inputs are chosen to look valid if cut to 32 bits: 4294967301 is 2^32 + 5 and would
    // become 5, and -4294967295 would become 1, both within 1 to 10. For the second the value is 1
    // either way, so the message is what proves the check. "5.5" is read up to the point and gives
    // 5 silently.
    whole.SetParameters(1, 10, "%d");
    for (const auto& c : cases) {
        uiClearAnswers();
        whole.SetWindowText(c.text);
        EXPECT_EQ(whole.GetValue(), c.value) << c.text;
        if (c.message == nullptr) {
            EXPECT_TRUE(uiModalRecords().empty()) << c.text;
        } else {
            ASSERT_EQ(uiModalRecords().size(), 1u) << c.text;
            EXPECT_EQ(uiModalRecords()[0].text, c.message) << c.text;
        }
    }
}

TEST_F(NumberEdits, SetValueShowsWithoutARangeCheck) {
    whole.SetParameters(1, 999, "%d");
    whole.SetValue(5000);
    EXPECT_EQ(Text(whole), "5000");
    // Checked before GetValue, because reading is what applies the range and brings 5000 down to
    // 999.
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_EQ(whole.GetValue(), 999);
}

TEST_F(NumberEdits, ChangeAmountStepsWithinTheRange) {
    const struct {
        int start;
        int step;
        int count;
        int result;
    } cases[] = {
        {98, 1, 3, 100},
        {50, 5, 2, 60},
        {3, 2, -4, 0},
        {7, 1, 0, 7},
    };
    // The new value is start + step * count, held to the range without a message: 98 + 1 * 3 = 101
    // stops at 100, and 3 + 2 * -4 = -5 stops at 0.
    whole.SetParameters(0, 100, "%d");
    for (const auto& c : cases) {
        whole.SetValue(c.start);
        whole.SetDelta(c.step);
        whole.ChangeAmount(c.count);
        EXPECT_EQ(Text(whole), std::to_string(c.result));
    }
    EXPECT_TRUE(uiModalRecords().empty());
}

// The filter looks at one key at a time, not at the resulting text. Space, backspace and a
// character beyond ASCII pass in all three edits. The real edit refuses 'e', so no exponent can be
// typed, and the hex edit refuses the minus sign.
TEST(NumberKeys, EachEditRefusesWhatCannotBelongToItsNumbers) {
    const struct {
        UINT key;
        bool real;
        bool whole;
        bool hex;
    } cases[] = {
        {'7', true, true, true},    {'-', true, true, false},   {'.', true, false, false},
        {'e', false, false, true},  {'E', false, false, true},  {'+', false, false, false},
        {',', false, false, false}, {'g', false, false, false}, {'F', false, false, true},
        {' ', true, true, true},    {'\b', true, true, true},   {0x00E9, true, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CFloatEdit::IsAcceptedChar(c.key), c.real) << c.key;
        EXPECT_EQ(CIntEdit::IsAcceptedChar(c.key), c.whole) << c.key;
        EXPECT_EQ(CHexEdit::IsAcceptedChar(c.key), c.hex) << c.key;
    }
}

TEST_F(NumberEdits, SpinStepsItsBuddyByTheArrowThatMovedTheCarrier) {
    CFloatSpinCtrl spin;
    ASSERT_TRUE(spin.SubclassDlgItem(101, &dialog));
    real.SetParameters(0, 10, "%.2lf");
    spin.SetBuddy(&real);
    // Attaching a matching buddy writes a formatted number into the empty field at once.
    EXPECT_EQ(Text(real), "0.00");
    spin.SetRange(-5, 5);
    spin.SetDelta(0.25);
    spin.SetPos(1.0);
    double low = 0;
    double high = 0;
    spin.GetRange(low, high);
    EXPECT_EQ(low, -5.0);
    EXPECT_EQ(high, 5.0);
    EXPECT_EQ(spin.GetDelta(), 0.25);

    // The notification is handed straight to the spin, as its parent would reflect it. The value
    // moves by iDelta times the step: 1.0 + 2 * 0.25 = 1.50. A result of 0 lets the up-down
    // control go on with its own change.
    NMUPDOWN change;
    change.hdr.code = UDN_DELTAPOS;
    change.iPos = 500;
    change.iDelta = 2;
    LRESULT result = -1;
    EXPECT_TRUE(spin.OnChildNotify(WM_NOTIFY, 101, reinterpret_cast<LPARAM>(&change), &result));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(change.iPos, 500);
    EXPECT_EQ(Text(real), "1.50") << "two steps towards the carrier's upper end: up";
    // Near either end the carrier goes back to the middle.
    change.iPos = 999;
    change.iDelta = 1;
    spin.OnChildNotify(WM_NOTIFY, 101, reinterpret_cast<LPARAM>(&change), &result);
    EXPECT_EQ(change.iPos, 500);
    EXPECT_DOUBLE_EQ(spin.GetPos(), 1.75);
}

// A dialog whose spin steps its integer field, clicked through the arrows.
enum class SpinMade { FromTemplate, FromTemplateWithRange, ByProgram };

class SpinDialog : public CDialog {
public:
    // The dialog is not yet created here, so the choice is kept in m_made until OnInitDialog,
    // where the controls can be attached or made.
    explicit SpinDialog(SpinMade made) : CDialog(kNumbers), m_made(made) {}
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        if (m_made == SpinMade::ByProgram) {
            edit.Create(WS_CHILD | WS_VISIBLE, RECT{10, 120, 60, 140}, this, 110);
            // UDS_AUTOBUDDY takes the window created just before as the buddy, so the edit must be
            // made first. No SetBuddy call follows in this branch.
            spin.Create(WS_CHILD | WS_VISIBLE | UDS_AUTOBUDDY, RECT{60, 120, 76, 140}, this, 111);
            int lower = -1;
            int upper = -1;
            // The qualified calls read the carrier's own range and position; the spin's own
            // GetRange and GetPos answer for the buddy's value.
            spin.CSpinButtonCtrl::GetRange(lower, upper);
            carrier = {lower, upper, spin.CSpinButtonCtrl::GetPos()};
        } else {
            edit.SubclassDlgItem(102, this);
            spin.SubclassDlgItem(103, this);
            spin.SetBuddy(&edit);
        }
        edit.SetParameters(0, 100, "%d");
        if (m_made == SpinMade::FromTemplateWithRange)
            spin.SetRange(0, 100);  // the carrier range then runs upwards
        spin.SetPos(50);
        return TRUE;
    }
    void OnOK() override {
        // The value is read before the base class closes the dialog. It starts at -1, outside the
        // range, so a run that never got here would be noticed.
        value = edit.GetValue();
        CDialog::OnOK();
    }
    CIntEdit edit;
    CIntSpinCtrl spin;
    int value = -1;
    std::vector<int> carrier;  // lower, upper and position of a spin made by program

private:
    SpinMade m_made;
};

// A standard up-down control starts with a range of 100 down to 0, where the up arrow lowers its
// position. The value must rise all the same: from 50, three clicks up and one down give 52 in
// each setup.
TEST_F(NumberEdits, UpArrowRaisesTheValueWhicheverWayTheCarrierRuns) {
    const struct {
        SpinMade made;
        const char* script;
    } cases[] = {
        {SpinMade::FromTemplate, "up 103; up 103; up 103; down 103"},
        {SpinMade::FromTemplateWithRange, "up 103; up 103; up 103; down 103"},
        {SpinMade::ByProgram, "up 111; up 111; up 111; down 111"},
    };
    for (const auto& c : cases) {
        SpinDialog spinning(c.made);
        uiQueueAnswer(IDOK, c.script);
        ASSERT_EQ(spinning.DoModal(), IDOK);
        EXPECT_EQ(spinning.value, 52) << c.script;
        if (c.made == SpinMade::ByProgram) {
            EXPECT_EQ(spinning.carrier, (std::vector<int>{0, 1000, 500}))
                << "made by program: the carrier range";
        }
    }
}

TEST_F(NumberEdits, SpinWithoutAMatchingBuddyDoesNothing) {
    CIntSpinCtrl spin;
    ASSERT_TRUE(spin.SubclassDlgItem(103, &dialog));
    real.SetWindowText("keep");
    spin.SetBuddy(&real);  // a floating edit is not an integer spin's buddy
    EXPECT_EQ(Text(real), "keep");
    // The carrier's state is noted before the calls below, so that the test can show they change
    // nothing in it.
    int carrierLower = 0;
    int carrierUpper = 0;
    spin.CSpinButtonCtrl::GetRange(carrierLower, carrierUpper);
    const int carrierPos = spin.CSpinButtonCtrl::GetPos();
    spin.SetPos(4);
    spin.SetRange(1, 9);
    EXPECT_EQ(spin.GetPos(), 0);
    int low = 11;
    int high = 22;
    // Without a buddy there is no range to report, so both arguments keep the values they came
    // with, while GetPos gives 0.
    spin.GetRange(low, high);
    EXPECT_EQ(low, 11);
    EXPECT_EQ(high, 22);
    int lower = -1;
    int upper = -1;
    spin.CSpinButtonCtrl::GetRange(lower, upper);
    EXPECT_EQ(std::vector<int>({lower, upper, spin.CSpinButtonCtrl::GetPos()}),
              std::vector<int>({carrierLower, carrierUpper, carrierPos}))
        << "the carrier is left alone too";
    // The refused buddy leaves no lasting effect: the same spin works once it gets an integer
    // edit.
    spin.SetBuddy(&whole);
    whole.SetParameters(0, 100, "%d");
    spin.SetPos(4);
    EXPECT_EQ(spin.GetPos(), 4);
}

}  // namespace
