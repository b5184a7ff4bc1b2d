/*
 * Drives the message helpers without a user and checks the boxes they would have shown. Answers
 * for the confirm boxes are queued beforehand, and each box leaves a record of its caption, text,
 * type and owner, in the order shown. Queue and records are shared by the whole test program, so
 * each test clears them at its start and end.
 */
#include "core/messages.h"

#include <gtest/gtest.h>

#include "platform/ui/modal_answers.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"

namespace {

TEST(Messages, BoxesCarryTheirCaptionsIconsAndButtons) {
    uiClearAnswers();
    ErrorMessage("Disk full");
    InfoMessage("Done");
    uiQueueAnswer(IDYES);
    EXPECT_EQ(ConfirmMessage("Delete?", nullptr, FALSE), IDYES);
    // The third argument swaps the question icon for the error icon; the buttons stay Yes and No,
    // as the type of the fourth record shows.
    uiQueueAnswer(IDNO);
    EXPECT_EQ(ConfirmMessage("Really?", nullptr, TRUE), IDNO);

    const auto& shown = uiModalRecords();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].caption, "Error");
    EXPECT_EQ(shown[0].text, "Disk full");
    EXPECT_EQ(shown[0].type, MB_OK | MB_ICONERROR);
    EXPECT_EQ(shown[1].caption, "Information");
    EXPECT_EQ(shown[1].type, MB_OK | MB_ICONINFORMATION);
    EXPECT_EQ(shown[2].caption, "Confirm");
    EXPECT_EQ(shown[2].type, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(shown[3].type, MB_YESNO | MB_ICONERROR);
    uiClearAnswers();
}

// A box without an owner stands over the program's main window; one given an
// owner stands over that; with no main window it has none.
TEST(Messages, ABoxWithoutOwnerStandsOverTheMainWindow) {
    uiClearAnswers();
    // Shown before any CWinApp exists, so its record must have a null owner.
    ErrorMessage("No program yet");
    {
        CWinApp app("Messages");
        CWnd main;
        ASSERT_TRUE(main.Create(nullptr, "Main", WS_OVERLAPPEDWINDOW, RECT{0, 0, 300, 200}, nullptr, 0));
        CWnd other;
        ASSERT_TRUE(other.Create(nullptr, "Other", WS_OVERLAPPEDWINDOW, RECT{0, 0, 300, 200}, nullptr, 0));
        app.m_pMainWnd = &main;

        ErrorMessage("Over the main window");
        InfoMessage("Over the other window", other.GetSafeHwnd());
        uiQueueAnswer(IDYES);
        EXPECT_EQ(ConfirmMessage("Over the main window?"), IDYES);

        const auto& shown = uiModalRecords();
        ASSERT_EQ(shown.size(), 4u);
        EXPECT_EQ(shown[0].owner, nullptr);
        EXPECT_EQ(shown[1].owner, main.GetSafeHwnd());
        EXPECT_EQ(shown[2].owner, other.GetSafeHwnd());
        EXPECT_EQ(shown[3].owner, main.GetSafeHwnd());
        // The app is declared first and so outlives both windows; its pointer is reset before the
        // window it refers to is destroyed.
        app.m_pMainWnd = nullptr;
        other.DestroyWindow();
        main.DestroyWindow();
    }
    uiClearAnswers();
}

}  // namespace
