#pragma once
// OpenGL on the layer's windows and off-screen bitmaps, in the terms of the
// Windows GL binding: a device context for GL, pixel formats described and
// chosen on it, rendering contexts made current on it, buffers swapped and
// glyph lists made from a font. Behind it: Mesa compatibility-profile
// contexts (the fixed pipeline, display lists, stencil) through Qt, each
// rendering into a framebuffer object of its target's size. SwapBuffers
// shows a window's frame in its client area; a bitmap's pixels are filled
// when GL has finished with it (glFlush, glFinish, SwapBuffers or wglMakeCurrent
// away from it). The GL calls themselves are <GL/gl.h> and <GL/glu.h>.

#include <GL/gl.h>

#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/mfc_types.h"

class CWnd;
class CFont;

struct PIXELFORMATDESCRIPTOR {
    WORD nSize = sizeof(PIXELFORMATDESCRIPTOR);
    WORD nVersion = 1;
    DWORD dwFlags = 0;
    BYTE iPixelType = 0;
    BYTE cColorBits = 0;
    BYTE cRedBits = 0;
    BYTE cRedShift = 0;
    BYTE cGreenBits = 0;
    BYTE cGreenShift = 0;
    BYTE cBlueBits = 0;
    BYTE cBlueShift = 0;
    BYTE cAlphaBits = 0;
    BYTE cAlphaShift = 0;
    BYTE cAccumBits = 0;
    BYTE cAccumRedBits = 0;
    BYTE cAccumGreenBits = 0;
    BYTE cAccumBlueBits = 0;
    BYTE cAccumAlphaBits = 0;
    BYTE cDepthBits = 0;
    BYTE cStencilBits = 0;
    BYTE cAuxBuffers = 0;
    BYTE iLayerType = 0;
    BYTE bReserved = 0;
    DWORD dwLayerMask = 0;
    DWORD dwVisibleMask = 0;
    DWORD dwDamageMask = 0;
};

inline constexpr DWORD PFD_DOUBLEBUFFER = 0x00000001;
inline constexpr DWORD PFD_STEREO = 0x00000002;
inline constexpr DWORD PFD_DRAW_TO_WINDOW = 0x00000004;
inline constexpr DWORD PFD_DRAW_TO_BITMAP = 0x00000008;
inline constexpr DWORD PFD_SUPPORT_GDI = 0x00000010;
inline constexpr DWORD PFD_SUPPORT_OPENGL = 0x00000020;
inline constexpr DWORD PFD_GENERIC_FORMAT = 0x00000040;
inline constexpr DWORD PFD_NEED_PALETTE = 0x00000080;
inline constexpr DWORD PFD_NEED_SYSTEM_PALETTE = 0x00000100;
inline constexpr DWORD PFD_SWAP_EXCHANGE = 0x00000200;
inline constexpr DWORD PFD_SWAP_COPY = 0x00000400;
inline constexpr DWORD PFD_SWAP_LAYER_BUFFERS = 0x00000800;
inline constexpr DWORD PFD_GENERIC_ACCELERATED = 0x00001000;
inline constexpr DWORD PFD_DEPTH_DONTCARE = 0x20000000;
inline constexpr DWORD PFD_DOUBLEBUFFER_DONTCARE = 0x40000000;
inline constexpr DWORD PFD_STEREO_DONTCARE = 0x80000000;
inline constexpr BYTE PFD_TYPE_RGBA = 0;
inline constexpr BYTE PFD_TYPE_COLORINDEX = 1;
inline constexpr BYTE PFD_MAIN_PLANE = 0;

// A device context GL draws on: a window's client area or a bitmap.
struct tvglDevice;
using HGLDC = tvglDevice*;
struct HGLRC__;
using HGLRC = HGLRC__*;

// The window's own device context for GL (its class has its own DC): one
// per window, valid until the window is destroyed or tvglReleaseDC.
HGLDC tvglGetDC(CWnd* wnd);
void tvglReleaseDC(HGLDC dc);
// An off-screen bitmap of header's size (24 bits, rows bottom first, blue,
// green, red, rows padded to 4 bytes; a device-independent bitmap as it
// stands) with a memory device context on it; *bits receives its pixels,
// which live until tvglDeleteDC. Null when it cannot be made.
HGLDC tvglCreateDIBSectionDC(const BITMAPINFOHEADER& header, void** bits);
BOOL tvglDeleteDC(HGLDC dc);

// Pixel formats are numbered from 1; DescribePixelFormat answers how many
// there are (0 when format is not one of them, after filling nothing).
int ChoosePixelFormat(HGLDC dc, const PIXELFORMATDESCRIPTOR* wanted);
int DescribePixelFormat(HGLDC dc, int format, UINT size, PIXELFORMATDESCRIPTOR* description);
BOOL SetPixelFormat(HGLDC dc, int format, const PIXELFORMATDESCRIPTOR* description);
int GetPixelFormat(HGLDC dc);

// A context for the device's pixel format; null when none can be made.
HGLRC wglCreateContext(HGLDC dc);
BOOL wglDeleteContext(HGLRC context);
// Null for both makes no context current.
BOOL wglMakeCurrent(HGLDC dc, HGLRC context);
HGLRC wglGetCurrentContext();
HGLDC wglGetCurrentDC();
BOOL SwapBuffers(HGLDC dc);
// count display lists from listBase, list i the bitmap (glBitmap) of
// character first + i in font (the desktop's default font when null), each
// advancing the raster position by the glyph's width.
BOOL wglUseFontBitmaps(HGLDC dc, DWORD first, DWORD count, DWORD listBase, const CFont* font = nullptr);

// glFlush and glFinish as the binding has them: GL's own, then the frame
// handed to the current device (a bitmap's pixels filled, a single-buffered
// window shown). Code that includes this header calls them by GL's names,
// whatever order the program's libraries load in.
void tvglFlush();
void tvglFinish();
#define glFlush tvglFlush
#define glFinish tvglFinish

// What a failing context fell back to: true once the layer has switched to
// Mesa's software rasteriser (it tells the user once when it does).
bool tvglSoftwareFallback();
