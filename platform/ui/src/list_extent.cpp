/*
 * Keeps the extent as a dynamic property on the list widget and has the item delegate report it as
 * each item's width, from which Qt works out the sideways scrolling.
 */
#include "list_extent.h"

#include <QListWidget>
#include <algorithm>

#include "owner_drawn_items.h"

namespace tvui {

namespace {
const char* const kExtentProperty = "tvHorizontalExtent";
}  // namespace

int HorizontalExtent(const QWidget* list) {
    // A property that was not set reads as an invalid variant, which converts to 0.
    return list != nullptr ? list->property(kExtentProperty).toInt() : 0;
}

void SetHorizontalExtent(QListWidget& list, int pixels) {
    list.setProperty(kExtentProperty, std::max(0, pixels));
    // Owner-drawn lists' items already ask the extent.
    QAbstractItemDelegate* items = list.itemDelegate();
    if (dynamic_cast<OwnerDrawnItems*>(items) == nullptr && dynamic_cast<ExtentItems*>(items) == nullptr)
        list.setItemDelegate(new ExtentItems(&list));
    // The size hints depend on the extent, so the items must be laid out again after each change.
    list.doItemsLayout();
}

QSize WithHorizontalExtent(QSize size, const QStyleOptionViewItem& option) {
    const int extent = HorizontalExtent(option.widget);
    if (extent > 0)
        size.setWidth(extent);
    return size;
}

}  // namespace tvui
