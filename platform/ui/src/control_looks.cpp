/*
 * Gives controls their look where a plain Qt widget is not enough: buttons drawn by their parent,
 * pictures on labels and buttons, the default button of a dialog, and the classic edge and focus
 * drawings. An owner-drawn button paints through an off-screen image: a device context is attached
 * to it, the parent draws there on WM_DRAWITEM, and the image is then copied to the widget.
 * DrawEdge and DrawFocusRect work on a device context handle, so such a handler can call them with
 * the hDC it receives.
 */
#include "platform/ui/control_looks.h"

#include <QAbstractButton>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "control_looks_private.h"
#include "gdi_private.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "window_impl.h"

namespace {

class OwnerDrawButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override {
        CWnd* button = tvui::WndOfWidget(this);
        // Without a live window there is no parent to ask, so Qt draws its usual button.
        if (button == nullptr || button->m_hWnd == nullptr) {
            QPushButton::paintEvent(event);
            return;
        }
        QImage surface(size(), QImage::Format_RGB32);
        // A new QImage holds undefined pixels; the fill gives whatever the parent leaves undrawn
        // the button face colour.
        surface.fill(QtColorOf(GetSysColor(COLOR_BTNFACE)));
        {
            // The inner block ends the device context before the surface is read below.
            CDC dc;
            tvgdi::AttachSurface(dc, &surface, nullptr);
            DrawOn(*button, dc);
        }
        QPainter(this).drawImage(0, 0, surface);
    }

private:
    void DrawOn(CWnd& button, CDC& dc) {
        DRAWITEMSTRUCT item;
        item.CtlType = ODT_BUTTON;
        item.CtlID = static_cast<UINT>(button.GetDlgCtrlID());
        item.itemAction = ODA_DRAWENTIRE;
        item.itemState =
            (isDown() ? ODS_SELECTED : 0) | (isEnabled() ? 0 : ODS_DISABLED) | (hasFocus() ? ODS_FOCUS : 0);
        item.hwndItem = button.m_hWnd;
        item.hDC = dc.GetSafeHdc();
        item.rcItem = RECT{0, 0, width(), height()};
        // item and the context behind hDC last only for this paint, so a handler must not keep
        // either.
        tvui::NotifyParent(button, WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
    }
};

}  // namespace

namespace tvui {

// The button belongs to parent, which deletes it.
QPushButton* MakeOwnerDrawButton(const QString& text, QWidget& parent) {
    return new OwnerDrawButton(text, &parent);
}

}  // namespace tvui

void uiSetPicture(CWnd& control, const CBitmap& bitmap) {
    if (auto* label = qobject_cast<QLabel*>(control.Data().widget.data())) {
        label->setPixmap(QPixmap::fromImage(bitmap.Data().image));
    }
}

void uiSetButtonPicture(CWnd& button, const CBitmap& bitmap) {
    if (auto* widget = qobject_cast<QAbstractButton*>(button.Data().widget.data())) {
        const QImage& image = bitmap.Data().image;
        widget->setIcon(QIcon(QPixmap::fromImage(image)));
        // Without this Qt would scale a larger picture down to the style's icon size.
        widget->setIconSize(image.size());
    }
}

void uiSetDefaultButton(CDialog& dialog, int id) {
    for (const DlgControl& control : dialog.GetTemplate().controls) {
        CWnd* item = dialog.GetDlgItem(control.id);
        if (auto* button =
                item != nullptr ? qobject_cast<QPushButton*>(item->Data().widget.data()) : nullptr) {
            // Also clears the flag on the other push buttons, so at most the matching id keeps it.
            button->setDefault(control.id == id);
        }
    }
}

namespace {

// One line along the chosen sides: top-left in one colour, bottom-right in the other.
void EdgeLine(CDC& dc, const RECT& r, UINT flags, COLORREF topLeft, COLORREF bottomRight) {
    const int w = r.right - r.left, h = r.bottom - r.top;
    if (w <= 0 || h <= 0)
        return;
    if (flags & BF_TOP)
        dc.FillSolidRect(r.left, r.top, w, 1, topLeft);
    if (flags & BF_LEFT)
        dc.FillSolidRect(r.left, r.top, 1, h, topLeft);
    // Drawn after top and left, so the corners they share take the bottom-right colour.
    if (flags & BF_BOTTOM)
        dc.FillSolidRect(r.left, r.bottom - 1, w, 1, bottomRight);
    if (flags & BF_RIGHT)
        dc.FillSolidRect(r.right - 1, r.top, 1, h, bottomRight);
}

}  // namespace

BOOL DrawEdge(HDC handle, RECT* rect, UINT edge, UINT flags) {
    CDC* dc = CDC::FromHandle(handle);
    if (dc == nullptr || rect == nullptr)
        return FALSE;
    const bool soft = (flags & BF_SOFT) != 0;
    const COLORREF light = GetSysColor(COLOR_3DLIGHT), hilight = GetSysColor(COLOR_3DHILIGHT);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW), dark = GetSysColor(COLOR_3DDKSHADOW);
    RECT r = *rect;
    if (edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER)) {
        if (edge & BDR_RAISEDOUTER)
            EdgeLine(*dc, r, flags, soft ? hilight : light, dark);
        else
            EdgeLine(*dc, r, flags, soft ? shadow : dark, hilight);
        // The inner line lies one pixel further in on all four sides, also those not drawn: for
        // 0..10 the outer columns are 0 and 9, the inner 1 and 8.
        r = RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    }
    if (edge & (BDR_RAISEDINNER | BDR_SUNKENINNER)) {
        if (edge & BDR_RAISEDINNER)
            EdgeLine(*dc, r, flags, soft ? light : hilight, shadow);
        else
            EdgeLine(*dc, r, flags, soft ? dark : shadow, light);
    }
    return TRUE;
}

// Inverts every second pixel, so a second call with the same rectangle erases the first.
BOOL DrawFocusRect(HDC handle, const RECT* rect) {
    CDC* dc = CDC::FromHandle(handle);
    if (dc == nullptr || rect == nullptr || rect->right <= rect->left || rect->bottom <= rect->top)
        return FALSE;
    const auto dot = [dc](int x, int y) {
        const RECT one{x, y, x + 1, y + 1};
        dc->InvertRect(&one);
    };
    for (int x = rect->left; x < rect->right; x += 2) {
        dot(x, rect->top);
        // In a rectangle one pixel high both rows coincide, and inverting twice would leave
        // nothing.
        if (rect->bottom - 1 > rect->top)
            dot(x, rect->bottom - 1);
    }
    // Starts below the top row and stops before the bottom one, so no corner is inverted twice: 5
    // wide and 4 high gives x 0, 2, 4 on rows 0 and 3, and only row 2 at the sides.
    for (int y = rect->top + 2; y < rect->bottom - 1; y += 2) {
        dot(rect->left, y);
        if (rect->right - 1 > rect->left)
            dot(rect->right - 1, y);
    }
    return TRUE;
}
