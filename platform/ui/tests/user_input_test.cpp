/*
 * Checks that simulated keys and clicks given to a top-level window end up where real input would.
 * The first test puts an edit and a button in a parent and reads the outcome from the edit's text
 * and the parent's recorded commands. The second uses a bare window whose handlers write into one
 * list, so that order is tested along with content.
 */
#include "platform/ui/user_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/controls.h"

namespace {

class InputParent : public CWnd {
public:
    std::vector<WPARAM> commands;
    std::vector<UINT> keys;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        commands.push_back(wParam);
        return CWnd::OnCommand(wParam, lParam);
    }
};

// A window of its own that notes what reaches its handlers.
class Pad : public CWnd {
public:
    std::vector<std::string> seen;
    void OnKeyDown(UINT key, UINT, UINT) override { seen.push_back("down " + std::to_string(key)); }
    void OnChar(UINT character, UINT, UINT) override {
        seen.push_back(std::string("char ") + char(character));
    }
    void OnLButtonDown(UINT, CPoint p) override { seen.push_back(Where("ldown", p)); }
    void OnLButtonUp(UINT, CPoint p) override { seen.push_back(Where("lup", p)); }
    void OnLButtonDblClk(UINT, CPoint p) override { seen.push_back(Where("ldbl", p)); }
    void OnRButtonUp(UINT, CPoint p) override { seen.push_back(Where("rup", p)); }

private:
    static std::string Where(const char* what, CPoint p) {
        return std::string(what) + " " + std::to_string(p.x) + "," + std::to_string(p.y);
    }
};

TEST(UserInput, KeysGoToTheFocusedControlAndClicksToTheControlUnderThePoint) {
    InputParent parent;
    ASSERT_TRUE(parent.Create(nullptr, "InputParent", WS_OVERLAPPEDWINDOW, RECT{0, 0, 300, 200}, nullptr, 0));
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, RECT{10, 10, 200, 30}, &parent, 300));
    CButton button;
    ASSERT_TRUE(
        button.Create("Go", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, RECT{10, 50, 100, 80}, &parent, 301));
    parent.ShowWindow(SW_SHOW);

    edit.SetFocus();
    // The call names the parent, but the text must land in the edit because that has the focus.
    uiTypeText(&parent, "Pipe 6.5, x-1");
    // Backspace removes the final 1, so the text ends in a hyphen.
    uiPressKey(&parent, VK_BACK);
    std::string text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, "Pipe 6.5, x-");

    // Typing may already have sent the parent notifications from the edit; they are dropped so
    // that only the click counts.
    parent.commands.clear();
    uiClick(&parent, POINT{50, 65});
    // The low word is the control id and the high word the notification code. BN_CLICKED is 0, so
    // the value is simply 301.
    EXPECT_EQ(parent.commands, std::vector<WPARAM>{MAKELONG(301, BN_CLICKED)});
}

TEST(UserInput, AWindowHearsKeysCharactersAndEachStepOfAClick) {
    Pad pad;
    ASSERT_TRUE(pad.Create(nullptr, "Pad", WS_OVERLAPPEDWINDOW, RECT{0, 0, 200, 150}, nullptr, 0));
    pad.ShowWindow(SW_SHOW);
    // The key is the code 65 and the last argument the character it types. The next call gives no
    // character, so it yields only a key-down: 112 + 1 = 113.
    uiPressKey(&pad, 'A', 0, 'a');
    uiPressKey(&pad, VK_F1 + 1);
    uiDoubleClick(&pad, POINT{20, 30});
    // Pad records only the release of the right button, so this click adds a single entry.
    uiClick(&pad, POINT{5, 6}, MK_RBUTTON);
    const std::vector<std::string> expected = {"down 65",   "char a",     "down 113",  "ldown 20,30",
                                               "lup 20,30", "ldbl 20,30", "lup 20,30", "rup 5,6"};
    EXPECT_EQ(pad.seen, expected);
}

}  // namespace
