// Accelerators on real key presses in a CAD window inside a child frame of a
// main frame whose message filter offers key-downs to the current menu file.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "cad/base/cad_library.h"
#include "cad/render/draw_modes.h"
#include "cad/store/temp_files.h"
#include "cad/store/vmem_settings.h"
#include "cad/window/cad_window.h"
#include "menu_fixture.h"
#include "platform/ui/controls.h"
#include "platform/ui/mdi_child_wnd.h"
#include "platform/ui/user_input.h"
#include "shell/command_origin.h"
#include "shell/menu_file.h"
#include "shell/menu_files.h"

namespace {

// The frame's side of accelerators: its filter offers key-downs to the
// current menu file, and its commands are written down with their origin.
class AcceleratorFrame : public CMDIFrameWnd {
public:
    // The frame sees messages before the target window does. Returning TRUE marks a key-down as
    // used up, so neither the base filter nor the window handles it again. Current() is null until
    // a menu has been loaded, hence the check before the call.
    BOOL PreTranslateMessage(MSG* msg) override {
        MenuFile* current = menus.Current();
        if (msg->message == WM_KEYDOWN && current != nullptr && current->TranslateAccelerator(this, msg))
            return TRUE;
        return CMDIFrameWnd::PreTranslateMessage(msg);
    }
    BOOL OnCommand(WPARAM wParam, LPARAM /*lParam*/) override {
        // The low word is the command identifier, the high word the notification code. Identifier
        // 0x8004 from an accelerator is written down as "32772 code 0 origin 1".
        commands.push_back(std::to_string(LOWORD(wParam)) + " code " + std::to_string(HIWORD(wParam)) +
                           " origin " + std::to_string(CommandOrigin));
        // CommandOrigin is shared by the whole program and stays set until someone resets it.
        // Without this line, the next command from a menu would still carry the accelerator's
        // origin.
        CommandOrigin = kOriginMenu;
        return TRUE;
    }
    tMenuFiles menus;
    std::vector<std::string> commands;
};

// A child frame holding a CAD window.
class CadChild : public CMDIChildWnd {
public:
    static CWnd* CreateObject() { return new CadChild; }
    static inline const CRuntimeClass kClass{"CadChild", &CadChild::CreateObject};
    int OnCreate(LPCREATESTRUCT cs) override {
        if (CMDIChildWnd::OnCreate(cs) == -1)
            return -1;
        // The CAD window takes this frame as its parent, so the base class must have created the
        // frame first. Returning -1 makes the creation of the child frame fail.
        window = std::make_unique<CCadWindow>(this);
        return window->CreateView(300, 200) ? 0 : -1;
    }
    void OnDestroy() override {
        // Frees the CAD window while its parent frame still exists, before the base class does its
        // part.
        window.reset();
        CMDIChildWnd::OnDestroy();
    }
    std::unique_ptr<CCadWindow> window;
};

// Commands are numbered in file order after four reserved identifiers: FILESAVE is 0x8004, ZOOMOUT
// 0x8005, ZOOMIN 0x8006 and PAN 0x8007. The tests rely on this order.
const char* const kAccelerators = R"(ACCELERATORS
BEGIN
  "^S", {FILESAVE;}
  VK_F2, {ZOOMOUT;}
  VK_F3, {ZOOMIN;} SHIFT
  "a", {PAN;}
END
)";

class MenuAcceleratorTest : public MenuTest {
public:
    void SetUp() override {
        MenuTest::SetUp();
        // m_folder exists once the base SetUp has run, so this cannot come earlier. Temporary
        // files then land in the folder that the base TearDown removes.
        cadVmemSettings().tempFolder = m_folder.string();
        cadSetNormalMode();
        ASSERT_TRUE(m_shell.CreateEx(0, nullptr, "Shell", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                     RECT{0, 0, 800, 600}, nullptr, 0));
        // The base SetUp named m_frame as the main window. These tests work in m_shell, so the
        // host has to answer with that one.
        m_host.frame = &m_shell;
        m_child = static_cast<CadChild*>(m_shell.CreateNewChild(&CadChild::kClass, 1));
        ASSERT_NE(m_child, nullptr);
        // Accelerators need a current CAD window; with none set, the key presses below would send
        // nothing.
        cadSetCurrentView(m_child->window.get());
        Write("CAD.MEN", kAccelerators);
        char path[MAX_PATH] = "CAD.MEN";
        ASSERT_EQ(m_shell.menus.LoadMenuFile(m_shell, path), 0);
        m_child->window->SetFocus();
    }
    void TearDown() override {
        // Destroying the shell destroys the child, whose OnDestroy frees the CAD window. The
        // current view is cleared first so that it does not point to a freed object.
        cadSetCurrentView(nullptr);
        m_shell.DestroyWindow();
        cadDeleteTempFiles();
        cadVmemSettings().tempFolder.clear();
        // The origin is global and would otherwise leak into the next test.
        CommandOrigin = kOriginMenu;
        MenuTest::TearDown();
    }
    CCadWindow& Window() { return *m_child->window; }
    // What OnCommand records for an accelerator. The code is 0, as for a menu choice, so the
    // origin is what tells the two apart.
    std::string Sent(UINT id) const { return std::to_string(id) + " code 0 origin 1"; }

    AcceleratorFrame m_shell;
    CadChild* m_child = nullptr;
};

}  // namespace

TEST_F(MenuAcceleratorTest, KeysPressedInTheCadWindowSendTheirCommandsToTheFrame) {
    uiPressKey(&Window(), 'S', MK_CONTROL);
    uiPressKey(&Window(), VK_F2);
    // VK_F1 + 2 is the code of F3, which the menu file binds together with SHIFT.
    uiPressKey(&Window(), VK_F1 + 2, MK_SHIFT);
    EXPECT_EQ(m_shell.commands, (std::vector<std::string>{Sent(0x8004), Sent(0x8005), Sent(0x8006)}));
    EXPECT_EQ(CommandOrigin, kOriginMenu);
}

TEST_F(MenuAcceleratorTest, ModifiersMustBeExactlyThoseTheAcceleratorAsks) {
    uiPressKey(&Window(), 'S', MK_CONTROL | MK_SHIFT);  // "^S" asks CONTROL only
    uiPressKey(&Window(), 'S');
    uiPressKey(&Window(), VK_F2, MK_CONTROL);
    // The F3 accelerator asks for SHIFT, so the bare key sends nothing.
    uiPressKey(&Window(), VK_F1 + 2);
    uiPressKey(&Window(), 'A');  // "a" is the code 97, the keypad's 1, not the letter A
    EXPECT_TRUE(m_shell.commands.empty());
}

TEST_F(MenuAcceleratorTest, LowerCaseQuotedKeysMatchTheKeyOfThatCode) {
    // VK_NUMPAD0 is 96, so this key code is 97, the same as the character 'a'. Calling
    // TranslateAccelerator directly shows its result, which a simulated press would hide.
    MSG keypadOne{Window().m_hWnd, WM_KEYDOWN, VK_NUMPAD0 + 1, 0, 0, {}};
    EXPECT_EQ(m_shell.menus.Current()->TranslateAccelerator(&m_shell, &keypadOne), 1);
    MSG keyUp{Window().m_hWnd, WM_KEYUP, VK_NUMPAD0 + 1, 0, 0, {}};
    EXPECT_EQ(m_shell.menus.Current()->TranslateAccelerator(&m_shell, &keyUp), 0);
    EXPECT_EQ(m_shell.commands, std::vector<std::string>{Sent(0x8007)});
}

TEST_F(MenuAcceleratorTest, KeysTypedIntoThePromptBarStayText) {
    CWnd promptBar;
    ASSERT_TRUE(promptBar.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, 300, 30}, &m_shell, 20));
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 200, 20}, &promptBar, 21));
    // The edit control is a child of this window, so keys typed into it count as prompt bar input
    // from here on.
    m_host.promptBar = &promptBar;
    edit.SetFocus();
    uiPressKey(&edit, VK_F2);
    EXPECT_TRUE(m_shell.commands.empty());
    // The same key in the same control now passes, which shows that the exemption rests on the
    // host's PromptBar() and not on the control being an edit. It also keeps the host from holding
    // a pointer to a local window.
    m_host.promptBar = nullptr;
    uiPressKey(&edit, VK_F2);  // the same window, no longer a prompt bar's
    EXPECT_EQ(m_shell.commands, std::vector<std::string>{Sent(0x8005)});
}

TEST_F(MenuAcceleratorTest, NothingIsAnAcceleratorWithoutACurrentCadWindowOrOutsideTheFrame) {
    cadSetCurrentView(nullptr);
    uiPressKey(&Window(), VK_F2);
    EXPECT_TRUE(m_shell.commands.empty());
    // Restored so that the next check fails because of the message's window and not for lack of a
    // current view.
    cadSetCurrentView(&Window());

    CWnd other;  // a top-level window of its own
    ASSERT_TRUE(other.Create(nullptr, "Other", WS_OVERLAPPEDWINDOW, RECT{0, 0, 200, 100}, nullptr, 0));
    MSG elsewhere{other.m_hWnd, WM_KEYDOWN, VK_F2, 0, 0, {}};
    EXPECT_EQ(m_shell.menus.Current()->TranslateAccelerator(&m_shell, &elsewhere), 0);
    EXPECT_TRUE(m_shell.commands.empty());
}

TEST_F(MenuAcceleratorTest, WithACadWindowTheLoadedMenuIsSelected) {
    // Asking for false picks the built-in menu even though a CAD window is current; asking for
    // true below picks the loaded one.
    m_shell.menus.SelectMenu(m_shell, false);
    EXPECT_EQ(m_shell.menus.Current(), m_shell.menus.Default());
    m_shell.menus.SelectMenu(m_shell, true);
    EXPECT_EQ(m_shell.menus.Current(), m_shell.menus.Loaded());
    EXPECT_EQ(m_shell.GetMenu(), &m_shell.menus.Loaded()->menu);
}
