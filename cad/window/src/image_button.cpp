/*
 * Paints an owner-drawn button with a bitmap that depends on its state. WM_DRAWITEM comes back
 * from the parent to OnChildNotify, which calls DrawItem; that picks a bitmap id, loads it,
 * replaces the classic greys and copies it to the face, stretched or placed by the button's
 * alignment style. cadRegisterWindowBitmaps draws two arrows and registers them under names from
 * ResourceName, the same form DrawItem loads by.
 */
#include "cad/window/image_button.h"

#include <algorithm>

#include "platform/gdi/bitmap_resources.h"
#include "platform/gdi/dc.h"

namespace {

// A window border is one pixel wide and high here.
constexpr int kBorder = 1;
// Each mask holds both side bits, so setting one side through it clears the other.
constexpr DWORD kHorzBits = BS_CENTER;   // BS_LEFT | BS_RIGHT
constexpr DWORD kVertBits = BS_VCENTER;  // BS_TOP | BS_BOTTOM

// The pictures are drawn in the classic greys; they become the system's 3-D colours.
void MapSystemColours(CDC& dc, int width, int height) {
    const struct {
        COLORREF from;
        int to;
    } kMap[] = {{RGB(128, 128, 128), COLOR_BTNSHADOW},
                {RGB(192, 192, 192), COLOR_BTNFACE},
                {RGB(223, 223, 223), COLOR_3DLIGHT}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The pixel is read once and compared with that value, so a replaced colour that
            // equals a later entry is not replaced again.
            const COLORREF c = dc.GetPixel(x, y);
            for (const auto& m : kMap)
                if (c == m.from)
                    dc.SetPixel(x, y, GetSysColor(m.to));
        }
}

// Start, first source pixel and length of the picture along one side of the
// face [lo, hi): near, far or centred, never closer than margin to the near
// edge; what does not fit is cut off on the far side, the near side (far
// alignment) or evenly (centred).
struct tSpan {
    int at, from, length;
};
// Both bits or neither mean centred. For a face from 4 to 20, an 18-pixel picture and margin 2,
// near gives {6, 0, 14}, far {6, 4, 14} and centred {6, 3, 12}, as the centred case keeps the
// margin on both sides.
tSpan Place(int lo, int hi, int size, int margin, DWORD bits, DWORD nearBit, DWORD farBit) {
    const DWORD side = bits & (nearBit | farBit);
    if (side == nearBit || side == farBit) {
        const int length = std::clamp(hi - lo - margin, 0, size);
        return side == nearBit ? tSpan{lo + margin, 0, length} : tSpan{hi - length, size - length, length};
    }
    const int room = std::max(0, hi - lo - 2 * margin);
    const int length = std::min(size, room);
    return {lo + margin + (room - length) / 2, (size - length) / 2, length};
}

}  // namespace

CImageButton::CImageButton(UINT normal, UINT pressed, UINT disabled, bool stretch)
    : m_stretch(stretch), m_normal(normal), m_pressed(pressed), m_disabled(disabled) {}

void CImageButton::SetImages(UINT normal, UINT pressed, UINT disabled) {
    m_normal = normal;
    m_pressed = pressed;
    m_disabled = disabled;
}

std::string CImageButton::ResourceName(UINT id) {
    return "#" + std::to_string(id);
}

// Returns the old bits within the mask, which can be passed back as bits to restore them.
DWORD CImageButton::SetAlignment(DWORD mask, DWORD bits) {
    const DWORD old = GetStyle() & mask;
    ModifyStyle(mask, bits & mask);
    Invalidate();
    return old;
}

DWORD CImageButton::SetVertAlignment(DWORD bits) {
    return SetAlignment(kVertBits, bits);
}

DWORD CImageButton::SetHorzAlignment(DWORD bits) {
    return SetAlignment(kHorzBits, bits);
}

void CImageButton::DrawItem(DRAWITEMSTRUCT* item) {
    CDC* dc = CDC::FromHandle(item->hDC);
    if (dc == nullptr)
        return;
    const bool pressed = (item->itemState & ODS_SELECTED) != 0;
    const bool disabled = (item->itemState & ODS_DISABLED) != 0;
    const int bx = kBorder, by = kBorder;
    RECT edge = item->rcItem;
    dc->FillSolidRect(&edge, GetSysColor(COLOR_BTNFACE));
    DrawEdge(item->hDC, &edge, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_SOFT);
    RECT face = item->rcItem;
    // The edge is two pixels thick, so a button 26 wide leaves a face from 2 to 24.
    face.left += 2 * bx;
    face.right -= 2 * bx;
    face.top += 2 * by;
    face.bottom -= 2 * by;

    // Pressed wins over disabled when it has a picture of its own. A disabled button without one
    // gets the normal picture with a checker pattern over it.
    UINT id = m_normal;
    bool checker = false;
    if (pressed && m_pressed != 0)
        id = m_pressed;
    else if (disabled && m_disabled != 0)
        id = m_disabled;
    else if (disabled)
        checker = true;
    CBitmap picture;
    // Without a picture the button stays a plain edge, with no focus rectangle.
    if (id == 0 || !AfxLoadBitmap(picture, ResourceName(id).c_str()))
        return;
    const CSize size = picture.GetBitmapDimension();
    CDC source;
    source.CreateCompatibleDC(dc);
    CBitmap* old = source.SelectObject(&picture);
    // Has to run before the checker: pixels already in the system's face colour might match one of
    // the greys and be changed again.
    MapSystemColours(source, size.cx, size.cy);
    // Row 0 paints columns 0, 2, 4 and row 1 columns 1, 3, 5, so half of the picture takes the
    // face colour.
    if (checker)
        for (int y = 0; y < size.cy; ++y)
            for (int x = (y & 1); x < size.cx; x += 2)
                source.SetPixel(x, y, GetSysColor(COLOR_BTNFACE));

    const int shiftX = pressed ? bx : 0, shiftY = pressed ? by : 0;
    RECT image;
    if (m_stretch) {
        image =
            RECT{face.left + bx + shiftX, face.top + by + shiftY, face.right + shiftX, face.bottom + shiftY};
        dc->StretchBlt(image.left, image.top, image.right - image.left, image.bottom - image.top, &source, 0,
                       0, size.cx, size.cy, SRCCOPY);
    } else {
        const DWORD style = GetStyle();
        const tSpan h = Place(face.left, face.right, size.cx, 2 * bx, style, BS_LEFT, BS_RIGHT);
        const tSpan v = Place(face.top, face.bottom, size.cy, 2 * by, style, BS_TOP, BS_BOTTOM);
        image = RECT{h.at + shiftX, v.at + shiftY, h.at + shiftX + h.length, v.at + shiftY + v.length};
        dc->BitBlt(image.left, image.top, h.length, v.length, &source, h.from, v.from, SRCCOPY);
    }
    // A bitmap cannot be deleted while it is selected into a device context.
    source.SelectObject(old);
    if ((item->itemState & ODS_FOCUS) != 0) {
        RECT focus{image.left - 1, image.top - 1, image.right + 1, image.bottom + 1};
        DrawFocusRect(item->hDC, &focus);
    }
}

BOOL CImageButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_DRAWITEM) {
        DrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    }
    return CButton::OnChildNotify(message, wParam, lParam, result);
}

void cadRegisterWindowBitmaps() {
    constexpr int kSide = 18;
    const struct {
        UINT id;
        POINT corners[3];
    } kArrows[] = {{180, {{9, 4}, {3, 12}, {15, 12}}}, {181, {{9, 13}, {3, 5}, {15, 5}}}};
    for (const auto& arrow : kArrows) {
        CBitmap picture;
        picture.CreateBitmap(kSide, kSide, 1, 32, nullptr);
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap* old = dc.SelectObject(&picture);
        // MapSystemColours later turns this grey into the system's button face, so the arrow seems
        // to lie straight on the button.
        dc.FillSolidRect(0, 0, kSide, kSide, RGB(192, 192, 192));
        CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
        CBrush brush(RGB(0, 0, 0));
        CPen* oldPen = dc.SelectObject(&pen);
        CBrush* oldBrush = dc.SelectObject(&brush);
        dc.Polygon(arrow.corners, 3);
        dc.SelectObject(oldPen);
        dc.SelectObject(oldBrush);
        dc.SelectObject(old);
        AfxRegisterBitmap(CImageButton::ResourceName(arrow.id).c_str(), picture);
    }
}
