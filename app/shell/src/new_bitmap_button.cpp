/*
 * Shows a dialog button as a picture on a raised or sunken face. AttachToItem takes over the item,
 * uses its caption as the stem of two bitmap names and fits the button to the normal picture.
 * OnChildNotify then routes draw requests to DrawItem, which relies on the bitmaps and the size
 * kept by AttachToItem.
 */
#include "shell/new_bitmap_button.h"

#include <string>

#include "platform/gdi/bitmap_resources.h"
#include "platform/gdi/dc.h"
#include "shell/transparent_bitmap.h"

BOOL CNewBitmapButton::AttachToItem(UINT id, CWnd* parent) {
    if (parent == nullptr || !SubclassDlgItem(id, parent))
        return FALSE;
    std::string base;
    GetWindowText(base);
    m_normal.DeleteObject();
    m_disabled.DeleteObject();
    // A caption of PAN loads PANU. Without that bitmap the item stays subclassed, and DrawItem
    // paints the face and edge but no picture.
    if (!AfxLoadBitmap(m_normal, (base + "U").c_str()))
        return FALSE;
    AfxLoadBitmap(m_disabled, (base + "X").c_str());  // optional
    m_size = m_normal.GetBitmapDimension();
    // Only the size changes: the button keeps its place and is not redrawn now.
    RECT r;
    GetWindowRect(&r);
    parent->ScreenToClient(&r);
    // A picture of 24 by 24 gives a button of 28 by 28.
    MoveWindow(r.left, r.top, m_size.cx + 4, m_size.cy + 4, FALSE);
    return TRUE;
}

void CNewBitmapButton::DrawItem(DRAWITEMSTRUCT* item) {
    CDC* dc = CDC::FromHandle(item->hDC);
    if (dc == nullptr)
        return;
    const bool pressed = (item->itemState & ODS_SELECTED) != 0;
    RECT r = item->rcItem;
    r.bottom -= 1;
    dc->FillSolidRect(&r, GetSysColor(COLOR_BTNFACE));
    DrawEdge(item->hDC, &r, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_SOFT);
    const bool disabled = (item->itemState & ODS_DISABLED) != 0;
    CBitmap* picture = disabled && m_disabled.IsCreated() ? &m_disabled : &m_normal;
    if (!picture->IsCreated())
        return;
    const int shift = pressed ? 1 : 0;
    // Centring uses the normal picture's size, so a disabled picture of another size would sit off
    // centre. A pressed button moves its picture one pixel right and down.
    const int x = r.left + (r.right - r.left - m_size.cx) / 2 + shift;
    const int y = r.top + (r.bottom - r.top - m_size.cy) / 2 + shift;
    DrawTransparentBitmap(dc, picture, x, y, kTransparent);
}

BOOL CNewBitmapButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_DRAWITEM) {
        DrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    }
    return CButton::OnChildNotify(message, wParam, lParam, result);
}
