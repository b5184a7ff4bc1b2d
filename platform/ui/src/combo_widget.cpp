/*
 * Lets the control behind a combo box take part in opening, measuring and drawing it. The control
 * is looked up through WndOfWidget at each use, so the widget holds no pointer to it. When
 * owner-drawn, a delegate serves the list and paintEvent the closed face.
 */
#include "combo_widget.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStylePainter>

#include "owner_drawn_items.h"
#include "platform/ui/controls.h"
#include "window_impl.h"

namespace tvui {

ComboWidget::ComboWidget(bool ownerDrawn, QWidget* parent) : QComboBox(parent), m_ownerDrawn(ownerDrawn) {
    if (m_ownerDrawn) {
        setItemDelegate(new OwnerDrawnItems(*this, ODT_COMBOBOX));
    }
}

void ComboWidget::showPopup() {
    if (CWnd* wnd = WndOfWidget(this); wnd != nullptr && wnd->m_hWnd != nullptr) {
        NotifyParent(*wnd, WM_COMMAND, MAKELONG(static_cast<WORD>(wnd->GetDlgCtrlID()), CBN_DROPDOWN),
                     reinterpret_cast<LPARAM>(wnd->m_hWnd));
    }
    // Read after the parent was told, so a width set while it handles CBN_DROPDOWN counts for this
    // opening.
    view()->setMinimumWidth(droppedWidth);
    QComboBox::showPopup();
}

void ComboWidget::DrawItem(QPainter& painter, const QRect& rect, int index, bool selected) const {
    if (auto* combo = dynamic_cast<CComboBox*>(WndOfWidget(this))) {
        // Index -1 has no item data, so 0 is passed in its place.
        DrawOwnerItem(*combo, ODT_COMBOBOX, painter, rect, index, selected, isEnabled(),
                      index >= 0 ? combo->GetItemData(index) : 0);
    }
}

int ComboWidget::MeasureItem(int index) const {
    auto* combo = dynamic_cast<CComboBox*>(WndOfWidget(this));
    return combo != nullptr
               ? MeasureOwnerItem(*combo, ODT_COMBOBOX, index, index >= 0 ? combo->GetItemData(index) : 0)
               : 0;
}

void ComboWidget::keyPressEvent(QKeyEvent* event) {
    // Arrows, Enter and other keys without printable text stay with QComboBox, as does everything
    // when there is no edit field.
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
    // Cleared so that the style cannot put its own text or icon under the face drawn below.
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect face =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // With nothing chosen currentIndex is -1, and the control is still asked to draw the empty
    // face.
    DrawItem(painter, face, currentIndex(), false);
}

}  // namespace tvui
