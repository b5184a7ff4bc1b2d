#pragma once
// A window's position, size and state kept under a name in the program
// defaults, so the window reopens where it was.

#include <cstdint>

#include "platform/win/windefs.h"

class CWnd;

// The platform's window-placement record: ten signed 32-bit fields after the
// length, in this order.
class CWindowPlacement {
public:
    // Every field 0 but the length.
    CWindowPlacement();

    // Stores the window's placement: section name, key "WindowPlacement".
    void Save(const char* name, CWnd* wnd);
    // Reads the stored placement into the record and applies it to the
    // window; 0 (and the window left alone) when the normal rectangle does
    // not overlap the primary screen, as for a name never saved. A rectangle
    // larger than the screen is cut to the screen's size.
    BOOL Restore(const char* name, CWnd* wnd);

    int32_t length;
    int32_t flags;
    int32_t showCmd;
    POINT ptMinPosition;
    POINT ptMaxPosition;
    RECT rcNormalPosition;
};
static_assert(sizeof(CWindowPlacement) == 44, "the window-placement record is 44 bytes");
