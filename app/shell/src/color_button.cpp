/*
 * An owner-drawn button that shows a pen's colour with a label and lets the user pick another pen.
 * The pen colours and the dialog come from the CAD window of the design environment, which may not
 * exist, so it is looked up anew each time. Drawing and clicks both arrive through OnChildNotify,
 * and after a choice the parent gets a posted message.
 */
#include "shell/color_button.h"

#include "cad/window/cad_window.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/win_app.h"
#include "shell/ide_frame.h"

namespace {

constexpr std::size_t kLongestLabel = 255;

CCadWindow* DesignWindow() {
    CIDEFrame* ide = CIDEFrame::Current();
    return ide != nullptr ? &ide->CadWindow() : nullptr;
}

RECT Moved(const RECT& r, int dx, int dy) {
    return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

// FrameRect draws a border one pixel wide with the brush and leaves the inside as it is.
void Frame(CDC& dc, const RECT& r, COLORREF colour) {
    CBrush brush(colour);
    dc.FrameRect(&r, &brush);
}

}  // namespace

void CColorButton::Repaint() {
    if (m_hWnd != nullptr)
        Invalidate();
}

void CColorButton::SetColor(COLORREF colour) {
    m_colour = colour;
    Repaint();
}

void CColorButton::SetLabel(const char* label) {
    // A null label counts as an empty one, and a longer text is cut to 255 characters.
    m_label = std::string(label != nullptr ? label : "").substr(0, kLongestLabel);
    Repaint();
}

void CColorButton::SetPen(int pen) {
    // The pen is kept even without a design window. The colour then stays as it was.
    m_pen = pen;
    if (CCadWindow* window = DesignWindow())
        m_colour = window->gsGetPenColor(pen);
    Repaint();
}

void CColorButton::DrawItem(DRAWITEMSTRUCT* item) {
    CDC* dc = CDC::FromHandle(item->hDC);
    if (dc == nullptr)
        return;
    const bool pressed = (item->itemState & ODS_SELECTED) != 0;
    RECT r = item->rcItem;
    dc->FillSolidRect(&r, m_colour);
    // A grey and a black frame one pixel down and right of each other; pressed, one more.
    r = Moved(RECT{r.left - 1, r.top - 1, r.right + 1, r.bottom + 1}, 1, 1);
    Frame(*dc, r, RGB(128, 128, 128));
    // For an item of 100 by 20 at 0, 0 the grey frame is (0, 0, 102, 22) and this black one (1, 1,
    // 103, 23). Their right and bottom edges fall outside the item.
    r = Moved(r, 1, 1);
    Frame(*dc, r, RGB(0, 0, 0));
    if (pressed) {
        r = Moved(r, 1, 1);
        Frame(*dc, r, RGB(0, 0, 0));
    }
    // Brings the rectangle back for the label. In the same example it ends as (0, -1, 102, 21) in
    // both states, since the extra step back undoes the pressed shift, so the label doesn't move.
    r = Moved(r, -1, -2);
    if (pressed)
        r = Moved(r, -1, -1);
    const int oldMode = dc->SetBkMode(OPAQUE);
    dc->SetBkColor(m_colour);
    // Black text on black would vanish: white then.
    dc->SetTextColor(m_colour == 0 ? RGB(255, 255, 255) : RGB(0, 0, 0));
    dc->DrawText(m_label, &r, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    dc->SetBkMode(oldMode);
    // In the example this is (-2, -2, 100, 20), so the right and bottom edges are what shows
    // inside the item.
    Frame(*dc, Moved(r, -2, -1), RGB(255, 255, 255));
}

// TRUE marks the message as handled, so the parent doesn't process it as well.
BOOL CColorButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_DRAWITEM) {
        DrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    }
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        // The button's own click: without a design-environment window there is no pen to choose.
        CCadWindow* window = DesignWindow();
        if (window == nullptr)
            return TRUE;
        m_pen = static_cast<int>(window->gsSetupPenDialog("Select a colour", m_pen, this));
        m_colour = window->gsGetPenColor(m_pen);
        Repaint();
        // Posted rather than sent, so the parent acts after this handler has finished. The
        // button's window handle in wParam tells it which button changed.
        if (CWnd* parent = GetParent())
            ::PostMessage(parent->m_hWnd, kPenChosen, reinterpret_cast<WPARAM>(m_hWnd), 0);
        return TRUE;
    }
    return CButton::OnChildNotify(message, wParam, lParam, result);
}
