#pragma once
// Command states of bars and pop-up menus. Before a bar's items or a pop-up's
// items show, each item's command is offered to the window that owns them as
// an update request: OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &cmdUI, nullptr). An
// owner that answers sets the item through the CCmdUI; one that does not
// leaves it to the question whether it handles the command at all:
// OnCmdMsg(id, CN_COMMAND, nullptr, &handlerInfo) with a handlerInfo answers
// TRUE for a command it would run, without running it.
//
// Idle moments: whenever a message loop (the main loop, a modal dialog's, a
// tracked menu's) has nothing left to do, the windows that asked for it hear
// WM_KICKIDLE (wParam MSGF_DIALOGBOX, lParam the idle count since the last
// message) until their answer is FALSE; the owner of a tracked menu hears
// WM_ENTERIDLE (wParam MSGF_MENU) instead.

#include "platform/ui/wnd.h"

class CMenu;

inline constexpr int CN_COMMAND = 0;
inline constexpr int CN_UPDATE_COMMAND_UI = -1;

struct AFX_CMDHANDLERINFO {
    CWnd* target = nullptr;  // set by the answering window
};

inline constexpr UINT WM_ENTERIDLE = 0x0121;
inline constexpr UINT WM_IDLEUPDATECMDUI = 0x0363;
inline constexpr UINT WM_KICKIDLE = 0x036A;
inline constexpr UINT WM_POPMESSAGESTRING = 0x0375;
inline constexpr UINT MSGF_DIALOGBOX = 0;
inline constexpr UINT MSGF_MENU = 2;

// The class library's commands that show and hide a window's bars, and its
// keyboard-state panes.
inline constexpr UINT ID_VIEW_TOOLBAR = 0xE800;
inline constexpr UINT ID_VIEW_STATUS_BAR = 0xE801;
inline constexpr UINT ID_INDICATOR_CAPS = 0xE701;
inline constexpr UINT ID_INDICATOR_NUM = 0xE702;
inline constexpr UINT ID_INDICATOR_SCRL = 0xE703;

// One item being brought up to date: a menu item (m_pMenu, m_nIndex), a bar's
// button or pane (m_pOther, m_nIndex).
class CCmdUI {
public:
    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    UINT m_nID = 0;
    UINT m_nIndex = 0;
    UINT m_nIndexMax = 0;
    CMenu* m_pMenu = nullptr;
    CMenu* m_pSubMenu = nullptr;  // the pop-up a menu item opens, updated through its first item
    CWnd* m_pOther = nullptr;     // the bar
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;

    virtual void Enable(BOOL on = TRUE);
    virtual void SetCheck(int check = 1);
    virtual void SetText(LPCSTR text);
    // The update asked of target; with no update answer and disableIfNoHandler,
    // the item is enabled exactly when target handles the command. TRUE when
    // target answered the update itself.
    BOOL DoUpdate(CWnd* target, BOOL disableIfNoHandler);
};

// The windows that hear WM_KICKIDLE at idle moments; a window that goes is
// taken off by its destruction too.
void uiAddIdleWindow(CWnd* wnd);
void uiRemoveIdleWindow(CWnd* wnd);
