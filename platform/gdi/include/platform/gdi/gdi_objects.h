#pragma once
// GDI objects: pens, brushes, fonts, bitmaps and regions. Pens, brushes and
// fonts are descriptions a device context realises when they are selected;
// bitmaps and regions hold their pixels and areas behind the layer.

#include <memory>

#include "platform/gdi/gdi_defs.h"
#include "platform/gdi/mfc_types.h"

class CDC;

class CGdiObject {
public:
    virtual ~CGdiObject() = default;
    // False until the object was created (or after DeleteObject).
    bool IsCreated() const { return m_created; }
    BOOL DeleteObject();

protected:
    bool m_created = false;
    virtual void Reset() {}
};

class CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int penStyle, int width, COLORREF color) { CreatePen(penStyle, width, color); }
    BOOL CreatePen(int penStyle, int width, COLORREF color);
    BOOL CreatePenIndirect(const LOGPEN* logPen);
    int GetLogPen(LOGPEN* logPen) const;
    const LOGPEN& Description() const { return m_logPen; }

private:
    LOGPEN m_logPen;
};

class CBitmap;

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    CBrush(int hatchIndex, COLORREF color) { CreateHatchBrush(hatchIndex, color); }
    BOOL CreateSolidBrush(COLORREF color);
    BOOL CreateHatchBrush(int hatchIndex, COLORREF color);
    BOOL CreateBrushIndirect(const LOGBRUSH* logBrush);
    // Tiles the bitmap, which must live as long as the brush is used.
    BOOL CreatePatternBrush(CBitmap* bitmap);
    int GetLogBrush(LOGBRUSH* logBrush) const;
    const LOGBRUSH& Description() const { return m_logBrush; }

private:
    LOGBRUSH m_logBrush;
};

class CFont : public CGdiObject {
public:
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                    BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                    BYTE quality, BYTE pitchAndFamily, LPCSTR faceName);
    BOOL CreateFontIndirect(const LOGFONT* logFont);
    // pointSize in tenths of a point; the height follows the vertical
    // resolution of dc (the screen when null).
    BOOL CreatePointFont(int pointSize, LPCSTR faceName, CDC* dc = nullptr);
    int GetLogFont(LOGFONT* logFont) const;
    const LOGFONT& Description() const { return m_logFont; }

private:
    LOGFONT m_logFont;
};

struct BITMAP {
    LONG bmType = 0;
    LONG bmWidth = 0;
    LONG bmHeight = 0;
    LONG bmWidthBytes = 0;
    WORD bmPlanes = 1;
    WORD bmBitsPixel = 32;
    void* bmBits = nullptr;
};

struct BITMAPINFOHEADER {
    DWORD biSize = 40;
    LONG biWidth = 0;
    LONG biHeight = 0;  // positive: rows bottom-up; negative: top-down
    WORD biPlanes = 1;
    WORD biBitCount = 24;
    DWORD biCompression = 0;
    DWORD biSizeImage = 0;
    LONG biXPelsPerMeter = 0;
    LONG biYPelsPerMeter = 0;
    DWORD biClrUsed = 0;
    DWORD biClrImportant = 0;
};

struct RGBQUAD {
    BYTE rgbBlue = 0;
    BYTE rgbGreen = 0;
    BYTE rgbRed = 0;
    BYTE rgbReserved = 0;
};

struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};

inline constexpr UINT DIB_RGB_COLORS = 0;
inline constexpr DWORD BI_RGB = 0;

// A device-dependent bitmap: 32-bit pixels the layer keeps.
class CBitmap : public CGdiObject {
public:
    CBitmap();
    ~CBitmap() override;
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    // Only 32 bits per pixel (0x00RRGGBB words) and 1 bit per pixel are kept.
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
    int GetBitmap(BITMAP* info) const;
    CSize GetBitmapDimension() const;
    // Writes the pixels as a PNG file.
    BOOL SaveAsPng(const char* path) const;

    struct Impl;
    Impl& Data() const { return *m_impl; }

private:
    void Reset() override;
    std::unique_ptr<Impl> m_impl;
};

class CRgn : public CGdiObject {
public:
    CRgn();
    ~CRgn() override;
    BOOL CreateRectRgn(int x1, int y1, int x2, int y2);
    BOOL CreateRectRgnIndirect(const RECT* rect);
    BOOL CreateEllipticRgn(int x1, int y1, int x2, int y2);
    BOOL CreatePolygonRgn(const POINT* points, int count, int fillMode);
    // Combines a and b into this region (created empty first when needed).
    int CombineRgn(const CRgn* a, const CRgn* b, int combineMode);
    BOOL PtInRegion(int x, int y) const;
    int GetRgnBox(RECT* rect) const;

    struct Impl;
    Impl& Data() const { return *m_impl; }

private:
    void Reset() override;
    std::unique_ptr<Impl> m_impl;
};
