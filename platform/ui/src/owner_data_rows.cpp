/*
 * Fetches the text of a cell from the list's parent by a synchronous LVN_GETDISPINFO, and puts it
 * into the style option each time Qt prepares a cell for drawing. The text is copied into a string
 * before the local buffer goes, and none of it is kept between calls.
 */
#include "owner_data_rows.h"

#include <array>
#include <cstring>

#include "platform/ui/controls.h"
#include "window_impl.h"

namespace tvui {

std::string OwnerDataText(CWnd& list, int item, int subItem) {
    if (list.m_hWnd == nullptr)
        return {};
    // As the common control does, the parent may copy into the list's buffer
    // or point the record at text of its own.
    std::array<char, 260> buffer{};
    NMLVDISPINFO info;
    info.hdr = NMHDR{list.m_hWnd, static_cast<UINT_PTR>(list.GetDlgCtrlID()), LVN_GETDISPINFO};
    info.item.mask = LVIF_TEXT;
    info.item.iItem = item;
    info.item.iSubItem = subItem;
    info.item.pszText = buffer.data();
    info.item.cchTextMax = static_cast<int>(buffer.size());
    NotifyParent(list, WM_NOTIFY, static_cast<WPARAM>(list.GetDlgCtrlID()), reinterpret_cast<LPARAM>(&info));
    if (info.item.pszText == nullptr)
        return {};
    // The parent may fill all 260 characters and leave no terminator, so the length is bounded.
    if (info.item.pszText == buffer.data())
        return std::string(buffer.data(), ::strnlen(buffer.data(), buffer.size()));
    return info.item.pszText;
}

OwnerDataRows::OwnerDataRows(QWidget& view) : QStyledItemDelegate(&view), m_view(view) {}

void OwnerDataRows::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    CWnd* list = WndOfWidget(&m_view);
    // A window the view merely sits in must not be asked for its cells.
    if (list == nullptr || list->Data().widget != &m_view)
        return;
    option->text = QString::fromStdString(OwnerDataText(*list, index.row(), index.column()));
    // Without this flag the style draws no text for the cell.
    option->features |= QStyleOptionViewItem::HasDisplay;
}

}  // namespace tvui
