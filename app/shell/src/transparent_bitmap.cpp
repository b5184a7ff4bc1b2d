#include "shell/transparent_bitmap.h"

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"

namespace {

// Maps to as from is scaled (origins left at 0), so a size in from's logical
// units covers the same pixels in to.
void ShareScale(CDC& from, CDC& to) {
    to.SetMapMode(from.GetMapMode());
    if (from.GetMapMode() == MM_ISOTROPIC || from.GetMapMode() == MM_ANISOTROPIC) {
        const CSize window = from.GetWindowExt();
        const CSize viewport = from.GetViewportExt();
        to.SetWindowExt(window.cx, window.cy);
        to.SetViewportExt(viewport.cx, viewport.cy);
    }
}

// A memory context holding its own bitmap, monochrome or like dc's, mapped as dc is.
struct tHelper {
    CDC dc;
    CBitmap bitmap;
    CBitmap* old = nullptr;
    tHelper(CDC& target, int width, int height, bool monochrome) {
        dc.CreateCompatibleDC(&target);
        if (monochrome)
            bitmap.CreateBitmap(width, height, 1, 1, nullptr);
        else
            bitmap.CreateCompatibleBitmap(&target, width, height);
        old = dc.SelectObject(&bitmap);
        ShareScale(target, dc);
    }
    ~tHelper() { dc.SelectObject(old); }
};

}  // namespace

void DrawTransparentBitmap(CDC* dc, CBitmap* bitmap, int x, int y, COLORREF key) {
    if (dc == nullptr || bitmap == nullptr || !bitmap->IsCreated())
        return;
    BITMAP info;
    bitmap->GetBitmap(&info);
    CDC picture;
    picture.CreateCompatibleDC(dc);
    CBitmap* oldPicture = picture.SelectObject(bitmap);
    ShareScale(*dc, picture);
    // The size in logical units, which every context here shares with dc.
    POINT size{info.bmWidth, info.bmHeight};
    picture.DPtoLP(&size);
    const int w = size.x;
    const int h = size.y;
    {
        tHelper inverse(*dc, info.bmWidth, info.bmHeight, true);
        tHelper mask(*dc, info.bmWidth, info.bmHeight, true);
        tHelper scene(*dc, info.bmWidth, info.bmHeight, false);
        tHelper saved(*dc, info.bmWidth, info.bmHeight, false);
        saved.dc.BitBlt(0, 0, w, h, &picture, 0, 0, SRCCOPY);
        // The mask is white where the picture holds the key colour.
        const COLORREF oldBackground = picture.SetBkColor(key);
        mask.dc.BitBlt(0, 0, w, h, &picture, 0, 0, SRCCOPY);
        picture.SetBkColor(oldBackground);
        inverse.dc.BitBlt(0, 0, w, h, &mask.dc, 0, 0, NOTSRCCOPY);
        // The background stays under the key pixels, the picture's other pixels go over it.
        scene.dc.BitBlt(0, 0, w, h, dc, x, y, SRCCOPY);
        scene.dc.BitBlt(0, 0, w, h, &mask.dc, 0, 0, SRCAND);
        picture.BitBlt(0, 0, w, h, &inverse.dc, 0, 0, SRCAND);
        scene.dc.BitBlt(0, 0, w, h, &picture, 0, 0, SRCPAINT);
        dc->BitBlt(x, y, w, h, &scene.dc, 0, 0, SRCCOPY);
        picture.BitBlt(0, 0, w, h, &saved.dc, 0, 0, SRCCOPY);
    }
    picture.SelectObject(oldPicture);
}
