/*
 * Draws polylines onto a 32-bit bitmap and adds it to an image list, returning what the list's Add
 * gives, or -1 when the bitmap can't be made.
 */
#include "platform/ui/stroke_pictures.h"

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/image_list.h"

namespace {

constexpr COLORREF kStrokeFace = RGB(192, 192, 192);
constexpr COLORREF kStrokeInk = RGB(0, 0, 96);

}  // namespace

template <class Point>
int uiAddStrokePicture(CImageList& images, CSize size, const std::vector<std::vector<Point>>& strokes) {
    CBitmap bitmap;
    if (!bitmap.CreateBitmap(size.cx, size.cy, 1, 32, nullptr)) {
        return -1;
    }
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&bitmap);
    // The ground has the same colour that Add gets as its mask, so it turns transparent; the ink
    // must therefore stay a different colour.
    dc.FillSolidRect(0, 0, size.cx, size.cy, kStrokeFace);
    CPen pen(PS_SOLID, 1, kStrokeInk);
    CPen* oldPen = dc.SelectObject(&pen);
    for (const std::vector<Point>& stroke : strokes) {
        std::vector<POINT> points(stroke.begin(), stroke.end());
        dc.Polyline(points.data(), static_cast<int>(points.size()));
    }
    // The pen is destroyed before dc, so it has to be out of it by then; the bitmap has to be out
    // before the list takes its picture.
    dc.SelectObject(oldPen);
    dc.SelectObject(old);
    return images.Add(&bitmap, kStrokeFace);
}

// The template's body is in this source alone, so a further point type needs its own line here.
template int uiAddStrokePicture(CImageList&, CSize, const std::vector<std::vector<POINT>>&);
template int uiAddStrokePicture(CImageList&, CSize, const std::vector<std::vector<CPoint>>&);
