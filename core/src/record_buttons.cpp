/*
 * Draws push buttons marked with a left or right arrow, some with a bar at the tip. OnChildNotify
 * turns WM_DRAWITEM into a call of DrawItem, whose derived versions let the base paint face and
 * edges and then add their marks. Arrow and bar take their place from the same tip calculation, so
 * they stay joined at any button size.
 */
#include "core/record_buttons.h"

#include <algorithm>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_defs.h"
#include "platform/gdi/gdi_objects.h"

namespace {

constexpr int kMargin = 6;

enum class tPointing { Left, Right };

int Width(const DRAWITEMSTRUCT& item) {
    return item.rcItem.right - item.rcItem.left;
}

int Height(const DRAWITEMSTRUCT& item) {
    return item.rcItem.bottom - item.rcItem.top;
}

// The arrow's side: the smaller extent less a margin each side.
int Side(const DRAWITEMSTRUCT& item) {
    return std::min(Width(item), Height(item)) - 2 * kMargin;
}

// The x of the arrow's tip, in the item's own coordinates.
int ApexX(const DRAWITEMSTRUCT& item, tPointing pointing) {
    const int s = Side(item);
    // An item 40 wide and 30 high has a side of 18, so the tip is at 11 pointing left and at 29
    // pointing right.
    return pointing == tPointing::Left ? Width(item) / 2 - s / 2 : Width(item) / 2 + s / 2;
}

void DrawArrow(const DRAWITEMSTRUCT& item, tPointing pointing) {
    CDC* dc = CDC::FromHandle(item.hDC);
    if (dc == nullptr)
        return;
    const int x0 = item.rcItem.left, y0 = item.rcItem.top;
    const int h = Height(item), s = Side(item);
    const int apex = ApexX(item, pointing);
    // The base lies one side behind the tip, which centres the arrow across the item. Its height
    // follows the item's height, not the side.
    const int base = pointing == tPointing::Left ? apex + s : apex - s;
    const POINT points[4] = {{x0 + apex, y0 + h / 2},
                             {x0 + base, y0 + kMargin},
                             {x0 + base, y0 + h - kMargin},
                             {x0 + apex, y0 + h / 2}};
    // The DC is only lent for the drawing, so its own brush must be back in place afterwards.
    CBrush* old = dc->GetCurrentBrush();
    dc->SelectStockObject(BLACK_BRUSH);
    dc->Polygon(points, 4);
    dc->SelectObject(old);
}

// The two-pixel bar at the arrow's tip, on its outer side.
void DrawBar(const DRAWITEMSTRUCT& item, tPointing pointing) {
    CDC* dc = CDC::FromHandle(item.hDC);
    if (dc == nullptr)
        return;
    const int x0 = item.rcItem.left, y0 = item.rcItem.top;
    const int apex = ApexX(item, pointing);
    // With the tip at 11 and pointing left, the bar covers x 11 and 10.
    const int beside = pointing == tPointing::Left ? apex - 1 : apex + 1;
    for (int x : {apex, beside}) {
        dc->MoveTo(x0 + x, y0 + kMargin);
        dc->LineTo(x0 + x, y0 + Height(item) - kMargin);
    }
}

}  // namespace

BOOL COwnerDrawButton::Create(LPCSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    // The button type is one value in the low bits, not a set of flags, so the old one is cleared
    // first: BS_GROUPBOX (7) combined with BS_OWNERDRAW (11) would give 15, another type.
    return CButton::Create(caption, (style & ~BS_TYPEMASK) | BS_OWNERDRAW, rect, parent, id);
}

void COwnerDrawButton::DrawItem(DRAWITEMSTRUCT* item) {
    CDC* dc = CDC::FromHandle(item->hDC);
    if (dc == nullptr)
        return;
    RECT whole = item->rcItem;
    CBrush face(GetSysColor(COLOR_BTNFACE));
    dc->FillRect(&whole, &face);
    DrawEdge(item->hDC, &whole, EDGE_RAISED, BF_SOFT | BF_RECT);
    RECT inset{whole.left + 1, whole.top + 1, whole.right - 1, whole.bottom - 1};
    // Rectangle fills with the selected brush, so the face colour has to be selected here. The old
    // brush returns at the end, before the local one is destroyed.
    CBrush* old = dc->SelectObject(&face);
    // The rectangle covers the plain edge and leaves an outline; the new edge sits one pixel
    // inside so that the outline stays visible.
    if (item->itemState & ODS_FOCUS) {
        dc->Rectangle(&whole);
        DrawEdge(item->hDC, &inset, EDGE_RAISED, BF_SOFT | BF_RECT);
    }
    // Comes after the focus drawing and paints over it, so a button both focused and pressed looks
    // sunken.
    if (item->itemState & ODS_SELECTED) {
        dc->Rectangle(&whole);
        DrawEdge(item->hDC, &inset, EDGE_SUNKEN, BF_SOFT | BF_RECT);
    }
    dc->SelectObject(old);
}

BOOL COwnerDrawButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_DRAWITEM) {
        DrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    }
    return CButton::OnChildNotify(message, wParam, lParam, result);
}

void CFirstButton::DrawItem(DRAWITEMSTRUCT* item) {
    // The base fills the whole rectangle, so it must run before the arrow is drawn.
    COwnerDrawButton::DrawItem(item);
    DrawArrow(*item, tPointing::Left);
    DrawBar(*item, tPointing::Left);
}

void CPrevButton::DrawItem(DRAWITEMSTRUCT* item) {
    COwnerDrawButton::DrawItem(item);
    DrawArrow(*item, tPointing::Left);
}

void CNextButton::DrawItem(DRAWITEMSTRUCT* item) {
    COwnerDrawButton::DrawItem(item);
    DrawArrow(*item, tPointing::Right);
}

void CLastButton::DrawItem(DRAWITEMSTRUCT* item) {
    COwnerDrawButton::DrawItem(item);
    DrawArrow(*item, tPointing::Right);
    DrawBar(*item, tPointing::Right);
}
