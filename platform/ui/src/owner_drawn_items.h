#pragma once
// The items of an owner-drawn control (a combo box's or a list box's): the
// control draws each on a picture of the item through WM_DRAWITEM, and asks
// its height through WM_MEASUREITEM, both offered to the control first.

#include <QStyledItemDelegate>

#include "platform/ui/wnd.h"

namespace tvui {

// Has control draw item index (-1: no item) of kind ctlType (ODT_...) into
// rect of painter's device; focused: the item holds the keyboard focus (ODS_FOCUS).
void DrawOwnerItem(CWnd& control, UINT ctlType, QPainter& painter, const QRect& rect, int index,
                   bool selected, bool enabled, ULONG_PTR data, bool focused = false);
// The height control asks for item index; 0 when it asks none.
int MeasureOwnerItem(CWnd& control, UINT ctlType, int index, ULONG_PTR data);

// The delegate of an owner-drawn item view: each item drawn and measured by
// the window object of widget.
class OwnerDrawnItems : public QStyledItemDelegate {
public:
    OwnerDrawnItems(QWidget& widget, UINT ctlType);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QWidget& m_widget;
    UINT m_ctlType;
};

}  // namespace tvui
