/*
 * Draws a button filled with one colour and lets a click choose another. The setters store the
 * colour in m_colour and choose the mode; m_penMode then decides whether a click opens the pen
 * chooser or the colour chooser. Windows asks for the picture through OnChildNotify, which hands
 * it to DrawItem, and that paints from the stored colour without looking the pen up again.
 */
#include "cad/window/colour_button.h"

#include <string>

#include "cad/base/cad_library.h"
#include "cad/render/pen_colours.h"
#include "cad/render/pen_table.h"
#include "cad/style/pen_dialog.h"
#include "cad/window/cad_window.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/notify_message.h"
#include "platform/ui/ui_defs.h"

namespace {

// The pen's colour in the current view; the button face without one.
COLORREF PenColourInView(int pen, int layer) {
    CCadWindow* view = cadGetCurrentView();
    return view != nullptr ? cadGetPenRGB(view->Engine().GetLayerTable(), pen, layer)
                           : GetSysColor(COLOR_BTNFACE);
}

}  // namespace

CColourButton::CColourButton() : m_colour(GetSysColor(COLOR_BTNFACE)) {}

CColourButton::~CColourButton() = default;

void CColourButton::Repaint() {
    // The setters may run before the window exists; the stored colour is then used by the first
    // paint.
    if (m_hWnd == nullptr)
        return;
    Invalidate();
    // Paints at once instead of waiting until the message queue is empty.
    UpdateWindow();
}

void CColourButton::SetPen(int pen) {
    m_penMode = true;
    m_numberCaption = true;
    m_pen = pen;
    if (m_hWnd != nullptr)
        SetWindowText(std::to_string(pen));
    m_colour = PenColourInView(pen, -1);
    Repaint();
}

void CColourButton::SetPen(int pen, const char* caption, int layer) {
    m_penMode = true;
    m_numberCaption = false;
    m_pen = pen;
    // Kept because a click writes the caption again; null counts as empty.
    m_caption = caption != nullptr ? caption : "";
    if (m_hWnd != nullptr)
        SetWindowText(m_caption);
    m_colour = PenColourInView(pen, layer);
    Repaint();
}

void CColourButton::SetButtonColour(COLORREF colour) {
    // Keeps the three colour bytes and drops the top one, so 0x02FF8040 becomes 0xFF8040.
    m_colour = colour & 0xFFFFFF;
    m_penMode = false;
    m_numberCaption = false;
    Repaint();
}

void CColourButton::DrawItem(DRAWITEMSTRUCT* item) {
    CDC* dc = CDC::FromHandle(item->hDC);
    if (dc == nullptr)
        return;
    const bool disabled = (item->itemState & ODS_DISABLED) != 0;
    const bool focused = (item->itemState & ODS_FOCUS) != 0;
    const bool pressed = (item->itemState & ODS_SELECTED) != 0;
    RECT r = item->rcItem;
    CBrush fill(disabled ? GetSysColor(COLOR_BTNFACE) : m_colour);
    // Rectangle below fills its inside with the selected brush, so the colour survives under the
    // focus frame.
    CBrush* oldBrush = dc->SelectObject(&fill);
    dc->FillRect(&r, &fill);
    if (focused) {
        dc->Rectangle(&r);
        // One pixel in, so that the edge drawn next leaves the focus frame visible.
        r = RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    }
    if (pressed) {
        CBrush shadow(GetSysColor(COLOR_BTNSHADOW));
        dc->FrameRect(&r, &shadow);
    } else {
        DrawEdge(item->hDC, &r, EDGE_RAISED, BF_SOFT | BF_RECT);
    }
    std::string text;
    GetWindowText(text);
    RECT textArea = item->rcItem;
    if (pressed)
        textArea = RECT{textArea.left + 1, textArea.top + 1, textArea.right + 1, textArea.bottom + 1};
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(disabled ? GetSysColor(COLOR_GRAYTEXT) : cadContrastColour(m_colour));
    dc->DrawText(text, &textArea, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    dc->SetBkMode(oldMode);
    if (focused) {
        const RECT focus{item->rcItem.left + 4, item->rcItem.top + 4, item->rcItem.right - 4,
                         item->rcItem.bottom - 4};
        DrawFocusRect(item->hDC, &focus);
    }
    // The old brush must be back before fill is destroyed at the end of the method.
    dc->SelectObject(oldBrush);
}

void CColourButton::OnLButtonDown(UINT flags, CPoint point) {
    CCadWindow* view = cadGetCurrentView();
    if (!m_clickEnabled || view == nullptr) {
        CButton::OnLButtonDown(flags, point);
        return;
    }
    // The click is the button's own: no pressed look, no click notification.
    if (m_penMode) {
        m_pen = cadChoosePen(GetParent(), view, true, m_pen, false);
        SetWindowText(m_numberCaption ? std::to_string(m_pen) : m_caption);
        m_colour = PenColourInView(m_pen, -1);
    } else {
        COLORREF colour = m_colour;
        cadChooseColour(this, colour, true);
        m_colour = colour & 0xFFFFFF;
    }
    Repaint();
    // Comes last: a parent on the same thread handles the message before this call returns, and
    // must find the new pen or colour.
    if (CWnd* parent = GetParent())
        SendNotifyMessage(parent->m_hWnd, kPenChangedMessage, 0, 0);
}

BOOL CColourButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // The parent's draw request arrives here; TRUE marks it as handled.
    if (message == WM_DRAWITEM) {
        DrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    }
    return CButton::OnChildNotify(message, wParam, lParam, result);
}
