#pragma once
// CMDIFrameWnd: the main window that holds multiple-document child frames in
// its client area. Commands from its menus and keys go to the active child
// first (and through it to the child's view), then to the frame itself.
// Its control bars dock around the client area (see CFrameWnd).

#include <memory>
#include <vector>

#include "platform/ui/frame_wnd.h"
#include "platform/ui/runtime_class.h"

class CMDIChildWnd;
class CMenu;

// How MDITile shares the client area: side by side, or one above the other.
inline constexpr int MDITILE_VERTICAL = 0x0000;
inline constexpr int MDITILE_HORIZONTAL = 0x0001;

class CMDIFrameWnd : public CFrameWnd {
public:
    CMDIFrameWnd();
    ~CMDIFrameWnd() override;

    // A top-level window whose client area holds the child frames.
    BOOL CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id) override;
    // The child frames go first, each with its own destruction.
    BOOL DestroyWindow() override;

    // Makes a child frame of the class (a CMDIChildWnd) with the frame
    // resource id, shows and activates it; null when the class makes no child
    // frame or its creation fails (the object is then deleted).
    CMDIChildWnd* CreateNewChild(const CRuntimeClass* childClass, UINT resourceId);
    // The active child frame, null when there is none.
    CMDIChildWnd* MDIGetActive() const;
    void MDIActivate(CWnd* child);
    // The child frames in the order they were made; the window-list commands
    // AFX_IDM_FIRST_MDICHILD + i activate child i.
    std::vector<CMDIChildWnd*> MDIGetChildren() const;
    // Lines the minimised child frames up in rows from the bottom left of the
    // client area.
    void MDIIconArrange();
    // Restores the child frames that are not minimised and places each a step
    // below and to the right of the one behind it, the active one in front.
    void MDICascade();
    // Restores the child frames that are not minimised and shares the client
    // area among them, the active one first: one above the other
    // (MDITILE_HORIZONTAL) or side by side (MDITILE_VERTICAL). A row at the
    // bottom stays free for the minimised ones.
    void MDITile(int type);
    // The window-list commands, then the base.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // Installs the frame's menu (none: keeps it) and returns the one it had;
    // the window menu is the caller's to fill.
    CMenu* MDISetMenu(CMenu* frameMenu, CMenu* windowMenu);

    // The active child first (its view, then the child), then this frame.
    BOOL OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) override;

    struct FrameData;
    FrameData& Frame() const { return *m_frame; }

private:
    std::unique_ptr<FrameData> m_frame;
};
