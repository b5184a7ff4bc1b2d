/*
 * Gives the lines of a QListWidget check boxes and tells the parent with CLBN_CHKCHANGE when the
 * user changes one. SetCheckStyle comes first: it fits boxes to the lines present and connects the
 * list's signals, so that later lines and clicks are handled too. Beside Qt's own check state a
 * line keeps the last known one under kKnownCheckRole, and a difference between the two is what
 * counts as the user's change.
 */
#include "platform/ui/check_list_box.h"

#include <QListWidget>
#include <QSignalBlocker>

#include "platform/ui/ui_defs.h"
#include "window_impl.h"

namespace {

// The check state the parent was last told of (or the program set), so that
// only a change by the user is reported.
const int kKnownCheckRole = Qt::UserRole + 2;
const char* const kStyleProperty = "tvCheckStyle";

// Null when the window has no widget or the widget is not a QListWidget; wnd itself must not be
// null.
QListWidget* ListOf(const CWnd* wnd) {
    return dynamic_cast<QListWidget*>(wnd->Data().widget.data());
}

void GiveBox(QListWidgetItem* item, bool userToggles) {
    Qt::ItemFlags flags = item->flags();
    flags.setFlag(Qt::ItemIsUserCheckable, userToggles);
    item->setFlags(flags);
    // A line that already has a check state keeps it, so a later change of style does not clear
    // its tick.
    if (!item->data(Qt::CheckStateRole).isValid()) {
        item->setCheckState(Qt::Unchecked);
        item->setData(kKnownCheckRole, static_cast<int>(Qt::Unchecked));
    }
}

void TellCheckChange(QListWidget* list, QListWidgetItem* item) {
    const int now = static_cast<int>(item->checkState());
    if (!item->data(Qt::CheckStateRole).isValid() || item->data(kKnownCheckRole).toInt() == now) {
        return;  // another change of the line, or one already told
    }
    {
        // Storing the role changes the item too; unblocked, itemChanged would fire again from
        // inside its own handler.
        const QSignalBlocker block(list);
        item->setData(kKnownCheckRole, now);
    }
    if (CWnd* wnd = tvui::WndOfWidget(list); wnd != nullptr && wnd->m_hWnd != nullptr) {
        tvui::NotifyParent(
            *wnd, WM_COMMAND,
            MAKELONG(static_cast<WORD>(wnd->GetDlgCtrlID()), static_cast<WORD>(CLBN_CHKCHANGE)),
            reinterpret_cast<LPARAM>(wnd->m_hWnd));
    }
}

}  // namespace

void CCheckListBox::SetCheckStyle(UINT style) {
    QListWidget* list = ListOf(this);
    if (list == nullptr) {
        return;
    }
    m_checkStyle = style;
    const bool userToggles = style == BS_AUTOCHECKBOX;
    const bool first = !list->property(kStyleProperty).isValid();
    list->setProperty(kStyleProperty, static_cast<uint>(style));
    {
        const QSignalBlocker block(list);
        for (int i = 0; i < list->count(); ++i) {
            GiveBox(list->item(i), userToggles);
        }
    }
    // On a repeat call the signals are already connected, and connecting again would run both
    // handlers twice.
    if (!first) {
        return;
    }
    // Lines added later get their boxes as they arrive.
    QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, list,
                     [list](const QModelIndex&, int from, int to) {
                         const bool toggles = list->property(kStyleProperty).toUInt() == BS_AUTOCHECKBOX;
                         const QSignalBlocker block(list);
                         for (int i = from; i <= to; ++i) {
                             GiveBox(list->item(i), toggles);
                         }
                     });
    QObject::connect(list, &QListWidget::itemChanged, list,
                     [list](QListWidgetItem* item) { TellCheckChange(list, item); });
}

void CCheckListBox::SetCheck(int index, int check) {
    QListWidget* list = ListOf(this);
    if (list == nullptr || index < 0 || index >= list->count()) {
        return;
    }
    const Qt::CheckState state = check == BST_UNCHECKED ? Qt::Unchecked : Qt::Checked;
    // This silences the list's own signals, not its model's, so the view still repaints while the
    // parent hears nothing.
    const QSignalBlocker block(list);
    list->item(index)->setCheckState(state);
    list->item(index)->setData(kKnownCheckRole, static_cast<int>(state));
}

int CCheckListBox::GetCheck(int index) const {
    QListWidget* list = ListOf(this);
    if (list == nullptr || index < 0 || index >= list->count()) {
        return LB_ERR;
    }
    return list->item(index)->checkState() == Qt::Unchecked ? BST_UNCHECKED : BST_CHECKED;
}
