#pragma once
// The road window's frame: a child frame of the main frame (resource 11)
// with the road window as its view and a status bar of four panes.

#include <memory>

#include "platform/ui/mdi_child_wnd.h"
#include "platform/ui/runtime_class.h"
#include "platform/ui/status_bar.h"

class CRoadWnd;

class CRoadFrame : public CMDIChildWnd {
public:
    static constexpr UINT kResourceId = 11;
    static CWnd* CreateObject();
    static const CRuntimeClass kRuntimeClass;

    CRoadFrame();
    ~CRoadFrame() override;

    CRoadWnd* RoadWnd() const { return m_roadWnd.get(); }
    void SetPaneText0(const char* text) { m_statusBar.SetPaneText(0, text); }
    void SetPaneText1(const char* text) { m_statusBar.SetPaneText(1, text); }
    void SetPaneText2(const char* text) { m_statusBar.SetPaneText(2, text); }
    void SetPaneText3(const char* text) { m_statusBar.SetPaneText(3, text); }
    CStatusBar& StatusBar() { return m_statusBar; }
    // Shows the frame (SW_...) and lays it out.
    void ShowFrame(int show);

    int OnCreate(LPCREATESTRUCT cs) override;
    // The status bar along the bottom, the road window above it.
    void OnSize(UINT type, int cx, int cy) override;
    // The library forgets the road window of a frame that goes.
    void OnDestroy() override;

private:
    CStatusBar m_statusBar;
    std::unique_ptr<CRoadWnd> m_roadWnd;
};
