#pragma once
// CMDIChildWnd: a child frame inside a CMDIFrameWnd's client area. Its view is
// the child window with the id AFX_IDW_PANE_FIRST: it fills the client area,
// takes the focus the frame is given, and is offered every command before the
// frame. A frame made by CreateNewChild deletes itself once its window is
// destroyed (m_bAutoDelete).

#include <memory>

#include "platform/ui/runtime_class.h"
#include "platform/ui/wnd.h"

class CMDIFrameWnd;

class CMDIChildWnd : public CWnd {
public:
    CMDIChildWnd();
    ~CMDIChildWnd() override;

    // Creates the frame in parent's client area (parent is the CMDIFrameWnd);
    // WS_CHILD is added. An empty rectangle places the frame as the desktop
    // would, cascaded below the others.
    BOOL CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id) override;
    // Creation as the main frame asks for it: the resource id becomes the
    // frame's help id.
    virtual BOOL LoadFrame(UINT resourceId, DWORD style, CWnd* parent);
    BOOL DestroyWindow() override;

    // The base: a child style, the frame class and the client edge.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Runs after the window is destroyed; deletes the object when m_bAutoDelete.
    virtual void PostNcDestroy();

    // The view pane fills the client area.
    void OnSize(UINT type, int cx, int cy) override;
    // The focus passes on to the view pane.
    void OnSetFocus(CWnd* oldWnd) override;
    // The view pane first, then this frame.
    BOOL OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) override;
    // WM_MDIACTIVATE: this frame gains (activate) or loses activation;
    // activateWnd is the frame gaining it, deactivateWnd the one losing it
    // (null when there was none: the first child to become active, or the
    // last to go).
    virtual void OnMDIActivate(BOOL activate, CWnd* activateWnd, CWnd* deactivateWnd);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The child window with the id AFX_IDW_PANE_FIRST, null when there is none.
    CWnd* GetPane() const;
    // The main frame holding this child.
    CMDIFrameWnd* GetMDIFrame() const;

    UINT m_nIDHelp = 0;
    BOOL m_bAutoDelete = TRUE;

private:
    // When the active child goes, the one used before it becomes active.
    void HandOverActivation();

    struct ChildData;
    std::unique_ptr<ChildData> m_child;
};
