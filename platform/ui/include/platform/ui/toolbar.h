#pragma once
// CToolBar: a bar of image buttons. A button released under the left mouse
// button sends WM_COMMAND with its id to the frame that owns the bar; a
// class derived from the bar sees the mouse messages first (a handler that
// does not call the base keeps them from the buttons). With CBRS_TOOLTIPS
// the bar asks itself, then its frame, for a button's tip (WM_NOTIFY
// TTN_NEEDTEXT, idFrom the button's id); with CBRS_FLYBY the frame hears
// WM_SETMESSAGESTRING with the id of the button under the mouse. The window
// text is the floating frame's caption. A bar made in a window that is no
// frame (an MDI child) is a plain child its parent places and sizes; the
// parent then hears what a frame would.

#include <memory>

#include "platform/ui/control_bar.h"

class CImageList;
class CToolBar;

// Button styles.
inline constexpr BYTE TBSTYLE_BUTTON = 0x00;
inline constexpr BYTE TBSTYLE_SEP = 0x01;
inline constexpr BYTE TBSTYLE_CHECK = 0x02;
inline constexpr BYTE TBSTYLE_GROUP = 0x04;
inline constexpr BYTE TBSTYLE_CHECKGROUP = TBSTYLE_GROUP | TBSTYLE_CHECK;
// Control styles given to CreateEx.
inline constexpr DWORD TBSTYLE_TOOLTIPS = 0x0100;
inline constexpr DWORD TBSTYLE_WRAPABLE = 0x0200;
inline constexpr DWORD TBSTYLE_FLAT = 0x0800;
inline constexpr DWORD TBSTYLE_TRANSPARENT = 0x8000;
// Button states.
inline constexpr BYTE TBSTATE_CHECKED = 0x01;
inline constexpr BYTE TBSTATE_PRESSED = 0x02;
inline constexpr BYTE TBSTATE_ENABLED = 0x04;
inline constexpr BYTE TBSTATE_HIDDEN = 0x08;
inline constexpr BYTE TBSTATE_INDETERMINATE = 0x10;
inline constexpr BYTE TBSTATE_WRAP = 0x20;
// CToolBar::SetButtonStyle's bits: the style in the low word, the state in the high.
inline constexpr UINT TBBS_BUTTON = TBSTYLE_BUTTON;
inline constexpr UINT TBBS_SEPARATOR = TBSTYLE_SEP;
inline constexpr UINT TBBS_CHECKBOX = TBSTYLE_CHECK;
inline constexpr UINT TBBS_GROUP = TBSTYLE_GROUP;
inline constexpr UINT TBBS_CHECKGROUP = TBSTYLE_CHECKGROUP;
inline constexpr UINT TBBS_CHECKED = TBSTATE_CHECKED << 16;
inline constexpr UINT TBBS_PRESSED = TBSTATE_PRESSED << 16;
inline constexpr UINT TBBS_DISABLED = TBSTATE_ENABLED << 16;  // set means not enabled
inline constexpr UINT TBBS_WRAPPED = TBSTATE_WRAP << 16;

struct TBBUTTON {
    int iBitmap = 0;  // image index (the separator's width for TBSTYLE_SEP; 0: the usual)
    int idCommand = 0;
    BYTE fsState = 0;
    BYTE fsStyle = 0;
    UINT_PTR dwData = 0;  // the caller's item data
    LONG_PTR iString = 0;
};

// The buttons of a toolbar; got from CToolBar::GetToolBarCtrl.
class CToolBarCtrl {
public:
    explicit CToolBarCtrl(CToolBar& bar) : m_bar(bar) {}
    CToolBarCtrl(const CToolBarCtrl&) = delete;
    CToolBarCtrl& operator=(const CToolBarCtrl&) = delete;

    // The images the buttons show; the list stays the caller's. Returns the previous one.
    CImageList* SetImageList(CImageList* images);
    CImageList* GetImageList() const;
    BOOL AddButtons(int count, const TBBUTTON* buttons);
    BOOL InsertButton(int index, const TBBUTTON* button);
    BOOL DeleteButton(int index);
    BOOL GetButton(int index, TBBUTTON* button) const;
    int GetButtonCount() const;
    // States by command id; -1 (GetState) when no button has it.
    BOOL SetState(int id, UINT state);
    int GetState(int id) const;
    BOOL CheckButton(int id, BOOL check = TRUE);
    BOOL EnableButton(int id, BOOL enable = TRUE);
    BOOL PressButton(int id, BOOL press = TRUE);
    BOOL IsButtonChecked(int id) const;
    BOOL IsButtonEnabled(int id) const;
    BOOL IsButtonPressed(int id) const;
    // The index of the button at a client point; negative when none is there.
    int HitTest(const POINT* point) const;
    // Lays the buttons out in about that many rows (more when larger); rect
    // gets the bar's new client rectangle.
    void SetRows(int rows, BOOL larger, RECT* rect);
    int GetRows() const;
    BOOL GetItemRect(int index, RECT* rect) const;
    int CommandToIndex(UINT id) const;
    CSize GetButtonSize() const;
    BOOL SetButtonSize(CSize size);
    BOOL SetBitmapSize(CSize size);

private:
    CToolBar& m_bar;
};

class CToolBar : public CControlBar {
public:
    CToolBar();
    ~CToolBar() override;

    // A child bar of parent with the control style (TBSTYLE_FLAT ...), the
    // bar style (WS_CHILD, WS_VISIBLE, CBRS_ ...), the border margins and the id.
    virtual BOOL CreateEx(CWnd* parent, DWORD ctrlStyle = TBSTYLE_FLAT,
                          DWORD style = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP,
                          CRect borders = CRect(0, 0, 0, 0), UINT id = AFX_IDW_TOOLBAR);
    CToolBarCtrl& GetToolBarCtrl() const;

    void SetButtonStyle(int index, UINT style);
    UINT GetButtonStyle(int index) const;
    void GetItemRect(int index, RECT* rect) const;
    int CommandToIndex(UINT id) const;
    UINT GetItemID(int index) const;
    int GetCount() const;

    // Its buttons' size, wrapped in rows when floating or when buttons carry TBSTATE_WRAP.
    CSize CalcFixedLayout(BOOL stretch, BOOL horz) override;
    CSize CalcDynamicLayout(int length, DWORD mode) override;
    // Each button's command offered to target: enabled, checked as it answers.
    void OnUpdateCmdUI(CWnd* target, BOOL disableIfNoHandler) override;

    // The buttons: pressing, checking, and the command on release.
    void OnPaint() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;

    struct ToolData;
    ToolData& Tool() const { return *m_tool; }

private:
    std::unique_ptr<ToolData> m_tool;
    std::unique_ptr<CToolBarCtrl> m_ctrl;
};
