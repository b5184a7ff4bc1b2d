#pragma once
// What the GL tests share: a shown window and a bitmap with a context
// current on them, and the pixel format requests they make.

#include <GL/gl.h>

#include <cstdint>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gl/wgl.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/window_pixels.h"
#include "platform/ui/wnd.h"

inline PIXELFORMATDESCRIPTOR GlRequest(DWORD drawTo, int colour, int depth, int stencil) {
    PIXELFORMATDESCRIPTOR wanted;
    wanted.dwFlags = drawTo | PFD_SUPPORT_OPENGL |
                     (drawTo == PFD_DRAW_TO_WINDOW ? PFD_DOUBLEBUFFER | PFD_STEREO_DONTCARE : 0);
    wanted.iPixelType = PFD_TYPE_RGBA;
    wanted.cColorBits = static_cast<BYTE>(colour);
    wanted.cDepthBits = static_cast<BYTE>(depth);
    wanted.cStencilBits = static_cast<BYTE>(stencil);
    return wanted;
}

// A device with a chosen format and a context; current after MakeCurrent.
struct GlTarget {
    HGLDC dc = nullptr;
    HGLRC context = nullptr;
    int format = 0;

    bool Prepare(HGLDC device, const PIXELFORMATDESCRIPTOR& wanted) {
        dc = device;
        format = ChoosePixelFormat(dc, &wanted);
        return format > 0 && SetPixelFormat(dc, format, &wanted) &&
               (context = wglCreateContext(dc)) != nullptr;
    }
    bool MakeCurrent() const { return wglMakeCurrent(dc, context) != FALSE; }
    void Release() {
        if (context != nullptr) {
            wglDeleteContext(context);
            context = nullptr;
        }
    }
};

// A window whose client area only GL draws on, as the 3D view's class has
// no background brush: a repaint leaves the last frame shown.
class GlOnlyWindow : public CWnd {
public:
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnPaint() override { CPaintDC validated(this); }
};

// A shown top-level window whose client area GL draws on.
struct GlWindow : GlTarget {
    GlOnlyWindow window;

    bool Open(int width, int height, int stencil = 0) {
        // Outer rectangle: the client area is what the tests measure.
        if (!window.CreateEx(0, nullptr, "GL", WS_POPUP | WS_VISIBLE, RECT{0, 0, width, height}, nullptr,
                             0)) {
            return false;
        }
        HGLDC device = tvglGetDC(&window);
        return device != nullptr && Prepare(device, GlRequest(PFD_DRAW_TO_WINDOW, 24, 32, stencil));
    }
    ~GlWindow() {
        Release();
        if (dc != nullptr) {
            tvglReleaseDC(dc);
        }
        window.DestroyWindow();
    }
    // What the window shows, as a device context reads it.
    COLORREF Shown(int x, int y) {
        CBitmap pixels;
        if (!uiCopyWindowPixels(window, pixels)) {
            return 0xFFFFFFFFu;
        }
        CDC reader;
        reader.CreateCompatibleDC(nullptr);
        reader.SelectObject(&pixels);
        return reader.GetPixel(x, y);
    }
};

// A 24-bit bottom-up bitmap GL draws on.
struct GlBitmap : GlTarget {
    BITMAPINFOHEADER header;
    void* bits = nullptr;

    bool Open(int width, int height, int depth = 16, int stencil = 0) {
        header.biWidth = width;
        header.biHeight = height;
        device = tvglCreateDIBSectionDC(header, &bits);
        return device != nullptr && Prepare(device, GlRequest(PFD_DRAW_TO_BITMAP, 24, depth, stencil));
    }
    ~GlBitmap() {
        Release();
        if (device != nullptr) {
            tvglDeleteDC(device);
        }
    }
    int Stride() const { return (header.biWidth * 3 + 3) / 4 * 4; }
    // Blue, green, red of pixel (x, y), y counted from the bottom row.
    const unsigned char* Pixel(int x, int y) const {
        return static_cast<const unsigned char*>(bits) + static_cast<std::size_t>(y) * Stride() + x * 3;
    }
    COLORREF At(int x, int y) const {
        const unsigned char* p = Pixel(x, y);
        return RGB(p[2], p[1], p[0]);
    }

    HGLDC device = nullptr;
};
