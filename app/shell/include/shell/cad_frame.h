#pragma once
// A child frame showing one drawing in its CAD window, which it creates,
// sizes and owns. Activating it loads the drawing-mode menu file "CAD.MEN".

#include <memory>

#include "platform/ui/runtime_class.h"
#include "shell/child_frame.h"

class CCadWindow;

// The close request a CAD frame answers (1 closed, 0 refused).
inline constexpr UINT kCadFrameCloseRequest = 7038;

class CCADFrame : public CChildFrame {
public:
    CCADFrame();
    ~CCADFrame() override;

    static CWnd* CreateObject();
    static const CRuntimeClass kRuntimeClass;

    CCadWindow& CadWindow() { return *m_cadWindow; }
    // Yes exactly when the CAD window lets its drawing go.
    bool MayClose() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnSetFocus(CWnd* oldWnd) override;
    void OnClose() override;
    void OnMDIActivate(BOOL activate, CWnd* activateWnd, CWnd* deactivateWnd) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    std::unique_ptr<CCadWindow> m_cadWindow;
};
