// CAdvEdit in a dialog: numbers shown with their decimals, times checked as
// hh:mm, line breaks kept as "\n".

#include "shell/adv_edit.h"

#include <gtest/gtest.h>

#include "platform/ui/dialog.h"
#include "platform/ui/modal_answers.h"

namespace {

constexpr int kField = 1001, kOther = 1002;

const DlgTemplate kTemplate{
    5001,
    "Fields",
    {{kField, DlgKind::Edit, ""}, {kOther, DlgKind::Edit, ""}, {IDOK, DlgKind::DefPushButton, "OK"}}};

class AdvEditTest : public ::testing::Test {
public:
    // Old answers and message records are cleared first, because a test may count the records it
    // causes. The field can be subclassed only once the dialog has been created and its controls
    // exist.
    void SetUp() override {
        uiClearAnswers();
        ASSERT_TRUE(m_dialog.Create());
        ASSERT_TRUE(m_edit.SubclassDlgItem(kField, &m_dialog));
    }
    void TearDown() override { m_dialog.DestroyWindow(); }
    // Types text into the field and leaves it, as the user does.
    std::string TypeAndLeave(const char* text) {
        m_edit.SetWindowText(text);
        // Sent, not posted, so the field has dealt with losing the focus before its text is read
        // back.
        m_edit.SendMessage(WM_KILLFOCUS, 0, 0);
        std::string shown;
        m_edit.GetWindowText(shown);
        return shown;
    }

    CDialog m_dialog{kTemplate};
    CAdvEdit m_edit;
};

}  // namespace

TEST_F(AdvEditTest, NumbersShowTheirDecimals) {
    // With the last argument false a zero is shown as an empty field. Two decimals round -2.456 to
    // -2.46.
    m_edit.SetNumberFormat(0, 2, false);
    EXPECT_EQ(TypeAndLeave("0"), "");
    EXPECT_EQ(TypeAndLeave("3"), "3.00");
    EXPECT_EQ(TypeAndLeave("-2.456"), "-2.46");
    // Width 8 with one decimal pads "0.0" with five spaces on the left, and true lets the zero
    // show.
    m_edit.SetNumberFormat(8, 1, true);
    EXPECT_EQ(TypeAndLeave("0"), "     0.0");
    m_edit.SetDouble(12.24);
    EXPECT_FALSE(m_edit.IsValueChanged());  // 12.2 shown: within half a decimal
    // 12.4 is 0.16 away from the 12.24 that was set, more than the 0.05 allowed for rounding.
    m_edit.SetWindowText("12.4");
    EXPECT_TRUE(m_edit.IsValueChanged());
    EXPECT_DOUBLE_EQ(m_edit.GetDouble(), 12.4);
}

TEST_F(AdvEditTest, TimesAreHoursAndMinutes) {
    struct Case {
        const char* text;
        bool valid;
        const char* shown;
    } cases[] = {{"7", true, "07:00"},     {"7:5", true, "07:05"}, {":30", true, "00:00"},
                 {"23:59", true, "23:59"}, {"", true, ""},         {"24:00", false, ""},
                 {"123:00", false, ""},    {"12:60", false, ""},   {"12:5:0", true, "12:05"}};
    // The order of the cases counts: the refused times follow the empty text and must leave the
    // field empty. A lone hour gets zero minutes, ":30" without an hour becomes 00:00, and a third
    // part such as the last 0 of "12:5:0" is dropped.
    for (const Case& c : cases) {
        EXPECT_EQ(m_edit.SetTimeText(c.text), c.valid) << c.text;
        std::string shown;
        m_edit.GetWindowText(shown);
        EXPECT_EQ(shown, c.shown) << c.text;
    }
    // A bad time typed in is refused with a message and the last good one comes back.
    ASSERT_TRUE(m_edit.SetTimeText("9:15"));
    EXPECT_EQ(TypeAndLeave("25:00"), "09:15");
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "Improper field value (hh:mm)!");
    EXPECT_EQ(TypeAndLeave("6:3"), "06:03");
}

TEST_F(AdvEditTest, LineBreaksAreKeptAsBackslashN) {
    m_edit.SetEscapedText("first\\nsecond\\n");
    std::string shown;
    m_edit.GetWindowText(shown);
    EXPECT_EQ(shown, "first\r\nsecond\r\n");
    char buffer[64];
    m_edit.GetEscapedText(buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "first\\nsecond\\n");
    // Seven characters and the terminating zero just fill the eight bytes, so the
    // fifteen-character text is cut after its first "\n".
    char small[8];
    m_edit.GetEscapedText(small, sizeof small);
    EXPECT_STREQ(small, "first\\n");
}
