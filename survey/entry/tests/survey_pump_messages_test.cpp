// The pump a survey command runs while it waits for a point pick.

#include <gtest/gtest.h>

#include "database_fixture.h"
#include "platform/ui/dialog.h"
#include "platform/ui/win_app.h"
#include "survey/entry/survey_pump_messages.h"

namespace {

// Posts messages to a counting window and checks that surveyPumpMessages delivers them and returns
// 1, or returns 0 once the program is quitting. The messages are posted, not sent, so they wait in
// the queue until the pump runs.
constexpr UINT kPickMessage = WM_USER + 7;

// A window that counts the messages it was sent.
class tCountingDlg : public CDialog {
public:
    tCountingDlg() : CDialog(Template()) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kPickMessage)
            ++received;
        // Passes every message on, the counted one included, so the window still behaves as a
        // dialog.
        return CDialog::WindowProc(message, wParam, lParam);
    }
    int received = 0;

private:
    static const DlgTemplate& Template() {
        // Built on first use and kept, so the reference given to the base constructor stays valid.
        static const DlgTemplate table{
            2402, "Pick", {{-1, DlgKind::Static, "Waiting", nullptr, 7, 7, 60, 8}}, 80, 30};
        return table;
    }
};

class SurveyPump : public DatabaseTest {};

TEST_F(SurveyPump, RunsWhatWaitsAndGoesOn) {
    tCountingDlg window;
    ASSERT_TRUE(window.Create(&Frame()));
    PostMessage(window.GetSafeHwnd(), kPickMessage, 0, 0);
    PostMessage(window.GetSafeHwnd(), kPickMessage, 0, 0);
    EXPECT_EQ(surveyPumpMessages(), 1);
    EXPECT_EQ(window.received, 2);
    EXPECT_EQ(surveyPumpMessages(), 1);  // nothing waiting
    window.DestroyWindow();
}

TEST_F(SurveyPump, AQuittingProgramEndsTheWaitAndTheQuitStaysForTheMainLoop) {
    PostQuitMessage(0);
    EXPECT_EQ(surveyPumpMessages(), 0);
    MSG quit;
    // Takes the quit message out of the queue, which proves the pump left it there and lets the
    // next call return 1.
    EXPECT_TRUE(PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(surveyPumpMessages(), 1);
}

}  // namespace
