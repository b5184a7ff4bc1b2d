#include "platform/ui/control_looks.h"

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
        if (button == nullptr || button->m_hWnd == nullptr) {
            QPushButton::paintEvent(event);
            return;
        }
        QImage surface(size(), QImage::Format_RGB32);
        surface.fill(QtColorOf(GetSysColor(COLOR_BTNFACE)));
        {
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
        tvui::NotifyParent(button, WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
    }
};

}  // namespace

namespace tvui {

QPushButton* MakeOwnerDrawButton(const QString& text, QWidget& parent) {
    return new OwnerDrawButton(text, &parent);
}

}  // namespace tvui

void uiSetPicture(CWnd& control, const CBitmap& bitmap) {
    if (auto* label = qobject_cast<QLabel*>(control.Data().widget.data())) {
        label->setPixmap(QPixmap::fromImage(bitmap.Data().image));
    }
}

void uiSetDefaultButton(CDialog& dialog, int id) {
    for (const DlgControl& control : dialog.GetTemplate().controls) {
        CWnd* item = dialog.GetDlgItem(control.id);
        if (auto* button =
                item != nullptr ? qobject_cast<QPushButton*>(item->Data().widget.data()) : nullptr) {
            button->setDefault(control.id == id);
        }
    }
}
