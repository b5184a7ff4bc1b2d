/*
 * Runs the number question dialog modally against queued answers and checks what it shows, returns
 * and corrects. Answers have to be queued before the dialog runs, because the modal run consumes
 * them in order, the dialog's own first and then one for each message it raises. A watching
 * subclass copies the texts at opening and the selection at OK, so they can be checked after the
 * window has closed.
 */
#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/modal_answers.h"
#include "question_dlg.h"
#include "settings_runner_fixture.h"

namespace {

using QuestionDialogTest = SettingsRunnerTest;

// The dialog as it opens: its caption, question and the number shown, and
// whether all of the number is selected to be typed over.
class WatchedQuestionDlg : public CQuestionDlg {
public:
    using CQuestionDlg::CQuestionDlg;
    BOOL OnInitDialog() override {
        // The base class runs first, so that the texts read below are the ones it has set.
        const BOOL result = CQuestionDlg::OnInitDialog();
        m_caption = Text(this);
        m_question = Text(GetDlgItem(kQuestion));
        CWnd* field = GetDlgItem(kValue);
        m_shown = Text(field);
        return result;
    }
    // Once shown, with nothing typed.
    void OnOK() override {
        CWnd* field = GetDlgItem(kValue);
        // Starting from -1 keeps a selection that was never filled in from passing as one that
        // begins at 0. For "-2.500" the whole text is 0 to 6.
        int start = -1, end = -1;
        static_cast<CEdit*>(field)->GetSel(start, end);
        m_wholeSelected = start == 0 && end == static_cast<int>(Text(field).size());
        CQuestionDlg::OnOK();
    }
    static std::string Text(const CWnd* window) {
        // Room for 299 characters, well over the 255 the dialog keeps, so a text cut at 255 was
        // cut by the dialog and not by this buffer.
        char text[300] = {};
        window->GetWindowText(text, sizeof text);
        return text;
    }
    std::string m_caption, m_question, m_shown;
    bool m_wholeSelected = false;
};

TEST_F(QuestionDialogTest, TheDialogShowsItsQuestionWithTheNumberReadyToRetype) {
    WatchedQuestionDlg dialog(&Frame(), "Taper String", "Taper offset", -2.5);
    uiQueueAnswer(IDOK, "");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_caption, "Taper String");
    EXPECT_EQ(dialog.m_question, "Taper offset");
    EXPECT_EQ(dialog.m_shown, "-2.500");
    EXPECT_TRUE(dialog.m_wholeSelected);
    EXPECT_EQ(dialog.GetValue(), -2.5);
}

TEST_F(QuestionDialogTest, OkGivesTheNumberEnteredAndCancelLeavesTheCallers) {
    const struct {
        int answer;
        const char* script;
        int result;
        double value;  // the caller's number afterwards, from 7.5
        int messages;  // range corrections reported
    } cases[] = {
        {IDOK, "type 1652 12.25", 1, 12.25, 0},     {IDOK, "", 1, 7.5, 0},
        {IDCANCEL, "type 1652 12.25", 0, 7.5, 0},   {IDOK, "type 1652 250000", 1, 100000, 1},
        {IDOK, "type 1652 -250000", 1, -100000, 1},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.script);
        uiClearAnswers();
        uiQueueAnswer(check.answer, check.script);
        // The dialog's own answer is already queued, so these serve the range messages that follow
        // it. Entering 250000 needs one and comes back as 100000.
        for (int i = 0; i < check.messages; ++i)
            uiQueueAnswer(IDOK, "");  // the correction's message
        double value = 7.5;
        EXPECT_EQ(terrainAskQuestion("Crossfall", "Crossfall grade (%)", &value), check.result);
        EXPECT_EQ(value, check.value);
        // One record is the dialog itself and the rest are corrections: 12.25 leaves 1 record,
        // 250000 leaves 2.
        EXPECT_EQ(uiModalRecords().size(), 1u + check.messages);
    }
}

TEST_F(QuestionDialogTest, ARangeSetBeforeTheRunBoundsAndFormatsTheNumber) {
    WatchedQuestionDlg dialog(&Frame(), "Insert vertices", "Chainage interval", 2);
    // Set before DoModal, since the format already applies to the opening text: 2 shows as "2.0"
    // rather than with three decimals. The entered 80 is above 50 and is brought down to it.
    dialog.SetParameters(0.5, 50, "%.1lf");
    uiQueueAnswer(IDOK, "type 1652 80");
    uiQueueAnswer(IDOK, "");  // the correction's message
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_shown, "2.0");
    EXPECT_EQ(dialog.GetValue(), 50);
}

TEST_F(QuestionDialogTest, LongTextsAreKeptTo255Characters) {
    const std::string question(300, 'q');
    WatchedQuestionDlg dialog(&Frame(), std::string(260, 'c').c_str(), question.c_str(), 0);
    uiQueueAnswer(IDCANCEL, "");
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_caption, std::string(255, 'c'));
    EXPECT_EQ(dialog.m_question, std::string(255, 'q'));
}

}  // namespace
