#include "core/window_placement.h"

#include <cstdio>

#include "core/defaults.h"
#include "core/string_functions.h"
#include "platform/gdi/dc.h"
#include "platform/ui/wnd.h"

namespace {

constexpr const char* kKey = "WindowPlacement";

// The window layer has no placement query of its own yet: a window's state is
// its visibility and its rectangle.
void ReadPlacement(CWnd& wnd, CWindowPlacement& placement) {
    placement.showCmd = wnd.IsWindowVisible() ? SW_SHOWNORMAL : SW_HIDE;
    wnd.GetWindowRect(&placement.rcNormalPosition);
}

void ApplyPlacement(CWnd& wnd, const CWindowPlacement& placement) {
    if (placement.showCmd != SW_HIDE || wnd.IsWindowVisible()) {
        wnd.ShowWindow(placement.showCmd);
    }
    // The rectangle is the window's outer one, whose frame is known once the
    // window is shown; moving sets the inner one, so move, measure and move again.
    const RECT& r = placement.rcNormalPosition;
    wnd.MoveWindow(r.left, r.top, r.right - r.left, r.bottom - r.top);
    RECT outer{};
    wnd.GetWindowRect(&outer);
    const LONG left = r.left - (outer.left - r.left);
    const LONG top = r.top - (outer.top - r.top);
    const LONG right = r.right - (outer.right - r.right);
    const LONG bottom = r.bottom - (outer.bottom - r.bottom);
    wnd.MoveWindow(left, top, right - left, bottom - top);
}

// The primary screen as the display's device context measures it.
RECT PrimaryScreen() {
    CDC screen;
    return RECT{0, 0, screen.GetDeviceCaps(HORZRES), screen.GetDeviceCaps(VERTRES)};
}

bool Overlaps(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

CWindowPlacement::CWindowPlacement()
    : length(static_cast<int32_t>(sizeof(CWindowPlacement))),
      flags(0),
      showCmd(0),
      ptMinPosition{0, 0},
      ptMaxPosition{0, 0},
      rcNormalPosition{0, 0, 0, 0} {}

void CWindowPlacement::Save(const char* name, CWnd* wnd) {
    if (wnd == nullptr) {
        return;
    }
    ReadPlacement(*wnd, *this);
    char text[256];
    std::snprintf(text, sizeof text, "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d", showCmd, flags, ptMinPosition.x,
                  ptMinPosition.y, ptMaxPosition.x, ptMaxPosition.y, rcNormalPosition.left,
                  rcNormalPosition.right, rcNormalPosition.top, rcNormalPosition.bottom);
    coreSetDefault(name, kKey, text);
}

BOOL CWindowPlacement::Restore(const char* name, CWnd* wnd) {
    char text[256];
    coreGetDefault(name, kKey, "", text, 255);
    // Stored as left, right, top, bottom; a missing field keeps the record's value.
    int32_t* fields[] = {&showCmd,
                         &flags,
                         &ptMinPosition.x,
                         &ptMinPosition.y,
                         &ptMaxPosition.x,
                         &ptMaxPosition.y,
                         &rcNormalPosition.left,
                         &rcNormalPosition.right,
                         &rcNormalPosition.top,
                         &rcNormalPosition.bottom};
    for (int i = 0; i < 10; ++i) {
        *fields[i] = coreGetFieldInt(text, *fields[i], i + 1, ',');
    }
    if (!Overlaps(rcNormalPosition, PrimaryScreen())) {
        return 0;
    }
    if (wnd != nullptr) {
        ApplyPlacement(*wnd, *this);
    }
    return 1;
}
