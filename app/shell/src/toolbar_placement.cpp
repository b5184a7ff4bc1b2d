// Where the toolbars go: their positions kept per name in [TOOLBARPOSN] of
// the program defaults, read back on the screen and docked in their order.

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "cad/base/cad_library.h"
#include "core/defaults.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "shell/pm_toolbar.h"
#include "shell/pm_toolbar_list.h"

namespace {

constexpr const char* kSection = "TOOLBARPOSN";
constexpr const char* kSideWords[] = {"FLOAT", "TOP", "LEFT", "BOTTOM", "RIGHT"};
constexpr UINT kDockBars[] = {0, AFX_IDW_DOCKBAR_TOP, AFX_IDW_DOCKBAR_LEFT, AFX_IDW_DOCKBAR_BOTTOM,
                              AFX_IDW_DOCKBAR_RIGHT};
constexpr int kMargin = 10;
constexpr int kMostToolbarsOrdered = 99;

struct tStoredPosition {
    int dockSide = kDockTop;
    CRect rect;  // from the frame's corner
    bool hidden = false;
};

// Stored rectangles are measured from the frame window's corner, which stays
// put while bars dock; the area the child frames live in moves with every
// docked bar, so rectangles measured from it would land each bar read after
// the first in another row.
CPoint FrameCorner(const CMDIFrameWnd& frame) {
    CRect window;
    frame.GetWindowRect(&window);
    return window.TopLeft();
}

CRect FrameToScreen(const CMDIFrameWnd& frame, CRect r) {
    const CPoint corner = FrameCorner(frame);
    r.OffsetRect(corner.x, corner.y);
    return r;
}

CRect ScreenToFrame(const CMDIFrameWnd& frame, CRect r) {
    const CPoint corner = FrameCorner(frame);
    r.OffsetRect(-corner.x, -corner.y);
    return r;
}

int SideOfWord(const char* word) {
    for (int side = 0; side < 5; ++side)
        if (strcasecmp(word, kSideWords[side]) == 0)
            return side;
    return -1;
}

// Keeps a screen rectangle on the screen: at least 10 pixels each way, and
// at least 10 pixels of it inside each edge.
void KeepOnScreen(CRect& r) {
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    if (r.Width() < kMargin)
        r.right = r.left + kMargin;
    if (r.Height() < kMargin)
        r.bottom = r.top + kMargin;
    if (r.right < kMargin)
        r.OffsetRect(-r.left, 0);
    if (r.left > width - kMargin)
        r.OffsetRect(width - r.right, 0);
    if (r.bottom < kMargin)
        r.OffsetRect(0, -r.top);
    if (r.top > height - kMargin)
        r.OffsetRect(0, height - r.bottom);
}

// The toolbar's stored position, kept on the screen; false when none is stored.
bool ReadPosition(CMDIFrameWnd& frame, const std::string& name, tStoredPosition& position) {
    char value[256];
    coreGetDefault(kSection, name.c_str(), "", value, sizeof value);
    if (std::strlen(value) <= 4)
        return false;
    char side[16], visibility[16];
    int rows = 0;
    CRect r;
    if (std::sscanf(value, "%15s %d %d %d %d %15s %d", side, &r.left, &r.right, &r.top, &r.bottom, visibility,
                    &rows) != 7 ||
        SideOfWord(side) < 0)
        return false;
    CRect screen = FrameToScreen(frame, r);
    KeepOnScreen(screen);
    position.dockSide = SideOfWord(side);
    position.rect = ScreenToFrame(frame, screen);
    position.hidden = std::strcmp(visibility, "VISIBLE") != 0;
    return true;
}

}  // namespace

void CPmToolBarList::PlaceToolbar(CMDIFrameWnd& frame, int index, int dockSide, bool hideOnClick,
                                  bool hidden) {
    CPmToolBar& toolbar = *GetAt(index);
    toolbar.EnableDocking(CBRS_ALIGN_ANY);
    toolbar.dockSide = dockSide;
    toolbar.hideOnClick = hideOnClick;
    std::string name;
    toolbar.GetWindowText(name);
    tStoredPosition stored;
    const bool read = toolbar.square == 0 && ReadPosition(frame, name, stored);
    if (read) {
        toolbar.dockSide = stored.dockSide;
        if (stored.dockSide == kDockFloat) {
            toolbar.hasFloatSize = true;
            toolbar.floatWidth = stored.rect.Width();
            toolbar.floatHeight = stored.rect.Height();
        }
        toolbar.top = stored.rect.top;
        toolbar.left = stored.rect.left;
        toolbar.storedPosition = true;
        hidden = stored.hidden;
    }
    const CRect screen = FrameToScreen(frame, stored.rect);
    if (toolbar.dockSide == kDockFloat) {
        if (read) {
            toolbar.floatPoint = screen.TopLeft();
        } else {
            CRect client;
            frame.GetClientRect(&client);
            CPoint centre = client.CenterPoint();
            frame.ClientToScreen(&centre);
            toolbar.floatPoint = centre;
        }
        if (!hidden) {
            frame.FloatControlBar(&toolbar, toolbar.floatPoint, CBRS_ALIGN_TOP);
            toolbar.floated = true;
        }
    } else {
        frame.DockControlBar(&toolbar, kDockBars[toolbar.dockSide], read ? &screen : nullptr);
    }
    toolbar.visible = !hidden;
    frame.ShowControlBar(&toolbar, hidden ? FALSE : TRUE, FALSE);
}

void CPmToolBarList::RestoreToolbarPositions(CMDIFrameWnd& frame) {
    if (GetSize() > kMostToolbarsOrdered)
        return;
    std::stable_sort(m_toolbars.begin(), m_toolbars.end(), [](const auto& a, const auto& b) {
        return a->top * 3000 + a->left < b->top * 3000 + b->left;
    });
    for (int i = 0; i < GetSize(); ++i) {
        CPmToolBar& toolbar = *GetAt(i);
        if (toolbar.dockSide != kDockFloat && toolbar.storedPosition)
            PlaceToolbar(frame, i, toolbar.dockSide, toolbar.hideOnClick, !toolbar.visible);
    }
    frame.RecalcLayout();
}

void CPmToolBarList::SaveToolbarPositions(CMDIFrameWnd& frame) {
    const bool childOpen = cadGetCurrentView() != nullptr && frame.MDIGetActive() != nullptr;
    CRect frameRect;
    frame.GetWindowRect(&frameRect);
    const CPoint middle = frameRect.CenterPoint();
    for (const auto& toolbar : m_toolbars) {
        CRect r;
        toolbar->GetWindowRect(&r);
        const bool visible = childOpen ? toolbar->IsWindowVisible() != FALSE : toolbar->visible;
        int side = kDockFloat;
        if (!toolbar->IsFloating()) {
            if (r.Width() > r.Height())
                side = r.top < middle.y ? kDockTop : kDockBottom;
            else
                side = r.left < middle.x ? kDockLeft : kDockRight;
        }
        r = ScreenToFrame(frame, r);
        char value[128];
        std::snprintf(value, sizeof value, "%s %d %d %d %d %s %d", kSideWords[side], r.left, r.right, r.top,
                      r.bottom, visible ? "VISIBLE" : "HIDE", toolbar->GetToolBarCtrl().GetRows());
        std::string name;
        toolbar->GetWindowText(name);
        coreSetDefault(kSection, name.c_str(), value);
    }
}
