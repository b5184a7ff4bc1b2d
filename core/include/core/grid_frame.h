#pragma once
// CGridFrame: a child frame of the main window holding one grid window that
// fills its client area. The title, given at construction, names the window.

#include <string>

#include "core/grid_window.h"
#include "platform/ui/mdi_child_wnd.h"

class CGridFrame : public CMDIChildWnd {
public:
    // The control id of the grid window inside the frame.
    static constexpr UINT kGridId = 101;

    CGridFrame();
    // The title is kept to 259 characters.
    explicit CGridFrame(const char* title);
    ~CGridFrame() override;

    static CWnd* CreateObject();
    static const CRuntimeClass classCGridFrame;

    CGridWindow& Grid() { return m_grid; }
    const std::string& Title() const { return m_title; }

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;

private:
    CGridWindow m_grid;
    std::string m_title;
};
