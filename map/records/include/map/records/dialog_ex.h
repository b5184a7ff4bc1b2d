#pragma once
// The base of the map library's record dialogs (the theme browser, object
// properties, query by example): a dialog with a tool bar along its top and
// a status bar along its bottom that gives them what a frame gives its bars:
// buttons and menu items enabled through the dialog's command handlers,
// fly-by and tool-tip prompts in the status bar, keyboard-state panes, and
// the commands that show and hide the bars. Built for modeless use beside
// the CAD window (its owner creates and deletes it); modal use works too.
// The bars are brought up to date by the dialog's own 100 ms timer and at
// the idle moments of the message loops.
//
// A derived dialog handles its commands in OnCmdMsg (see cmd_ui.h): a
// command it runs must also answer the handler question, so its button
// shows enabled.

#include "map/records/dlg_status_bar.h"
#include "map/records/dlg_tool_bar.h"
#include "platform/ui/cmd_ui.h"
#include "platform/ui/dialog.h"
#include "platform/ui/popup_menu.h"

class CGridCtrl;

class CDialogEx : public CDialog {
public:
    static constexpr UINT kUpdateTimer = 666;
    static constexpr UINT kUpdatePeriod = 100;
    // The record dialogs' tool bar: along the top, with tips and fly-by prompts.
    static constexpr DWORD kRecordToolBarStyle = CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY;

    CDialogEx(const DlgTemplate& dialogTemplate, CWnd* parent);
    ~CDialogEx() override;

    // In OnInitDialog after the base's. Null indicators: the message pane
    // and the three keyboard panes; a null tool bar: none. FALSE at the first
    // bar that cannot be made; what was made stays.
    BOOL SetupBars(BOOL keepTimer, BOOL toolTips, BOOL statusBar, const UINT* indicators, int indicatorCount,
                   const DlgToolBarResource* toolBar, DWORD toolBarStyle);

    CDlgStatusBar& StatusBar() { return m_statusBar; }
    CDlgToolBar& ToolBar() { return m_toolBar; }
    bool StatusBarMade() const { return m_statusBarMade; }
    bool ToolBarMade() const { return m_toolBarMade; }
    bool IsModeless() const { return m_modeless; }
    UINT TimerId() const { return m_timer; }

    INT_PTR DoModal() override;
    // The dialog's data checked and taken before a modeless OK closes it;
    // the frame has none, a dialog that checks its fields answers FALSE to stay.
    virtual BOOL UpdateData(BOOL saveAndValidate = TRUE);
    void OnOK() override;
    void OnCancel() override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnTimer(UINT_PTR eventId) override;
    void OnMouseMove(UINT flags, CPoint point) override;

    // The prompt of a string id in the message pane; the id shown before.
    UINT OnSetMessageString(UINT id);
    void OnMenuSelect(UINT item, UINT flags, HMENU menu);
    void OnInitMenuPopup(CMenu* popup, UINT index, BOOL systemMenu);
    void OnEnterIdle(UINT reason, CWnd* who);
    LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);
    void OnViewStatusBar();
    void OnViewToolBar();
    void OnUpdateKeyIndicator(CCmdUI* cmdUI);

protected:
    // A derived dialog's table of commands ({id, handler} rows) in its
    // OnCmdMsg: the handler of id run, or, when handlerInfo asks, the dialog
    // named as the one that has it. FALSE when no row has the id.
    template <class Dialog, class Table>
    static BOOL RunCommand(Dialog& dialog, const Table& table, UINT id, int code, void* handlerInfo) {
        if (code != CN_COMMAND)
            return FALSE;
        for (const auto& row : table) {
            if (row.id != id)
                continue;
            if (handlerInfo != nullptr)
                static_cast<AFX_CMDHANDLERINFO*>(handlerInfo)->target = &dialog;
            else
                (dialog.*row.handler)();
            return TRUE;
        }
        return FALSE;
    }

    // The record dialogs' edit switch (tool-bar command 12996): refused with
    // "Cannot edit non-table themes" over a source that is no plain table;
    // else editing flips, the grid lets its cells be typed into or not and
    // the button shows pressed while editing is on. False when refused.
    static constexpr UINT kEditRecordCommand = 12996;
    bool FlipEditing(CGridCtrl& grid, bool sourceIsTable, bool& editable);

    // The client rectangle the bars leave (a query of their layout), or lays
    // them out for real over rect.
    CRect QueryBarsLayout() const;
    void LayOutBars(const CRect& rect);

private:
    // A bar shown or hidden, and what the dialog's move is reckoned from:
    // its window rectangle already moved by the bar, the bar's place, the
    // client area before and what the bars leave of it now.
    struct BarSwitch {
        bool shown = false;
        CRect window;
        CRect bar;
        CRect start;
        CRect now;
    };
    BarSwitch SwitchBar(CWnd& bar, bool visible);
    void UpdateBars();
    void MakeRoomForBars();
    void MoveChildren(int dx, int dy, BOOL repaint);
    void OnToolTipText(TOOLTIPTEXT& tip);

    CDlgStatusBar m_statusBar;
    CDlgToolBar m_toolBar;
    UINT m_trackingId = 0;
    UINT m_lastMessageId = 0;
    bool m_promptFromToolTip = false;
    bool m_toolTipsOn = false;
    bool m_statusBarMade = false;
    bool m_toolBarMade = false;
    bool m_modeless = true;
    bool m_modal = false;
    UINT m_timer = 0;
    bool m_keepTimer = false;
};
