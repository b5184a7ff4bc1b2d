#include "cad/window/colour_button.h"

#include <cstdio>

#include "cad/base/cad_library.h"
#include "cad/style/pen_dialog.h"
#include "cad/window/cad_window.h"
#include "platform/gdi/dc.h"
#include "platform/ui/ui_defs.h"

CColourButton::CColourButton() : m_colour(GetSysColor(COLOR_BTNFACE)) {}

void CColourButton::SetPen(int pen) {
    m_pen = pen;
    char caption[16];
    std::snprintf(caption, sizeof caption, "%d", pen);
    SetWindowText(caption);
    CCadWindow* view = cadGetCurrentView();
    m_colour = view != nullptr ? view->gsGetPenColor(pen) : GetSysColor(COLOR_BTNFACE);
    Invalidate();
}

void CColourButton::DrawItem(DRAWITEMSTRUCT* item) {
    CDC* dc = CDC::FromHandle(item->hDC);
    dc->FillSolidRect(&item->rcItem, m_colour);
    // The number stays readable on dark and light pens alike.
    const int lightness = GetRValue(m_colour) * 3 + GetGValue(m_colour) * 6 + GetBValue(m_colour);
    dc->SetTextColor(lightness > 1275 ? RGB(0, 0, 0) : RGB(255, 255, 255));
    dc->SetBkMode(TRANSPARENT);
    char caption[16];
    std::snprintf(caption, sizeof caption, "%d", m_pen);
    RECT area = item->rcItem;
    dc->DrawText(caption, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

BOOL CColourButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_DRAWITEM) {
        DrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    }
    CCadWindow* view = cadGetCurrentView();
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED && m_clicking && view != nullptr) {
        SetPen(cadChoosePen(GetParent(), view, false, m_pen, false));
        if (CWnd* parent = GetParent()) {
            parent->SendMessage(kPenChangedMessage, 0, 0);
        }
        return TRUE;
    }
    return CButton::OnChildNotify(message, wParam, lParam, result);
}
