/*
 * Turns menu, toolbar and key input into command lines and runs them. OnCommand sorts ids by
 * range, and OnMenuCommand has GetCommandWord look up the line behind an id. That line runs in
 * m_engine when a CAD view is current; without one, only a few built-in words work.
 * PreTranslateMessage sees key presses first, for Escape and the menu file's accelerators.
 * GetMessageString uses the same id ranges to supply status bar help. The constructor registers
 * the frame as g_mainFrame and shell host, and the destructor withdraws both.
 */
#include "shell/main_frame.h"

#include <strings.h>
#include <cstring>

#include "cad/base/cad_library.h"
#include "cad/window/cad_app.h"
#include "cad/window/cad_window.h"
#include "core/file_names.h"
#include "platform/ui/controls.h"
#include "platform/ui/mdi_child_wnd.h"
#include "platform/ui/message_box.h"
#include "platform/ui/win_app.h"
#include "shell/about_box.h"
#include "shell/command_engine.h"
#include "shell/help_command.h"
#include "shell/legend_bar.h"
#include "shell/menu_file.h"
#include "shell/menu_files.h"
#include "shell/output_bar.h"
#include "shell/pellam_status_bar.h"
#include "shell/pm_toolbar_list.h"
#include "shell/prompt_bar.h"
#include "shell/shell_helpers.h"

CMainFrame* g_mainFrame = nullptr;

namespace {

// Command ids are told apart by range alone: 0x8000 to 0x8FFF are menu entries, 0x9000 to 0xAFFF
// toolbar buttons. kToolbarIdEnd is the first id past the buttons.
constexpr UINT kFirstMenuId = 0x8000;
// The class library's help commands (help finder, help).
constexpr UINT kHelpFinderCommand = 0xE143;
constexpr UINT kHelpCommand = 0xE146;
constexpr UINT kFirstToolbarButtonId = 0x9000;
constexpr UINT kToolbarIdEnd = 0xB000;
constexpr UINT kIdleMessageId = 0xE001;
constexpr int kMaxCaptionPath = 80;

// Ordered by mode number less one, so a new mode must go in at its own place.
constexpr const char* kModeNames[kModeCount] = {"Orvanta", "Sewer", "Storm", "Survey",
                                                "Terrain", "Road",  "Water", "Map"};

// Compares the whole line without regard to case, so a word followed by arguments does not match.
bool SameWord(const std::string& line, const char* word) {
    return ::strcasecmp(line.c_str(), word) == 0;
}

}  // namespace

// Modes count from 1: 2 gives "Sewer" and 8 "Map". A number outside 1 to 8, such as 0 or 9, falls
// back to "Orvanta".
const char* ModeName(int mode) {
    return mode >= 1 && mode <= kModeCount ? kModeNames[mode - 1] : kModeNames[0];
}

CCadWindow* GetCurrentCadView() {
    return cadGetCurrentView();
}

void PostCommandMessage(HWND window, UINT id, UINT code, LPARAM lParam) {
    // The code goes in the high word and the id in the low word, as OnCommand takes them apart: id
    // 0x8005 with code 1 becomes 0x18005.
    PostMessage(window, WM_COMMAND, static_cast<WPARAM>(code) * 65536 + id, lParam);
}

LRESULT SendCommandMessage(HWND window, UINT id, UINT code, LPARAM lParam) {
    return SendMessage(window, WM_COMMAND, static_cast<WPARAM>(code) * 65536 + id, lParam);
}

CMainFrame::CMainFrame()
    : m_engine(std::make_unique<tEngine>(m_busy)),
      m_menus(std::make_unique<tMenuFiles>()),
      m_toolbars(std::make_unique<CPmToolBarList>()) {
    g_mainFrame = this;
    shellSetHost(this);
}

// The globals are cleared only while they still point to this frame, so one registered later by
// another frame survives.
CMainFrame::~CMainFrame() {
    m_menus.reset();
    unInitCadAPI();
    if (shellHost() == this)
        shellSetHost(nullptr);
    if (g_mainFrame == this)
        g_mainFrame = nullptr;
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    cs.style = WS_OVERLAPPEDWINDOW;
    cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, nullptr);
    return CMDIFrameWnd::PreCreateWindow(cs);
}

// With a project open the caption reads like "path - Terravane [Sewer mode]"; without one the path
// part is left out. The path is shortened in a local buffer, so m_projectPath keeps its full text.
void CMainFrame::SetModeTitle(const char* modeName) {
    std::string caption;
    if (!m_projectPath.empty()) {
        char path[1024];
        CopyLimited(path, m_projectPath.c_str(), static_cast<int>(sizeof path) - 1);
        coreAbbreviateFileName(path, kMaxCaptionPath, 1);
        caption = std::string(path) + " - ";
    }
    caption += std::string("Terravane [") + modeName + " mode]";
    SetWindowText(caption);
}

// Leaves the line untouched when it returns false: an unknown button, no current menu file, an
// index past its items or an item without a command.
bool CMainFrame::GetCommandWord(UINT id, std::string& line) const {
    if (id >= kFirstToolbarButtonId && id < kToolbarIdEnd) {
        const std::string* command = m_toolbars->GetCommandWord(static_cast<int>(id));
        if (command == nullptr)
            return false;
        line = *command;
        return true;
    }
    // Accepts both a full menu id and a bare index: 0x8005 and 5 both mean items[5].
    const UINT index = id >= kFirstMenuId ? id - kFirstMenuId : id;
    const MenuFile* menu = m_menus->Current();
    if (menu == nullptr || index >= menu->items.size() || !menu->items[index]->command)
        return false;
    line = *menu->items[index]->command;
    return true;
}

void CMainFrame::OnMenuCommand(UINT id) {
    std::string line;
    if (!GetCommandWord(id, line)) {
        MessageBeep(MB_OK);
        return;
    }
    if (CCadWindow* view = GetCurrentCadView()) {
        m_engine->ExecuteLine(line.c_str(), view);
        return;
    }
    // Without a CAD window only these words work.
    if (SameWord(line, "FILENEW"))
        NewDrawingWindow();
    if (SameWord(line, "OPENDR"))
        OpenDrawingWindow(1, nullptr);
    if (SameWord(line, "QUIT"))
        SendMessage(WM_CLOSE);
    if (SameWord(line, "HELP"))
        HelpCommand();
    if (SameWord(line, "ABOUT"))
        AboutCommand();
}

BOOL CMainFrame::OnHelpInfo(void* /*helpInfo*/) {
    HelpCommand();
    return TRUE;
}

BOOL CMainFrame::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    // Ids below the menu range are swallowed here and never reach the base class.
    if (id < kFirstMenuId)
        return TRUE;
    // A menu choice arrives with code 0; other codes are notifications and go to the base class.
    if (code != 0)
        return CMDIFrameWnd::OnCommand(wParam, lParam);
    if (id == kHelpFinderCommand || id == kHelpCommand) {
        HelpCommand();  // every help request the frame gets runs the help command
        return TRUE;
    }
    // Recent files come before the general range test, or OnMenuCommand would look their ids up as
    // item indexes.
    if (MenuFile* menu = m_menus->Current(); menu != nullptr && menu->OnRecentFile(id) != 0)
        return TRUE;
    if (id < kToolbarIdEnd) {
        cadSetMenuFlag(false);
        OnMenuCommand(id < kFirstToolbarButtonId ? id - kFirstMenuId : id);
        return TRUE;
    }
    return CMDIFrameWnd::OnCommand(wParam, lParam);
}

// Keys are taken only while the current CAD view sits in the active child window. Escape raises
// the view's abort flag and goes no further; other keys are tried as accelerators, then passed to
// the base class.
BOOL CMainFrame::PreTranslateMessage(MSG* msg) {
    CCadWindow* view = GetCurrentCadView();
    if (view != nullptr && view->GetSafeHwnd() != nullptr && msg->message == WM_KEYDOWN &&
        MDIGetActive() != nullptr && view->GetParent() == static_cast<CWnd*>(MDIGetActive())) {
        if (msg->wParam == VK_ESCAPE) {
            view->SetAbortFlag(true);
            return TRUE;
        }
        if (MenuFile* menu = m_menus->Current();
            menu != nullptr && menu->TranslateAccelerator(this, msg) != 0)
            return TRUE;
    }
    return CMDIFrameWnd::PreTranslateMessage(msg);
}

void CMainFrame::GetMessageString(UINT id, std::string& text) const {
    text.clear();
    if (id >= kFirstToolbarButtonId && id < kToolbarIdEnd) {
        if (const std::string* prompt = m_toolbars->GetPrompt(static_cast<int>(id)))
            text = *prompt;
        return;
    }
    if (const MenuFile* menu = m_menus->Current();
        menu != nullptr && id >= kFirstMenuId && id < kFirstToolbarButtonId) {
        // Items are tried before recent files, so an id that belongs to an item shows the item's
        // prompt.
        if (const TopBarMenuItem* item = menu->ItemOf(id)) {
            text = item->prompt.value_or("");
        } else if (id >= menu->firstRecentId && id < menu->firstRecentId + menu->recentEntries) {
            char path[1024];
            CopyLimited(path, menu->recentPaths[id - menu->firstRecentId].c_str(),
                        static_cast<int>(sizeof path) - 1);
            coreAbbreviateFileName(path, kMaxCaptionPath, 1);
            text = path;
        } else {
            text = "Out of range topbar";
        }
        return;
    }
    text = id == kIdleMessageId ? "Ready" : "Huh ???";
}
