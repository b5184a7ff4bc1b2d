/*
 * Lets the window object of an item view draw and measure its items by synchronous window
 * messages. For a paint, the delegate finds the control, has it draw on an image through a device
 * context, and copies that image to Qt's painter. For a size, the control's height replaces Qt's
 * when it is positive. Both paths pass the item data kept in the model, so the handler can tell
 * what the item stands for.
 */
#include "owner_drawn_items.h"

#include <QPainter>

#include "gdi_private.h"
#include "list_extent.h"
#include "platform/ui/controls.h"
#include "window_impl.h"

namespace tvui {

namespace {
// Where the controls keep an item's data (SetItemData).
const int kDataRole = Qt::UserRole + 1;

// The window object of the control itself (not of a window it sits in).
CWnd* ControlOf(const QWidget& widget) {
    CWnd* wnd = WndOfWidget(&widget);
    return wnd != nullptr && wnd->Data().widget == &widget ? wnd : nullptr;
}
}  // namespace

void DrawOwnerItem(CWnd& control, UINT ctlType, QPainter& painter, const QRect& rect, int index,
                   bool selected, bool enabled, ULONG_PTR data, bool focused) {
    if (control.m_hWnd == nullptr || rect.isEmpty()) {
        return;
    }
    // The control draws on a picture of the item, as on a device context.
    QImage surface(rect.size(), QImage::Format_RGB32);
    // What the handler leaves undrawn shows in the window colour.
    surface.fill(QtColorOf(GetSysColor(COLOR_WINDOW)));
    {
        // The device context ends with this block, before the picture is drawn from.
        CDC dc;
        tvgdi::AttachSurface(dc, &surface, nullptr);
        DRAWITEMSTRUCT item;
        item.CtlType = ctlType;
        item.CtlID = static_cast<UINT>(control.GetDlgCtrlID());
        // An index of -1, for no item, arrives as 0xFFFFFFFF.
        item.itemID = static_cast<UINT>(index);
        item.itemAction = ODA_DRAWENTIRE;
        item.itemState =
            (selected ? ODS_SELECTED : 0) | (enabled ? 0 : ODS_DISABLED) | (focused ? ODS_FOCUS : 0);
        item.hwndItem = control.m_hWnd;
        item.hDC = dc.GetSafeHdc();
        // The handler draws in the picture's coordinates, not the view's: an item 200 by 20 at (0,
        // 40) is told 0, 0, 200, 20, and the picture then goes to (0, 40).
        item.rcItem = RECT{0, 0, rect.width(), rect.height()};
        item.itemData = data;
        NotifyParent(control, WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
    }
    painter.drawImage(rect.topLeft(), surface);
}

int MeasureOwnerItem(CWnd& control, UINT ctlType, int index, ULONG_PTR data) {
    if (control.m_hWnd == nullptr) {
        return 0;
    }
    MEASUREITEMSTRUCT item;
    item.CtlType = ctlType;
    item.CtlID = static_cast<UINT>(control.GetDlgCtrlID());
    item.itemID = static_cast<UINT>(index);
    item.itemData = data;
    NotifyParent(control, WM_MEASUREITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
    return static_cast<int>(item.itemHeight);
}

OwnerDrawnItems::OwnerDrawnItems(QWidget& widget, UINT ctlType)
    : QStyledItemDelegate(&widget), m_widget(widget), m_ctlType(ctlType) {}

void OwnerDrawnItems::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    // With no window object behind the widget, the item is left unpainted.
    if (CWnd* control = ControlOf(m_widget)) {
        DrawOwnerItem(*control, m_ctlType, *painter, option.rect, index.row(),
                      (option.state & QStyle::State_Selected) != 0, m_widget.isEnabled(),
                      static_cast<ULONG_PTR>(index.data(kDataRole).toULongLong()),
                      (option.state & QStyle::State_HasFocus) != 0);
    }
}

QSize OwnerDrawnItems::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The width stays Qt's with the horizontal extent applied; the control is asked for the height
    // alone, and an answer of 0 keeps Qt's.
    QSize size = WithHorizontalExtent(QStyledItemDelegate::sizeHint(option, index), option);
    if (CWnd* control = ControlOf(m_widget)) {
        const int height = MeasureOwnerItem(*control, m_ctlType, index.row(),
                                            static_cast<ULONG_PTR>(index.data(kDataRole).toULongLong()));
        if (height > 0) {
            size.setHeight(height);
        }
    }
    return size;
}

}  // namespace tvui
