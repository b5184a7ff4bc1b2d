// Pop-up menus answered from the queue, and key presses posted as typed input.

#include <gtest/gtest.h>

#include "platform/ui/modal_answers.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"

namespace {

// Notes the id of each command and still passes the message on, so the window otherwise behaves as
// a plain CWnd.
class CommandWnd : public CWnd {
public:
    std::vector<UINT> commands;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_COMMAND)
            commands.push_back(LOWORD(wParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST(PopupMenu, QueuedPickIsPostedToTheOwnerOrReturned) {
    // Drops answers left in the queue, since TrackPopupMenu would take an old one as its pick.
    uiClearAnswers();
    CommandWnd owner;
    ASSERT_TRUE(owner.Create(nullptr, "owner", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0));
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, 1, "&One");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING | MF_CHECKED, 2, "&Two");
    EXPECT_EQ(menu.GetMenuItemCount(), 3);

    // The answer has to be queued before the menu opens. Without TPM_RETURNCMD the pick is posted,
    // so the owner hears 2 only after PeekAndPump.
    uiQueueAnswer(IDOK, "2");
    EXPECT_TRUE(menu.TrackPopupMenu(TPM_CENTERALIGN, 5, 5, &owner));
    PeekAndPump();
    EXPECT_EQ(owner.commands, std::vector<UINT>{2});
    // The record joins the items with commas and writes the separator as "#"; the ampersands stay,
    // and the check mark on the second item leaves no trace.
    EXPECT_EQ(uiModalRecords().back().text, "&One,#,&Two");

    // TPM_RETURNCMD gives the id back as the result. The owner's list is still {2} at the end, so
    // this pick of 1 was not posted as well.
    uiQueueAnswer(IDOK, "1");
    EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 5, 5, &owner), 1);
    // A number the menu lacks, or no pick at all, picks nothing.
    uiQueueAnswer(IDOK, "7");
    EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 5, 5, nullptr), 0);
    // Nor does a grayed item, which no user can choose.
    menu.AppendMenu(MF_STRING | MF_GRAYED, 3, "&Three");
    uiQueueAnswer(IDOK, "3");
    EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 5, 5, nullptr), 0);
    uiQueueAnswer(IDCANCEL);
    EXPECT_FALSE(menu.TrackPopupMenu(0, 5, 5, &owner));
    PeekAndPump();
    EXPECT_EQ(owner.commands, std::vector<UINT>{2});
    EXPECT_TRUE(menu.DestroyMenu());
    EXPECT_FALSE(menu.TrackPopupMenu(0, 5, 5, &owner));
}

TEST(PopupMenu, ShowsEachItemOnceEveryTimeItOpensItsPopUpsToo) {
    uiClearAnswers();
    CMenu inner;
    ASSERT_TRUE(inner.CreatePopupMenu());
    inner.AppendMenu(MF_STRING, 3, "&Three");
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, 1, "&One");
    menu.AppendMenu(MF_SEPARATOR);
    // Detach gives up inner's hold on the handle, so the pop-up belongs to the outer menu and goes
    // with it in DestroyMenu.
    menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(inner.Detach()), "&More");
    // The second round would show items added twice by the first. The pick, 3, lies in the inner
    // menu, while the record lists the outer one only.
    for (int opened = 0; opened < 2; ++opened) {
        uiQueueAnswer(IDOK, "3");
        EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 5, 5, nullptr), 3);
        EXPECT_EQ(uiModalRecords().back().text, "&One,#,&More");
    }
    EXPECT_TRUE(menu.DestroyMenu());
}

TEST(PostedKeys, ArePeekedAsTypedInput) {
    CommandWnd window;
    ASSERT_TRUE(
        window.Create(nullptr, "keys", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 40, 40}, nullptr, 0));
    ASSERT_TRUE(PostMessage(window.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0));
    MSG msg;
    // The filter lets only WM_KEYDOWN through, so other messages of the new window cannot be taken
    // for the key.
    ASSERT_TRUE(PeekMessage(&msg, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
    EXPECT_EQ(msg.wParam, VK_ESCAPE);
    EXPECT_EQ(msg.hwnd, window.m_hWnd);
    // For key code 0xE8 the post itself fails, so the caller learns of it at once.
    EXPECT_FALSE(PostMessage(window.m_hWnd, WM_KEYDOWN, 0xE8, 0));
}

}  // namespace
