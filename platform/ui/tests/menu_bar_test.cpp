/*
 * Drives a frame's menu bar through uiChooseMenuItem and compares the menu messages the frame
 * hears, in order, with what is expected. MenuFrame turns each message into a string, and the
 * MenuBarTest fixture gives every test a new frame and a filled bar; a test has to set the bar on
 * the frame before it can choose from it. The types further down send key presses to a view inside
 * a child frame, to see that the outer frame's PreTranslateMessage is offered them first and can
 * keep them from the view.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/mdi_child_wnd.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/user_input.h"

namespace {

constexpr UINT kOpen = 0x8004;
constexpr UINT kExit = 0x8005;
constexpr UINT kZoomIn = 0x8006;
// Not part of the bar that SetUp builds: MenuFrame appends this item when the pop-up opens.
constexpr UINT kWindowOne = 0xFF00;

// A main frame that writes down the menu messages it hears and, like the
// shell's frame, fills its "&Windows" pop-up as it opens.
class MenuFrame : public CMDIFrameWnd {
public:
    // Each message is recorded first and then passed to the base class, so listening changes
    // nothing in how the frame handles it.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_INITMENUPOPUP) {
            // wParam carries the handle of the opening pop-up, and the low word of lParam its
            // position in the menu above it.
            CMenu* popup = CMenu::FromHandle(reinterpret_cast<HMENU>(wParam));
            heard.push_back("init " + Title(popup) + " at " + std::to_string(LOWORD(lParam)));
            // A count of one means the pop-up still holds nothing but "&Cascade". After the first
            // opening it holds three items, so opening it again adds no duplicates.
            if (Title(popup) == "&Windows" && popup->GetMenuItemCount() == 1) {
                popup->AppendMenu(MF_SEPARATOR);
                popup->AppendMenu(MF_STRING | MF_CHECKED, kWindowOne, "&1 Plan");
            }
        } else if (message == WM_MENUSELECT) {
            // Flags of 0xFFFF with a null lParam mean that the menu has closed. Otherwise the low
            // word is a position for a pop-up and a command for a plain item: "select 0 popup"
            // against "select 32772" for kOpen.
            heard.push_back(HIWORD(wParam) == 0xFFFF && lParam == 0
                                ? std::string("closed")
                                : "select " + std::to_string(LOWORD(wParam)) +
                                      (HIWORD(wParam) & MF_POPUP ? " popup" : ""));
        } else if (message == WM_COMMAND) {
            heard.push_back("command " + std::to_string(LOWORD(wParam)) + " code " +
                            std::to_string(HIWORD(wParam)));
        }
        return CMDIFrameWnd::WindowProc(message, wParam, lParam);
    }
    // The first item's text stands for the pop-up in the records.
    static std::string Title(CMenu* popup) {
        // Stays empty for a null pop-up, so the record can still be written.
        std::string text;
        if (popup != nullptr)
            popup->GetMenuString(0, text, MF_BYPOSITION);
        // A pop-up does not hold its own caption, which belongs to the item above it, so this one
        // is known by its first item.
        return text == "&Cascade" ? "&Windows" : text;
    }
    std::vector<std::string> heard;
};

class MenuBarTest : public ::testing::Test {
protected:
    // Builds the bar but leaves it off the frame, so that each test picks the call that sets it.
    void SetUp() override {
        ASSERT_TRUE(m_frame.CreateEx(0, nullptr, "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                     RECT{0, 0, 800, 600}, nullptr, 0));
        m_bar.CreateMenu();
        // These objects end with this function. Detach parts each from its handle first, so the
        // menu lives on, owned by the menu it was appended to.
        CMenu file, view, zoom, windows;
        file.CreatePopupMenu();
        file.AppendMenu(MF_STRING, kOpen, "&Open\tCtrl+O");
        file.AppendMenu(MF_SEPARATOR);
        file.AppendMenu(MF_STRING, kExit, "E&xit");
        zoom.CreatePopupMenu();
        zoom.AppendMenu(MF_STRING, kZoomIn, "&In");
        view.CreatePopupMenu();
        // An object has no handle after Detach, so a pop-up must be filled before it is detached
        // and appended.
        view.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(zoom.Detach()), "&Zoom");
        windows.CreatePopupMenu();
        windows.AppendMenu(MF_STRING, 0x8010, "&Cascade");
        m_bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(file.Detach()), "&File");
        m_bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(view.Detach()), "&View");
        m_bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(windows.Detach()), "&Windows");
    }
    void TearDown() override { m_frame.DestroyWindow(); }

    // The bar is destroyed before the frame object, as members go in reverse order, but TearDown
    // has already destroyed the frame's window by then.
    MenuFrame m_frame;
    CMenu m_bar;
};

}  // namespace

TEST_F(MenuBarTest, ChoosingAnItemOpensItsPopUpHighlightsItClosesAndSendsTheCommand) {
    // The return value is the menu that was replaced, here null because the frame had none.
    EXPECT_EQ(m_frame.MDISetMenu(&m_bar, nullptr), nullptr);
    EXPECT_EQ(m_frame.GetMenu(), &m_bar);
    ASSERT_TRUE(uiChooseMenuItem(&m_frame, {"&File", "&Open"}));  // the key hint may be left out
    // The 0 in the first two records is the place of "&File" on the bar. "closed" comes before the
    // command, so a command handler runs with the menu already gone.
    const std::vector<std::string> expected{"select 0 popup", "init &Open\tCtrl+O at 0",
                                            "select " + std::to_string(kOpen), "closed",
                                            "command " + std::to_string(kOpen) + " code 0"};
    EXPECT_EQ(m_frame.heard, expected);
}

TEST_F(MenuBarTest, NestedPopUpsAreInitialisedAndHighlightedOnTheWay) {
    m_frame.SetMenu(&m_bar);
    ASSERT_TRUE(uiChooseMenuItem(&m_frame, {"&View", "&Zoom", "&In"}));
    // Positions count within the menu that holds the item: "&View" is 1 on the bar, while "&Zoom"
    // is 0 inside "&View". The pop-ups are named after their first items, so "init &Zoom" is the
    // opening of "&View".
    const std::vector<std::string> expected{"select 1 popup",
                                            "init &Zoom at 1",
                                            "select 0 popup",
                                            "init &In at 0",
                                            "select " + std::to_string(kZoomIn),
                                            "closed",
                                            "command " + std::to_string(kZoomIn) + " code 0"};
    EXPECT_EQ(m_frame.heard, expected);
}

TEST_F(MenuBarTest, APopUpShowsWhatTheFrameAddedAsItOpened) {
    m_frame.SetMenu(&m_bar);
    ASSERT_TRUE(uiChooseMenuItem(&m_frame, {"&Windows", "&1 Plan"}));
    EXPECT_EQ(m_frame.heard.back(), "command " + std::to_string(kWindowOne) + " code 0");
    // The search by command starts at the bar and goes down into the pop-up, which shows that the
    // added item is still there after the menu closed.
    EXPECT_EQ(m_bar.GetMenuState(kWindowOne, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
}

TEST_F(MenuBarTest, GrayedOrMissingItemsCannotBeChosen) {
    m_frame.SetMenu(&m_bar);
    // kExit lies in the "&File" pop-up; by command, it can be grayed through the bar.
    m_bar.EnableMenuItem(kExit, MF_GRAYED);
    EXPECT_FALSE(uiChooseMenuItem(&m_frame, {"&File", "E&xit"}));
    EXPECT_FALSE(uiChooseMenuItem(&m_frame, {"&File", "&Print"}));
    EXPECT_FALSE(uiChooseMenuItem(&m_frame, {"&Tools", "&Options"}));
    // Fails at the last step, after two pop-ups have been opened, so both have to be closed again.
    EXPECT_FALSE(uiChooseMenuItem(&m_frame, {"&View", "&Zoom", "&Out"}));
    // rfind with position 0 matches at the start of the string alone, so this checks that no
    // record begins with "command".
    for (const std::string& heard : m_frame.heard)
        EXPECT_EQ(heard.rfind("command", 0), std::string::npos) << heard;
    EXPECT_EQ(m_frame.heard.back(), "closed");  // nothing was left open
    // A valid choice still works after the failed ones.
    EXPECT_TRUE(uiChooseMenuItem(&m_frame, {"&File", "&Open"}));
}

TEST_F(MenuBarTest, TheBarShowsChangesAfterDrawMenuBarAndAnotherMenuReplacesIt) {
    m_frame.SetMenu(&m_bar);
    CMenu help;
    help.CreatePopupMenu();
    help.AppendMenu(MF_STRING, 0x8020, "&About");
    m_bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(help.Detach()), "&Help");
    // The item is in the menu by now, but the bar on the frame shows it after DrawMenuBar and not
    // before.
    EXPECT_FALSE(uiChooseMenuItem(&m_frame, {"&Help", "&About"}));
    m_frame.DrawMenuBar();
    EXPECT_TRUE(uiChooseMenuItem(&m_frame, {"&Help", "&About"}));

    CMenu other;
    other.CreateMenu();
    other.AppendMenu(MF_STRING, 0x8030, "&Go");
    // Hands back the same CMenu object that was set earlier, not a new one for its handle.
    EXPECT_EQ(m_frame.MDISetMenu(&other, nullptr), &m_bar);
    EXPECT_FALSE(uiChooseMenuItem(&m_frame, {"&File", "&Open"}));
    // A path of one step: the item sits on the bar itself and sends its command without a pop-up.
    EXPECT_TRUE(uiChooseMenuItem(&m_frame, {"&Go"}));
    EXPECT_EQ(m_frame.heard.back(), "command " + std::to_string(0x8030) + " code 0");
}

namespace {

// A window inside a child frame that writes down the keys that reach it.
class KeyView : public CWnd {
public:
    void OnKeyDown(UINT key, UINT, UINT) override { keys.push_back(key); }
    std::vector<UINT> keys;
};

class KeyChild : public CMDIChildWnd {
public:
    static CWnd* CreateObject() { return new KeyChild; }
    // Pairs the class name with the function that makes the object; CreateNewChild gets the child
    // frame from it.
    static inline const CRuntimeClass kClass{"KeyChild", &KeyChild::CreateObject};
    int OnCreate(LPCREATESTRUCT cs) override {
        // The base class goes first, and its failure is passed on before a view is made. A result
        // of -1 stops the creation of the window.
        if (CMDIChildWnd::OnCreate(cs) == -1)
            return -1;
        return view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, 0, 0}, this,
                           AFX_IDW_PANE_FIRST)
                   ? 0
                   : -1;
    }
    KeyView view;
};

// A frame whose message filter takes Ctrl+K and notes the modifiers it sees.
class FilterFrame : public CMDIFrameWnd {
public:
    // TRUE means the message is taken and goes no further. Messages other than key-downs leave
    // before they are noted, so offered lists key-downs alone.
    BOOL PreTranslateMessage(MSG* msg) override {
        if (msg->message != WM_KEYDOWN)
            return FALSE;
        offered.push_back(msg->hwnd);
        // The high bit of GetKeyState is set while the key is down.
        controlDown = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
        return msg->wParam == 'K' && controlDown;
    }
    std::vector<HWND> offered;
    // Overwritten at each key-down, so it tells of the latest one.
    bool controlDown = false;
};

}  // namespace

TEST(FrameMessageFilter, SeesKeyDownsOfWindowsInsideItsChildFramesOnceAndCanTakeThem) {
    FilterFrame frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 800, 600},
                               nullptr, 0));
    auto* child = static_cast<KeyChild*>(frame.CreateNewChild(&KeyChild::kClass, 1));
    ASSERT_NE(child, nullptr);
    KeyView& view = child->view;
    view.SetFocus();

    // Control comes as a state that goes with the K, not as a key-down of its own; otherwise
    // offered would hold more than two entries at the end.
    uiPressKey(&view, 'K', MK_CONTROL);
    EXPECT_TRUE(frame.controlDown);
    EXPECT_TRUE(view.keys.empty());  // taken by the frame's filter
    // Without Control the filter notes the key but returns FALSE, so the view gets it.
    uiPressKey(&view, 'K');
    EXPECT_FALSE(frame.controlDown);
    EXPECT_EQ(view.keys, std::vector<UINT>{'K'});
    // Offered once each, as the view's messages.
    EXPECT_EQ(frame.offered, (std::vector<HWND>{view.m_hWnd, view.m_hWnd}));
    frame.DestroyWindow();
}
