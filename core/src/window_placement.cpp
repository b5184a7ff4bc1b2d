/*
 * Stores a window's placement as ten comma-separated numbers under a name in the defaults, and
 * puts it back from there. Save copies the window's state into the record and writes it out;
 * Restore reads the text into the record, checks the normal rectangle against the primary screen
 * and only then touches the window.
 */
#include "core/window_placement.h"

#include <algorithm>
#include <cstdio>

#include "core/defaults.h"
#include "core/string_functions.h"
#include "platform/ui/wnd.h"

namespace {

constexpr const char* kKey = "WindowPlacement";

void ReadPlacement(CWnd& wnd, CWindowPlacement& placement) {
    WINDOWPLACEMENT current;
    // On failure the record keeps its earlier values, and Save writes those.
    if (!wnd.GetWindowPlacement(&current)) {
        return;
    }
    placement.flags = static_cast<int32_t>(current.flags);
    placement.showCmd = static_cast<int32_t>(current.showCmd);
    placement.ptMinPosition = current.ptMinPosition;
    placement.ptMaxPosition = current.ptMaxPosition;
    placement.rcNormalPosition = current.rcNormalPosition;
}

void ApplyPlacement(CWnd& wnd, const CWindowPlacement& placement) {
    WINDOWPLACEMENT stored;
    stored.flags = static_cast<UINT>(placement.flags);
    stored.showCmd = static_cast<UINT>(placement.showCmd);
    stored.ptMinPosition = placement.ptMinPosition;
    stored.ptMaxPosition = placement.ptMaxPosition;
    stored.rcNormalPosition = placement.rcNormalPosition;
    wnd.SetWindowPlacement(&stored);
}

RECT PrimaryScreen() {
    return RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

// The comparisons are strict: rectangles that merely share an edge do not overlap, and an all-zero
// one does not overlap a screen that starts at 0, 0.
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
    // The order is part of the stored format, with right ahead of top unlike in RECT. It has to
    // match the table of fields in Restore, or saved placements are read into the wrong members.
    std::snprintf(text, sizeof text, "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d", showCmd, flags, ptMinPosition.x,
                  ptMinPosition.y, ptMaxPosition.x, ptMaxPosition.y, rcNormalPosition.left,
                  rcNormalPosition.right, rcNormalPosition.top, rcNormalPosition.bottom);
    coreSetDefault(name, kKey, text);
}

BOOL CWindowPlacement::Restore(const char* name, CWnd* wnd) {
    char text[256];
    // The table points into this record, so the numbers are replaced even when the placement is
    // refused below and the result is 0.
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
    const RECT screen = PrimaryScreen();
    // Refuses a window that lies wholly off the primary screen, for example one saved on a second
    // monitor to its right. Coming before the limits below, it also ensures that left and top are
    // less than the screen's size, so adding that size to them cannot overflow.
    if (!Overlaps(rcNormalPosition, screen)) {
        return 0;
    }
    // The numbers come from a file: a window never grows past the screen's size.
    rcNormalPosition.right = std::min(rcNormalPosition.right, rcNormalPosition.left + screen.right);
    // On a screen 1080 high, a top of 500 and a bottom of 3000 give a bottom of 1580.
    rcNormalPosition.bottom = std::min(rcNormalPosition.bottom, rcNormalPosition.top + screen.bottom);
    // Without a window the call just loads and checks the record.
    if (wnd != nullptr) {
        ApplyPlacement(*wnd, *this);
    }
    return 1;
}
