#pragma once
// CWnd: a window of the layer. Qt events reach it as Windows messages through
// WindowProc, which calls the On... handlers below; a class handles a message
// by overriding its handler, or WindowProc for its own (WM_USER-based or
// registered) messages. A handler that calls the base handler lets the
// control do its usual work (Default); one that does not, swallows the input.

#include <memory>
#include <string>

#include "platform/gdi/dc.h"
#include "platform/gdi/mfc_types.h"
#include "platform/ui/ui_defs.h"

class CBrush;
class CRgn;
class CMenu;
class CScrollBar;

// The brush a parent paints a control's area with (WM_CTLCOLORSTATIC for a
// static, WM_CTLCOLOREDIT for an edit field, with the text colour set in the
// context); null leaves the control its own colours.
using HBRUSH = const CBrush*;
inline constexpr UINT WM_CTLCOLOREDIT = 0x0133;
inline constexpr UINT WM_CTLCOLORSTATIC = 0x0138;
inline constexpr UINT CTLCOLOR_EDIT = 1;
inline constexpr UINT CTLCOLOR_STATIC = 6;
// The stock brushes of the desktop (WHITE_BRUSH ... NULL_BRUSH); null for other indexes.
HBRUSH GetStockBrush(int index);

struct CREATESTRUCT {
    LPCSTR lpszClass = nullptr;
    LPCSTR lpszName = nullptr;
    DWORD style = 0;
    DWORD dwExStyle = 0;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    HWND hwndParent = nullptr;
    UINT id = 0;
};
using LPCREATESTRUCT = CREATESTRUCT*;

// Registers a window class with its style, cursor and background colour;
// returns its name for Create.
LPCSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr,
                           COLORREF background = RGB(255, 255, 255));
HCURSOR LoadStandardCursor(LPCSTR cursorName);
// Sets the cursor shape of the window under the mouse; returns the previous one.
HCURSOR SetCursor(HCURSOR cursor);
BOOL ReleaseCapture();
// Moves the mouse pointer to a point of the screen. The window under it (or
// the one holding the mouse) gets the WM_MOUSEMOVE of that move before the
// call returns; none when the pointer is there already.
BOOL SetCursorPos(int x, int y);
// The desktop's colours for window parts.
inline constexpr int COLOR_MENU = 4;
inline constexpr int COLOR_WINDOW = 5;
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int COLOR_APPWORKSPACE = 12;  // behind the documents of a multiple-document frame
inline constexpr int COLOR_HIGHLIGHT = 13;
inline constexpr int COLOR_HIGHLIGHTTEXT = 14;
inline constexpr int COLOR_BTNFACE = 15;
inline constexpr int COLOR_GRAYTEXT = 17;
inline constexpr int COLOR_BTNTEXT = 18;
COLORREF GetSysColor(int index);
inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;
inline constexpr int SM_CXVSCROLL = 2;
inline constexpr int SM_CYMENU = 15;
inline constexpr int SM_CXEDGE = 45;
inline constexpr int SM_CYEDGE = 46;
// SM_CXSCREEN, SM_CYSCREEN: the primary screen's width and height in pixels;
// SM_CXVSCROLL: the width of a vertical scroll bar; SM_CYMENU: the height of a one-line menu bar; SM_CXEDGE,
// SM_CYEDGE: the width and height of a sunken or raised edge.
int GetSystemMetrics(int index);
// The dialog base units of the system font: the average character width in
// the low word, the character height in the high word.
LONG GetDialogBaseUnits();

inline constexpr UINT WPF_SETMINPOSITION = 0x0001;
inline constexpr UINT WPF_RESTORETOMAXIMIZED = 0x0002;

struct WINDOWPLACEMENT {
    UINT length = sizeof(WINDOWPLACEMENT);
    UINT flags = 0;    // WPF_RESTORETOMAXIMIZED: minimised from maximised
    UINT showCmd = 0;  // SW_SHOWNORMAL, SW_SHOWMINIMIZED, SW_SHOWMAXIMIZED (SW_HIDE when setting)
    POINT ptMinPosition{-1, -1};
    POINT ptMaxPosition{-1, -1};
    RECT rcNormalPosition{};  // the outer rectangle when neither minimised nor maximised
};
// High bit set while the key is down (VK_SHIFT, VK_CONTROL, VK_MENU, mouse
// buttons); low bit set while VK_CAPITAL, VK_NUMLOCK or VK_SCROLL is toggled
// on, counted from the presses the program saw (off at start).
SHORT GetKeyState(int virtualKey);

class CWnd {
public:
    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }
    static CWnd* FromHandle(HWND wnd);

    // A window with a client area the class paints itself. className comes
    // from AfxRegisterWndClass (or null for the default class).
    virtual BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                        UINT id);
    virtual BOOL CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect,
                          CWnd* parent, UINT id);
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // Called as the object takes over its window (SubclassDlgItem, or creation
    // before WM_CREATE), so a class can set the control up first.
    virtual void PreSubclassWindow();
    virtual BOOL DestroyWindow();

    // Messages.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Lets the window (or control) handle the message being dispatched its own way.
    LRESULT Default();
    // WM_COMMAND: the base hands the command to OnCmdMsg.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // A command (id, notification code) offered to this object; TRUE when
    // handled. Frames offer it to their view before themselves.
    virtual BOOL OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual BOOL PreTranslateMessage(MSG* msg);
    // A control sees its own notifications (WM_COMMAND, WM_NOTIFY) before its
    // parent; TRUE keeps them from the parent.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

    // Handlers.
    virtual int OnCreate(LPCREATESTRUCT cs);
    virtual void OnDestroy();
    virtual void OnClose();
    virtual void OnPaint();
    virtual BOOL OnEraseBkgnd(CDC* dc);
    virtual void OnSize(UINT type, int cx, int cy);
    virtual void OnTimer(UINT_PTR eventId);
    virtual void OnMouseMove(UINT flags, CPoint point);
    virtual void OnLButtonDown(UINT flags, CPoint point);
    virtual void OnLButtonUp(UINT flags, CPoint point);
    virtual void OnLButtonDblClk(UINT flags, CPoint point);
    virtual void OnRButtonDown(UINT flags, CPoint point);
    virtual void OnRButtonUp(UINT flags, CPoint point);
    virtual void OnRButtonDblClk(UINT flags, CPoint point);
    virtual void OnMButtonDown(UINT flags, CPoint point);
    virtual void OnMButtonUp(UINT flags, CPoint point);
    virtual BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    virtual void OnKeyDown(UINT key, UINT repeatCount, UINT flags);
    virtual void OnKeyUp(UINT key, UINT repeatCount, UINT flags);
    // A key let go while Alt is held, or Alt or F10 itself.
    virtual void OnSysKeyUp(UINT key, UINT repeatCount, UINT flags);
    virtual void OnChar(UINT character, UINT repeatCount, UINT flags);
    virtual void OnSetFocus(CWnd* oldWnd);
    virtual void OnKillFocus(CWnd* newWnd);
    virtual void OnHScroll(UINT sbCode, UINT pos, CScrollBar* scrollBar);
    virtual void OnVScroll(UINT sbCode, UINT pos, CScrollBar* scrollBar);
    virtual BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    virtual void OnCaptureChanged(CWnd* wnd);
    // A button pressed on the window (WM_MOUSEACTIVATE): MA_ACTIVATE by default.
    virtual int OnMouseActivate(CWnd* desktopWnd, UINT hitTest, UINT message);
    // The keys the window keeps from its dialog (WM_GETDLGCODE, DLGC_ bits); none by default.
    virtual UINT OnGetDlgCode();
    virtual BOOL OnHelpInfo(void* helpInfo);
    // A top-level window's limits: asked before MoveWindow sizes it and
    // before it is shown; the frame is not made smaller than ptMinTrackSize.
    virtual void OnGetMinMaxInfo(MINMAXINFO* info);
    // Asked before a static control of this window paints: the text colour,
    // background colour and mode set on dc, and the brush returned for the
    // control's area, are how it is drawn. The base leaves it as it is (null).
    virtual HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);

    // Text, state and placement.
    void SetWindowText(LPCSTR text);
    void SetWindowText(const std::string& text) { SetWindowText(text.c_str()); }
    int GetWindowText(LPSTR buffer, int maxCount) const;
    void GetWindowText(std::string& text) const;
    int GetWindowTextLength() const;
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL ShowWindow(int command);
    // Puts the window's top-level window above the others; it keeps its place and size.
    BOOL BringWindowToTop();
    BOOL IsWindowVisible() const;
    BOOL IsWindow() const;
    // The outer rectangle (frame included): MoveWindow takes it in screen
    // coordinates for a window and in the parent's client coordinates for a
    // child; GetWindowRect gives it in screen coordinates. A window's frame is
    // known once the desktop has shown it.
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(const RECT* rect, BOOL repaint = TRUE);
    void GetClientRect(RECT* rect) const;
    void GetWindowRect(RECT* rect) const;
    // The show state and the normal (restored) outer rectangle. Visibility is
    // not part of it: a hidden window reads SW_SHOWNORMAL, as on Windows.
    BOOL GetWindowPlacement(WINDOWPLACEMENT* placement) const;
    // Shows the window as showCmd says, its normal rectangle as given.
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* placement);
    BOOL IsIconic() const;
    BOOL IsZoomed() const;
    void ClientToScreen(POINT* point) const;
    void ScreenToClient(POINT* point) const;
    void ClientToScreen(RECT* rect) const;
    void ScreenToClient(RECT* rect) const;
    CWnd* GetParent() const;
    // The window a popup or overlapped window was created with as its parent:
    // it owns it (an owned window has no task-bar button); null for children.
    CWnd* GetOwner() const;
    int GetDlgCtrlID() const;
    CWnd* GetDlgItem(int id) const;
    CWnd* SetFocus();
    static CWnd* GetFocus();
    CWnd* SetCapture();
    static CWnd* GetCapture();
    void SetClassCursor(HCURSOR cursor);
    void SetToolTip(LPCSTR text);
    // Tool tips of this window's controls: resting the mouse on a control asks
    // this window for the text (WM_NOTIFY TTN_NEEDTEXT); no text, no tip.
    BOOL EnableToolTips(BOOL enable = TRUE);
    DWORD GetStyle() const;
    // The extended style the window was created with (WS_EX_...).
    DWORD GetExStyle() const;
    // Removes, then adds style bits (ES_WANTRETURN of a multi-line edit ...);
    // visibility and the enabled state have their own calls.
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    void SetIcon(int iconResource, BOOL bigIcon);
    // The icon resource last given for the large or small icon, 0 for none.
    int GetIcon(BOOL bigIcon) const;

    // The menu bar of a frame (a top-level window with a client area): the
    // menu is shown, not owned; null takes the bar away. Changes to its items
    // show after DrawMenuBar; pop-ups show their items as they are when opened.
    BOOL SetMenu(CMenu* menu);
    CMenu* GetMenu() const;
    void DrawMenuBar();

    // Controls of a dialog (or any window) by id.
    void SetDlgItemText(int id, LPCSTR text);
    int GetDlgItemText(int id, LPSTR buffer, int maxCount) const;
    void GetDlgItemText(int id, std::string& text) const;
    // Reads the field as a whole number: translated is FALSE (and the result 0)
    // when the text is not one or does not fit.
    UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
    void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;
    // Checks check and clears the other radio buttons from first to last.
    void CheckRadioButton(int firstId, int lastId, int checkId);
    int GetCheckedRadioButton(int firstId, int lastId) const;
    // Makes this object the window object of a control of parent: the
    // control's input and notifications then reach this object's handlers.
    BOOL SubclassDlgItem(UINT id, CWnd* parent);

    // Painting.
    void Invalidate(BOOL erase = TRUE);
    void InvalidateRect(const RECT* rect, BOOL erase = TRUE);
    // The area of region (client coordinates); null: the whole client area.
    void InvalidateRgn(const CRgn* region, BOOL erase = TRUE);
    void ValidateRect(const RECT* rect);
    void UpdateWindow();
    // FALSE holds the window's painting (what is invalidated meanwhile stays
    // to be painted); TRUE lets it paint again.
    void SetRedraw(BOOL redraw = TRUE);
    BOOL GetUpdateRect(RECT* rect, BOOL erase = FALSE) const;
    void ScrollWindow(int dx, int dy, const RECT* scrollRect = nullptr, const RECT* clipRect = nullptr);
    // Writes the window as it shows now (its controls, with the lists its
    // combo boxes have open, or its client area) as a PNG file.
    BOOL SaveAsPng(const char* path);

    // Timers; the elapse is in milliseconds and WM_TIMER carries the event id.
    UINT_PTR SetTimer(UINT_PTR eventId, UINT elapse, void* timerProc = nullptr);
    BOOL KillTimer(UINT_PTR eventId);

    // Scroll bars of a window made with WS_HSCROLL or WS_VSCROLL.
    int SetScrollPos(int bar, int pos, BOOL redraw = TRUE);
    int GetScrollPos(int bar) const;
    void SetScrollRange(int bar, int minPos, int maxPos, BOOL redraw = TRUE);
    void GetScrollRange(int bar, int* minPos, int* maxPos) const;
    BOOL SetScrollInfo(int bar, SCROLLINFO* info, BOOL redraw = TRUE);
    BOOL GetScrollInfo(int bar, SCROLLINFO* info, UINT mask = SIF_ALL) const;
    void ShowScrollBar(UINT bar, BOOL show = TRUE);

    struct Impl;
    Impl& Data() const { return *m_impl; }

protected:
    std::unique_ptr<Impl> m_impl;
};

// A dialog's scroll bar control as scroll handlers receive it. Its position
// moves only when the dialog sets it: a user's request is only reported.
class CScrollBar : public CWnd {
public:
    int SetScrollPos(int pos, BOOL redraw = TRUE);
    int GetScrollPos() const;
    void SetScrollRange(int minPos, int maxPos, BOOL redraw = TRUE);
    void GetScrollRange(int* minPos, int* maxPos) const;
    // The fields fMask names; a page keeps the thumb at most at nMax - nPage + 1.
    BOOL SetScrollInfo(SCROLLINFO* info, BOOL redraw = TRUE);
    BOOL GetScrollInfo(SCROLLINFO* info, UINT mask = SIF_ALL) const;
};
