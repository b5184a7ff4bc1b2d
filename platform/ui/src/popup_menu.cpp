#include "platform/ui/popup_menu.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <cstdlib>
#include <vector>

#include "platform/ui/modal_answers.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"
#include "qt_app.h"

namespace {

struct MenuItem {
    UINT flags;
    UINT command;
    std::string text;
};

bool HasCommand(const std::vector<MenuItem>& items, long command) {
    for (const auto& item : items)
        if (!(item.flags & MF_SEPARATOR) && static_cast<long>(item.command) == command)
            return true;
    return false;
}

std::string Listing(const std::vector<MenuItem>& items) {
    std::string text;
    for (const auto& item : items)
        text += (text.empty() ? "" : ",") + std::string(item.flags & MF_SEPARATOR ? "#" : item.text);
    return text;
}

}  // namespace

struct CMenu::Items {
    std::vector<MenuItem> items;
};

CMenu::CMenu() = default;
CMenu::~CMenu() = default;

BOOL CMenu::CreatePopupMenu() {
    m_items = std::make_unique<Items>();
    return TRUE;
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id, LPCSTR text) {
    if (!m_items)
        return FALSE;
    m_items->items.push_back({flags, static_cast<UINT>(id), text != nullptr ? text : ""});
    return TRUE;
}

BOOL CMenu::DestroyMenu() {
    const bool had = m_items != nullptr;
    m_items.reset();
    return had ? TRUE : FALSE;
}

int CMenu::GetMenuItemCount() const {
    return m_items ? static_cast<int>(m_items->items.size()) : -1;
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner) {
    if (!m_items)
        return FALSE;
    const auto& items = m_items->items;
    UINT picked = 0;
    ModalAnswer answer;
    if (uiTakeAnswer(answer, IDCANCEL)) {
        char* end = nullptr;
        const long number = std::strtol(answer.text.c_str(), &end, 10);
        if (answer.result == IDOK && end != answer.text.c_str() && *end == '\0' && HasCommand(items, number))
            picked = static_cast<UINT>(number);
    } else {
        tvui::EnsureApplication();
        QMenu menu;
        for (const auto& item : items) {
            if (item.flags & MF_SEPARATOR) {
                menu.addSeparator();
                continue;
            }
            QAction* action = menu.addAction(QString::fromStdString(item.text));
            action->setCheckable((item.flags & MF_CHECKED) != 0);
            action->setChecked((item.flags & MF_CHECKED) != 0);
            action->setData(item.command);
        }
        QPoint at(x, y);
        if (flags & TPM_CENTERALIGN)
            at.rx() -= menu.sizeHint().width() / 2;
        if (QAction* chosen = menu.exec(at))
            picked = chosen->data().toUInt();
    }
    uiRecord(ModalRecord{"Menu", "", Listing(items), 0, static_cast<int>(picked)});
    if (flags & TPM_RETURNCMD)
        return static_cast<BOOL>(picked);
    if (picked != 0 && owner != nullptr)
        owner->PostMessage(WM_COMMAND, picked, 0);
    return picked != 0 ? TRUE : FALSE;
}

BOOL GetCursorPos(POINT* point) {
    if (point == nullptr)
        return FALSE;
    tvui::EnsureApplication();
    const QPoint at = QCursor::pos();
    *point = POINT{at.x(), at.y()};
    return TRUE;
}
