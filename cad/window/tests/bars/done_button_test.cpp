// The floating Done button of a point wait, the text input dialog and the two
// menu prompts of the macro language.
#include <string>
#include <vector>

#include "cad/input/cursor.h"
#include "cad/input/point_input.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/window/done_button.h"
#include "core/ini_list.h"
#include "scripted_prompts.h"
#include "window_fixture.h"

namespace {

// Does something once a point input waits.
class WaitWatcher : public CWnd {
public:
    explicit WaitWatcher(std::function<void()> action) : m_action(std::move(action)) {
        Create(nullptr, "watcher", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0);
        SetTimer(1, 1, nullptr);
    }
    void OnTimer(UINT_PTR) override {
        if (!cadPointInput().waiting)
            return;
        if (++m_ticks > 1) {
            // The action did not end the wait: end it so that the test can fail.
            KillTimer(1);
            outlived = true;
            cadPointInput().waiting = 0;
            return;
        }
        m_action();
    }
    bool outlived = false;

private:
    std::function<void()> m_action;
    int m_ticks = 0;
};

class DoneButtonTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        UnitView();
        cadSetCurrentView(&Window());
    }
    void TearDown() override {
        cadFreeDoneButton();
        cadSetCurrentView(nullptr);
        WindowTest::TearDown();
    }
    INI_LIST* Settings() { return GetAllPaths()->Settings(); }
};

TEST_F(DoneButtonTest, WithoutTheSettingNoDoneWindowIsEverMade) {
    for (int value : {0, 2}) {
        if (Settings() != nullptr)
            Settings()->SetInt("Settings", "PopUpDoneButton", value);
        WaitWatcher watcher([] { cadPointInput().waiting = 0; });
        double x = 0, y = 0;
        EXPECT_EQ(Window().Input().PickPoint("Pick", x, y), 1);
        EXPECT_EQ(cadDoneButton(), nullptr) << value;
    }
}

TEST_F(DoneButtonTest, PressingDoneEndsTheWaitAsTheDoneVerbDoes) {
    ASSERT_NE(Settings(), nullptr);
    Settings()->SetInt("SETTINGS", "PopUpDoneButton", 1);
    bool shownDuringWait = false;
    std::string buttonText;
    WaitWatcher watcher([&] {
        CDoneDlg* done = cadDoneButton();
        ASSERT_NE(done, nullptr);
        shownDuringWait = done->IsWindowVisible() != FALSE;
        char text[32] = {};
        done->GetDlgItemText(IDOK, text, sizeof text);
        buttonText = text;
        done->SendMessage(WM_COMMAND, IDOK, 0);
    });
    double x = 0, y = 0;
    EXPECT_EQ(Window().Input().PickPoint("Pick", x, y), 1);  // ended without a point
    EXPECT_FALSE(watcher.outlived);
    EXPECT_TRUE(shownDuringWait);
    EXPECT_EQ(buttonText, "Done");
    // Hidden after a wait without a point, its place written for the next run.
    ASSERT_NE(cadDoneButton(), nullptr);
    EXPECT_FALSE(cadDoneButton()->IsWindowVisible());
    EXPECT_EQ(Settings()->GetInt("DoneButton", "Sizing", 0), 1);
}

TEST_F(DoneButtonTest, DoneEndsAPolylineOfLines) {
    ASSERT_NE(Settings(), nullptr);
    Settings()->SetInt("SETTINGS", "PopUpDoneButton", 1);
    WaitWatcher watcher([] { cadDoneButton()->SendMessage(WM_COMMAND, IDOK, 0); });
    // The typed points run out, then the line waits for the next point until Done.
    EXPECT_EQ(Window().Engine().Commands().InvokeVerb("LINE", "[0,0] [10,0] [10,10]", false), 2);
    EXPECT_FALSE(watcher.outlived);
}

TEST_F(DoneButtonTest, TheInputDialogGivesTheTypedTextOrNothingWhenCancelled) {
    uiClearAnswers();
    CInputDlg typed(&Window(), "Extra column name", "Please enter a name for the extra column");
    uiQueueAnswer(IDOK, "type 2520 Depth");
    EXPECT_EQ(typed.DoModal(), IDOK);
    EXPECT_EQ(typed.GetAnswer(), "Depth");
    CInputDlg cancelled(&Window(), "Extra column name", "Please enter a name for the extra column");
    uiQueueAnswer(IDCANCEL, "type 2520 Depth");
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_EQ(cancelled.GetAnswer(), "");
}

// Records the default text offered and answers with its own.
class OfferedText : public ScriptedPrompts {
public:
    std::string offered;
    int AskString(const char* prompt, std::string& answer, int) override {
        asked.push_back(prompt);
        offered = answer;
        answer = text;
        return 0;
    }
};

TEST_F(DoneButtonTest, ASideMenuOffersTheItemsThatFitAndReadsTheAnswerAsANumber) {
    OfferedText user;
    tMacroPrompts& prompts = Window().Engine().Commands().Prompts();
    prompts.SetUserPrompts(&user);
    const std::string forty(39, 'a');
    struct Case {
        std::vector<std::string> items;
        std::string offered;
    } cases[] = {
        {{"1 One", "2 Two", "", "4 Four"}, "1 One,2 Two"},  // up to the first empty item
        // The item that crosses 80 characters is still added; the next is not.
        {{forty, forty, "c", "d"}, forty + "," + forty + ",c"},
        {{}, ""},
    };
    user.text = "12";
    for (const Case& c : cases) {
        EXPECT_EQ(cadSideMenu("Import", c.items, &Window(), 0, 0, 0), 12);
        EXPECT_EQ(user.offered, c.offered);
        EXPECT_EQ(user.asked.back(), "Sidemenu:Import");
    }
    user.menuAnswer = 3;
    EXPECT_EQ(cadPickMenu("&One,&Two,T&hree", &Window(), 0, 0, 0), 3);
    EXPECT_EQ(user.asked.back(), "&One,&Two,T&hree");
    prompts.SetUserPrompts(nullptr);
}

}  // namespace
