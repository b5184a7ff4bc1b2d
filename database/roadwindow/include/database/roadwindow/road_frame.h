#pragma once
// The road window's frame: a child frame of the main frame (resource 11)
// with the road window as its view, a toolbar of view and editing buttons
// down the left, the information bar of the vertical alignment along the top
// (hidden until a vertical-alignment view shows it) and a status bar of four
// panes fed by the window's messages.

#include <memory>
#include <string>

#include "database/roadwindow/fixed_tool_bar.h"
#include "database/roadwindow/vert_info_bar_dlg.h"
#include "platform/ui/mdi_child_wnd.h"
#include "platform/ui/runtime_class.h"
#include "platform/ui/status_bar.h"

class CImageList;
class CRoadWnd;
struct SInfoBarData;

class CRoadFrame : public CMDIChildWnd {
public:
    static constexpr UINT kResourceId = 11;
    static CWnd* CreateObject();
    static const CRuntimeClass kRuntimeClass;

    CRoadFrame();
    ~CRoadFrame() override;

    CRoadWnd* RoadWnd() const { return m_roadWnd.get(); }
    void SetPaneText0(const char* text);
    void SetPaneText1(const char* text) { SetPaneText(1, text); }
    void SetPaneText2(const char* text) { SetPaneText(2, text); }
    void SetPaneText3(const char* text) { SetPaneText(3, text); }
    CStatusBar& StatusBar() { return m_statusBar; }
    CToolBar& ToolBar() { return m_toolBar; }
    CVertInfoBarDlg& InfoBar() { return m_infoBar; }

    // Shows or hides the information bar (SW_...) and lays the frame out again.
    void ShowInfoBar(int show);
    // The alignment's values in the information bar, shown or not.
    void ShowInfoValues(const SInfoBarData& data);
    // The toolbar's commands run only while enabled; the calls clear the flag
    // around every view change.
    void EnableButtons(bool enable);
    bool ButtonsEnabled() const { return m_buttonsEnabled != 0; }

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnSize(UINT type, int cx, int cy) override;
    // The road window first, then the toolbar's commands.
    BOOL OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) override;
    // The toolbar's tips.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // Ignored while the window is busy or the drawing redraws; with the
    // permanent road window ([Global] RoadWindow 1) the view closes and the
    // frame is minimised, else the library forgets the window and the frame goes.
    void OnClose() override;
    // The placement is kept for the next frame unless minimised or maximised.
    void OnDestroy() override;
    // Deleted once the road window's hook calls under way are over.
    void PostNcDestroy() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    // The view closed (the window's message): the information bar goes; and
    // the toolbar's fly-by prompts in pane 0.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void SetPaneText(int pane, const char* text);
    void LayOut();
    // false when the bar cannot be made.
    bool BuildInfoBar();
    // Pane 0 shows a button's prompt while the mouse is on it, then the status again.
    void ShowButtonPrompt(UINT id);

    std::unique_ptr<CRoadWnd> m_roadWnd;
    CStatusBar m_statusBar;
    CFixedToolBar m_toolBar;
    CVertInfoBarDlg m_infoBar;
    bool m_infoBarShown = false;
    bool m_infoBarTried = false;
    int m_buttonsEnabled = 0;
    std::unique_ptr<CImageList> m_buttonImages;
    std::string m_status;
};
