#pragma once
// CDC: a device context. It draws on a memory bitmap or a window exactly, as
// GDI does (no antialiasing, bitwise raster operations), or on a printer or
// PDF file as vectors. The window targets come from the UI layer
// (CPaintDC, CClientDC); CRecordingDC (recording_dc.h) also lists the calls.

#include <functional>
#include <memory>
#include <string>

#include "platform/gdi/gdi_defs.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/mfc_types.h"

struct HDC__;
using HDC = HDC__*;

class CDC {
public:
    CDC();
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // A memory context like dc (the screen when null), holding a 1x1 bitmap
    // until one is selected.
    BOOL CreateCompatibleDC(CDC* dc);
    // A printer context. driver "PDF" (or any printer name) with output the
    // file written; the pages go to that PDF file.
    BOOL CreateDC(LPCSTR driver, LPCSTR device, LPCSTR output, const void* initData);
    BOOL DeleteDC();
    HDC GetSafeHdc() const;
    static CDC* FromHandle(HDC dc);
    // Takes over a context handed out as a handle (a printer dialog's), which
    // the handle then no longer names; DeleteDC or destruction ends it.
    BOOL Attach(HDC dc);

    // Selection returns the object selected before, to be selected back.
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);
    int SelectObject(CRgn* region);
    CGdiObject* SelectStockObject(int index);
    CPen* GetCurrentPen() const;
    CBrush* GetCurrentBrush() const;
    CFont* GetCurrentFont() const;
    CBitmap* GetCurrentBitmap() const;

    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const;
    int SetBkMode(int mode);
    int GetBkMode() const;
    int SetROP2(int drawMode);
    int GetROP2() const;
    // SetBkColor, SetBkMode and SetROP2 in one call, as every line drawn sets
    // them: values as they were cost no more than the comparison.
    void SetLineMix(COLORREF background, int bkMode, int drawMode);
    UINT SetTextAlign(UINT flags);
    UINT GetTextAlign() const;
    int SetPolyFillMode(int mode);
    int GetPolyFillMode() const;
    int SaveDC();
    BOOL RestoreDC(int savedDC);

    // Coordinates.
    int SetMapMode(int mode);
    int GetMapMode() const;
    CPoint SetWindowOrg(int x, int y);
    CPoint GetWindowOrg() const;
    CPoint SetViewportOrg(int x, int y);
    CPoint GetViewportOrg() const;
    CSize SetWindowExt(int cx, int cy);
    CSize GetWindowExt() const;
    CSize SetViewportExt(int cx, int cy);
    CSize GetViewportExt() const;
    // The world transform maps world coordinates to logical ones before the
    // mapping mode; it needs the advanced graphics mode, and leaving that mode
    // gives back the identity.
    int SetGraphicsMode(int mode);
    int GetGraphicsMode() const;
    BOOL SetWorldTransform(const XFORM* transform);
    BOOL GetWorldTransform(XFORM* transform) const;
    // Multiplies the world transform by another (MWT_LEFTMULTIPLY: the other
    // acts first), or makes it the identity (MWT_IDENTITY).
    BOOL ModifyWorldTransform(const XFORM* transform, DWORD mode);
    // Kept and given back; stretching takes the nearest pixel in every mode.
    int SetStretchBltMode(int mode);
    int GetStretchBltMode() const;
    void LPtoDP(POINT* points, int count = 1) const;
    void DPtoLP(POINT* points, int count = 1) const;
    void LPtoDP(RECT* rect) const;
    void DPtoLP(RECT* rect) const;

    // Lines and shapes, in logical coordinates.
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT p) { return LineTo(p.x, p.y); }
    // MoveTo(x1, y1) and LineTo(x2, y2) in one call, as every line of a
    // drawing is drawn; a recording lists the two calls.
    BOOL LineFromTo(int x1, int y1, int x2, int y2);
    // A run of lines, each from ends[2i] to ends[2i + 1] and each after
    // SetLineMix(background, bkMode, drawMode): drawn and recorded as those
    // calls made line by line draw and record them, with the set-up done once
    // for the run. The drawn notice may be told the box of the run's lines
    // once for them all, as a line told apart costs more than its pixels.
    BOOL LinesFromTo(const POINT* ends, int count, COLORREF background, int bkMode, int drawMode);
    CPoint GetCurrentPosition() const;
    BOOL Polyline(const POINT* points, int count);
    BOOL PolylineTo(const POINT* points, int count);
    BOOL Polygon(const POINT* points, int count);
    BOOL PolyPolygon(const POINT* points, const int* counts, int polygonCount);
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Rectangle(const RECT* r) { return Rectangle(r->left, r->top, r->right, r->bottom); }
    BOOL RoundRect(int x1, int y1, int x2, int y2, int width, int height);
    BOOL Ellipse(int x1, int y1, int x2, int y2);
    BOOL Ellipse(const RECT* r) { return Ellipse(r->left, r->top, r->right, r->bottom); }
    // Arcs run counter-clockwise from the ray to (x3,y3) to the ray to (x4,y4).
    BOOL Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void FillRect(const RECT* rect, CBrush* brush);
    void FillSolidRect(const RECT* rect, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    void FrameRect(const RECT* rect, CBrush* brush);
    void InvertRect(const RECT* rect);
    COLORREF SetPixel(int x, int y, COLORREF color);
    COLORREF GetPixel(int x, int y) const;
    BOOL PatBlt(int x, int y, int width, int height, DWORD rop);

    // Text.
    BOOL TextOut(int x, int y, LPCSTR text, int count);
    BOOL TextOut(int x, int y, const std::string& text);
    CSize TabbedTextOut(int x, int y, const std::string& text, int tabCount, const int* tabStops,
                        int tabOrigin);
    int DrawText(const std::string& text, RECT* rect, UINT format);
    // Draws what output draws (black on white, into a memory context of
    // width x height at 0, 0) greyed: every other pixel of it in the brush's
    // colour, at x, y. FALSE when output fails or the size is empty.
    using GrayStringProc = BOOL (*)(HDC dc, LPARAM data, int count);
    BOOL GrayString(CBrush* brush, GrayStringProc output, LPARAM data, int count, int x, int y, int width,
                    int height);
    CSize GetTextExtent(LPCSTR text, int count) const;
    CSize GetTextExtent(const std::string& text) const;
    CSize GetTabbedTextExtent(const std::string& text, int tabCount, const int* tabStops) const;
    BOOL GetTextMetrics(TEXTMETRIC* metrics) const;

    // Bitmaps.
    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop);
    BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, int srcWidth,
                    int srcHeight, DWORD rop);
    // Draws a 24- or 32-bit device-independent bitmap; returns the rows drawn.
    int StretchDIBits(int x, int y, int width, int height, int xSrc, int ySrc, int srcWidth, int srcHeight,
                      const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop);

    // Clipping, in logical coordinates for the rectangles.
    int SelectClipRgn(CRgn* region);
    // Copies the clip region (device units) into region: 1, or 0 when there is none.
    int GetClipRgn(CRgn* region) const;
    // Inverts the pixels of a region given in device units.
    BOOL InvertRgn(CRgn* region);
    int IntersectClipRect(int x1, int y1, int x2, int y2);
    int ExcludeClipRect(int x1, int y1, int x2, int y2);
    int GetClipBox(RECT* rect) const;

    int GetDeviceCaps(int index) const;
    // Only GETPHYSPAGESIZE and GETPRINTINGOFFSET are known: each writes a POINT.
    int Escape(int escape, int inputSize, LPCSTR input, void* output);
    BOOL IsPrinting() const;
    // Told the device rectangle of every change to this context's pixels: a
    // memory picture shown elsewhere learns when to be shown again. An empty
    // notice ends it.
    void SetDrawnNotice(std::function<void(const RECT&)> notice);

    // Printing.
    int StartDoc(const DOCINFO* docInfo);
    int StartDoc(LPCSTR docName);
    // StartPage after the first and EndDoc answer SP_OUTOFDISK when a PDF file
    // did not take what was printed before.
    int StartPage();
    int EndPage();
    int EndDoc();
    int AbortDoc();

    struct Impl;
    Impl& Data() const { return *m_impl; }

protected:
    std::unique_ptr<Impl> m_impl;
};
