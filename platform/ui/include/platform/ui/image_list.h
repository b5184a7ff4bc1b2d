#pragma once
// CImageList: equal-sized images (toolbar buttons, tab icons) kept with
// their masks; the mask colour of an added bitmap becomes transparent.

#include <memory>

#include "platform/gdi/dc.h"
#include "platform/gdi/mfc_types.h"

class CBitmap;

// Creation flags: a mask is kept; colour depth of the images.
inline constexpr UINT ILC_MASK = 0x0001;
inline constexpr UINT ILC_COLOR = 0x0000;
inline constexpr UINT ILC_COLOR4 = 0x0004;
inline constexpr UINT ILC_COLOR8 = 0x0008;
inline constexpr UINT ILC_COLOR16 = 0x0010;
inline constexpr UINT ILC_COLOR24 = 0x0018;
inline constexpr UINT ILC_COLOR32 = 0x0020;
// Draw styles: ILD_NORMAL fills the masked part with the background colour;
// ILD_TRANSPARENT leaves what lies below.
inline constexpr UINT ILD_NORMAL = 0x0000;
inline constexpr UINT ILD_TRANSPARENT = 0x0001;
// Half faded, as a disabled button's image.
inline constexpr UINT ILD_BLEND50 = 0x0004;

class CImageList {
public:
    CImageList();
    ~CImageList();
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    // Images of cx by cy pixels; room for initial images, growing by grow.
    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    BOOL DeleteImageList();
    BOOL IsCreated() const;
    // Adds the bitmap's images (one per cx-wide strip); pixels of maskColor
    // become transparent when the list keeps masks. The index of the first
    // image added, -1 on failure.
    int Add(CBitmap* bitmap, COLORREF maskColor);
    int GetImageCount() const;
    BOOL GetImageSize(CSize* size) const;
    BOOL Remove(int index);
    // Draws image index with its top left at point.
    BOOL Draw(CDC* dc, int index, POINT point, UINT style) const;
    // Background for ILD_NORMAL (CLR_NONE: transparent as ILD_TRANSPARENT).
    COLORREF SetBkColor(COLORREF color);

    struct Impl;
    Impl& Data() const { return *m_impl; }

private:
    std::unique_ptr<Impl> m_impl;
};

inline constexpr COLORREF CLR_NONE = 0xFFFFFFFF;
