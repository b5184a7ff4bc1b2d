#pragma once
// A list's horizontal extent: how far its lines scroll sideways, set by its
// program rather than found from its lines (SetHorizontalExtent).

#include <QStyledItemDelegate>

class QListWidget;

namespace tvui {

// 0 when the list has none.
int HorizontalExtent(const QWidget* list);
void SetHorizontalExtent(QListWidget& list, int pixels);
// An item of a list with an extent is as wide as the extent, so the lines
// scroll that far and no further.
QSize WithHorizontalExtent(QSize size, const QStyleOptionViewItem& option);

// The items of a list the toolkit draws, given the list's extent.
class ExtentItems : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return WithHorizontalExtent(QStyledItemDelegate::sizeHint(option, index), option);
    }
};

}  // namespace tvui
