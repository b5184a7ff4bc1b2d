#pragma once
// The rows of a list view with LVS_OWNERDATA: the view holds only their
// count (CListCtrl::SetItemCount) and asks its parent for a cell's text with
// LVN_GETDISPINFO each time the cell is drawn or read.

#include <string>

#include <QStyledItemDelegate>

#include "platform/ui/wnd.h"

namespace tvui {

// The text the parent of list gives for row item, column subItem.
std::string OwnerDataText(CWnd& list, int item, int subItem);

class OwnerDataRows : public QStyledItemDelegate {
public:
    explicit OwnerDataRows(QWidget& view);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    QWidget& m_view;
};

}  // namespace tvui
