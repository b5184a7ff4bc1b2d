#pragma once
// Device contexts on a window's client area. Windows keep their picture in a
// surface bitmap, so drawing through either context is exact (as on a memory
// bitmap) and shows at the next repaint.

#include "platform/gdi/dc.h"

class CWnd;

// Made in OnPaint: clipped to the area being repainted, which it validates.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* wnd);
    ~CPaintDC() override;
    RECT m_rcPaint{};  // the area being repainted

private:
    HWND m_window = nullptr;
};

// Draws on the client area at any time.
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* wnd);
    ~CClientDC() override;

private:
    HWND m_window = nullptr;
};
