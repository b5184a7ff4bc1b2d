#include "combo_widget.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include "gdi_private.h"
#include "platform/ui/controls.h"
#include "window_impl.h"

namespace tvui {

namespace {

class OwnerDrawnItems : public QStyledItemDelegate {
public:
    explicit OwnerDrawnItems(ComboWidget& combo) : QStyledItemDelegate(&combo), m_combo(combo) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        m_combo.DrawItem(*painter, option.rect, index.row(), (option.state & QStyle::State_Selected) != 0);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (const int height = m_combo.MeasureItem(index.row()); height > 0) {
            size.setHeight(height);
        }
        return size;
    }

private:
    ComboWidget& m_combo;
};

}  // namespace

ComboWidget::ComboWidget(bool ownerDrawn, QWidget* parent) : QComboBox(parent), m_ownerDrawn(ownerDrawn) {
    if (m_ownerDrawn) {
        setItemDelegate(new OwnerDrawnItems(*this));
    }
}

void ComboWidget::showPopup() {
    if (CWnd* wnd = WndOfWidget(this); wnd != nullptr && wnd->m_hWnd != nullptr) {
        NotifyParent(*wnd, WM_COMMAND, MAKELONG(static_cast<WORD>(wnd->GetDlgCtrlID()), CBN_DROPDOWN),
                     reinterpret_cast<LPARAM>(wnd->m_hWnd));
    }
    view()->setMinimumWidth(droppedWidth);
    QComboBox::showPopup();
}

void ComboWidget::DrawItem(QPainter& painter, const QRect& rect, int index, bool selected) const {
    auto* combo = dynamic_cast<CComboBox*>(WndOfWidget(this));
    if (combo == nullptr || combo->m_hWnd == nullptr || rect.isEmpty()) {
        return;
    }
    // The control draws on a picture of the item, as on a device context.
    QImage surface(rect.size(), QImage::Format_RGB32);
    surface.fill(QtColorOf(GetSysColor(COLOR_WINDOW)));
    {
        CDC dc;
        tvgdi::AttachSurface(dc, &surface, nullptr);
        DRAWITEMSTRUCT item;
        item.CtlType = ODT_COMBOBOX;
        item.CtlID = static_cast<UINT>(combo->GetDlgCtrlID());
        item.itemID = static_cast<UINT>(index);
        item.itemAction = ODA_DRAWENTIRE;
        item.itemState = (selected ? ODS_SELECTED : 0) | (isEnabled() ? 0 : ODS_DISABLED);
        item.hwndItem = combo->m_hWnd;
        item.hDC = dc.GetSafeHdc();
        item.rcItem = RECT{0, 0, rect.width(), rect.height()};
        item.itemData = index >= 0 ? combo->GetItemData(index) : 0;
        NotifyParent(*combo, WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
    }
    painter.drawImage(rect.topLeft(), surface);
}

int ComboWidget::MeasureItem(int index) const {
    auto* combo = dynamic_cast<CComboBox*>(WndOfWidget(this));
    if (combo == nullptr || combo->m_hWnd == nullptr) {
        return 0;
    }
    MEASUREITEMSTRUCT item;
    item.CtlType = ODT_COMBOBOX;
    item.CtlID = static_cast<UINT>(combo->GetDlgCtrlID());
    item.itemID = static_cast<UINT>(index);
    item.itemData = index >= 0 ? combo->GetItemData(index) : 0;
    NotifyParent(*combo, WM_MEASUREITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
    return static_cast<int>(item.itemHeight);
}

void ComboWidget::keyPressEvent(QKeyEvent* event) {
    if (lineEdit() != nullptr && !event->text().isEmpty() && event->text().at(0).isPrint()) {
        QCoreApplication::sendEvent(lineEdit(), event);
        return;
    }
    QComboBox::keyPressEvent(event);
}

void ComboWidget::paintEvent(QPaintEvent* event) {
    if (!m_ownerDrawn) {
        QComboBox::paintEvent(event);
        return;
    }
    // The frame and arrow as usual; the current item's face by the control.
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect face =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    DrawItem(painter, face, currentIndex(), false);
}

}  // namespace tvui
