/*
 * Tests window helpers: placing children by screen coordinates, dialog units, the save-bits switch
 * with its prompt, and the flash message. A scripted prompt object stands in for the user. The
 * flash call returns only after its pop-up is gone, so a probe window looks at it from inside the
 * message pump, through messages posted beforehand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/base/cad_prompts.h"
#include "cad/base/child_window.h"
#include "cad/base/dialog_units.h"
#include "cad/base/fake_tick_source.h"
#include "cad/base/flash_message.h"
#include "cad/base/save_bits.h"
#include "platform/ui/wnd.h"

namespace {

RECT ScreenRect(const CWnd& window) {
    RECT r{};
    window.GetWindowRect(&r);
    return r;
}

TEST(MoveChildWindow, AChildIsPlacedAtTheScreenRectangleGiven) {
    CWnd frame;
    ASSERT_TRUE(frame.Create(nullptr, "Frame", WS_OVERLAPPEDWINDOW, RECT{100, 80, 500, 380}, nullptr, 0));
    frame.ShowWindow(SW_SHOW);
    CWnd child;
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | WS_VISIBLE, RECT{0, 0, 10, 10}, &frame, 5));
    POINT origin{0, 0};
    // Gives the screen position of the frame's client corner. A child is positioned relative to
    // that corner, so the helper has to convert the screen coordinates it receives.
    frame.ClientToScreen(&origin);

    cadMoveChildWindow(&child, origin.x + 30, origin.y + 20, 60, 40, TRUE);
    const RECT placed = ScreenRect(child);
    EXPECT_EQ(placed.left, origin.x + 30);
    EXPECT_EQ(placed.top, origin.y + 20);
    EXPECT_EQ(placed.right, origin.x + 90);
    EXPECT_EQ(placed.bottom, origin.y + 60);

    // An owned pop-up has a parent too, but lives in screen coordinates.
    CWnd popup;
    ASSERT_TRUE(popup.Create(nullptr, "", WS_POPUP, RECT{0, 0, 10, 10}, &frame, 0));
    cadMoveChildWindow(&popup, 210, 220, 70, 50, TRUE);
    const RECT popped = ScreenRect(popup);
    EXPECT_EQ(popped.left, 210);
    EXPECT_EQ(popped.top, 220);
    EXPECT_EQ(popped.right, 280);
    EXPECT_EQ(popped.bottom, 270);

    // A null window must simply be ignored.
    cadMoveChildWindow(nullptr, 0, 0, 1, 1, TRUE);
}

// The base unit depends on the font, so the expectations relate the results to each other and use
// no fixed pixel counts.
TEST(DialogUnits, FourAcrossAndEightDownAreOneBaseUnit) {
    const int x = cadDialogUnitsX(4), y = cadDialogUnitsY(8);
    EXPECT_GT(x, 0);
    EXPECT_GT(y, x);  // a character is taller than it is wide
    EXPECT_EQ(cadDialogUnitsX(0), 0);
    EXPECT_EQ(cadDialogUnitsX(400), 100 * x);
    EXPECT_EQ(cadDialogUnitsY(800), 100 * y);
    EXPECT_EQ(cadDialogUnitsX(-4), -x);
}

// Answers the save-bits question with a fixed value, or cancels it.
class SaveBitsPrompts : public tDefaultPrompts {
public:
    std::int16_t answer = 0;
    int result = 0;
    std::vector<std::string> asked;
    // Notes the prompt with the value offered, before any change. The value is overwritten only
    // when the result is 0, so a cancelled question leaves it alone.
    int AskShort(const char* prompt, std::int16_t& value) override {
        asked.push_back(prompt + std::string(" ") + std::to_string(value));
        if (result == 0)
            value = answer;
        return result;
    }
};

TEST(SaveBits, TheVerbSetsTheSwitchUnlessCancelled) {
    // The switch is global to the process; its value is kept here and put back at the end for the
    // tests that follow.
    const std::int16_t before = cadSaveBits;
    cadSaveBits = 1;
    SaveBitsPrompts prompts;
    prompts.answer = 0;
    EXPECT_EQ(cadSaveBitsCommand(prompts), 1);
    EXPECT_EQ(cadSaveBits, 0);
    EXPECT_FALSE(cadSaveBitsStyle(nullptr));
    ASSERT_EQ(prompts.asked.size(), 1u);
    // The 1 at the end is the switch's current value, offered as the default.
    EXPECT_EQ(prompts.asked[0], "Enter savebits value 1");

    // A negative result cancels: the command returns 0 and the switch stays 0, although the answer
    // was set to 1.
    prompts.result = -1;
    prompts.answer = 1;
    EXPECT_EQ(cadSaveBitsCommand(prompts), 0);
    EXPECT_EQ(cadSaveBits, 0);
    cadSaveBits = before;
}

// Looks at the flash window while the flash pumps messages: WM_USER + 1
// records it; with showSecond set it then shows a second flash, during which
// WM_USER + 2 records the window again.
class FlashProbe : public CWnd {
public:
    struct Look {
        CWnd* window = nullptr;
        std::string text;
        RECT rect{};
        bool visible = false;
    };
    std::vector<Look> looks;
    bool showSecond = false;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_USER + 1 || message == WM_USER + 2) {
            Look look;
            if ((look.window = cadFlashWindow()) != nullptr) {
                look.window->GetWindowText(look.text);
                look.window->GetWindowRect(&look.rect);
                look.visible = look.window->IsWindowVisible();
            }
            looks.push_back(look);
            // The nested flash leaves three looks in order: the first text, the second text, and
            // then the state once the inner call has returned.
            if (message == WM_USER + 1 && showSecond) {
                // Must be posted before the call below, which does not return until its time is
                // up; the inner pump then delivers it.
                PostMessage(WM_USER + 2);
                cadFlashMessage("Second", 50);
                Look after;
                after.window = cadFlashWindow();
                looks.push_back(after);
            }
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class FlashMessage : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(probe.Create(nullptr, "Probe", WS_POPUP, RECT{0, 0, 20, 20}, nullptr, 0));
    }
    void TearDown() override { probe.DestroyWindow(); }
    tFakeTickSource clock{10};
    FlashProbe probe;
};

TEST_F(FlashMessage, ShowsTheTextCentredWhileMessagesArePumped) {
    // Posted and not sent, so that it waits in the queue until the flash pumps messages. A sent
    // message would be handled before the pop-up existed.
    probe.PostMessage(WM_USER + 1);
    cadFlashMessage("Drawing saved", 100);
    ASSERT_EQ(probe.looks.size(), 1u);
    const FlashProbe::Look& look = probe.looks[0];
    ASSERT_NE(look.window, nullptr);
    EXPECT_EQ(look.text, "Drawing saved");
    EXPECT_TRUE(look.visible);
    EXPECT_EQ(look.rect.left, (GetSystemMetrics(SM_CXSCREEN) - 300) / 2);
    EXPECT_EQ(look.rect.right - look.rect.left, 300);
    // The width is fixed at 300, but the height is not assumed, so the vertical centre is worked
    // out from the height found.
    const int height = look.rect.bottom - look.rect.top;
    EXPECT_GT(height, 0);
    EXPECT_EQ(look.rect.top, (GetSystemMetrics(SM_CYSCREEN) - height) / 2);
    EXPECT_EQ(cadFlashWindow(), nullptr);
}

TEST_F(FlashMessage, ASecondFlashTakesOverTheWindowShowing) {
    probe.showSecond = true;
    probe.PostMessage(WM_USER + 1);
    cadFlashMessage("First", 100);
    ASSERT_EQ(probe.looks.size(), 3u);
    EXPECT_EQ(probe.looks[0].text, "First");
    EXPECT_EQ(probe.looks[1].text, "Second");
    // The same window shows both texts; the second flash does not create another one.
    EXPECT_EQ(probe.looks[1].window, probe.looks[0].window);
    // The second removed the pop-up when its time was up; the first finds it gone.
    EXPECT_EQ(probe.looks[2].window, nullptr);
    EXPECT_EQ(cadFlashWindow(), nullptr);
}

// Null text and a zero or negative time are all accepted, and no pop-up may remain afterwards.
TEST_F(FlashMessage, NoTimeStillShowsAndRemovesThePopUp) {
    cadFlashMessage(nullptr, 0);
    cadFlashMessage("x", -5);
    EXPECT_EQ(cadFlashWindow(), nullptr);
}

}  // namespace
