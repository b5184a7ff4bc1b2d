#include "platform/ui/popup_menu.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <cstdlib>
#include <vector>

#include "menu_view.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"
#include "qt_app.h"

namespace {

bool HasCommand(HMENU menu, long command) {
    const tvui::MenuData* data = tvui::MenuOf(menu);
    if (data == nullptr)
        return false;
    for (const auto& item : data->items)
        if (item.popup != nullptr
                ? HasCommand(item.popup, command)
                : !(item.flags & MF_SEPARATOR) && static_cast<long>(item.command) == command)
            return true;
    return false;
}

std::string Listing(const std::vector<tvui::MenuItem>& items) {
    std::string text;
    for (const auto& item : items)
        text += (text.empty() ? "" : ",") + std::string(item.flags & MF_SEPARATOR ? "#" : item.text);
    return text;
}

}  // namespace

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner) {
    const tvui::MenuData* data = tvui::MenuOf(m_hMenu);
    if (data == nullptr)
        return FALSE;
    const std::string listing = Listing(data->items);
    UINT picked = 0;
    ModalAnswer answer;
    if (uiTakeAnswer(answer, IDCANCEL)) {
        char* end = nullptr;
        const long number = std::strtol(answer.text.c_str(), &end, 10);
        if (answer.result == IDOK && end != answer.text.c_str() && *end == '\0' &&
            HasCommand(m_hMenu, number))
            picked = static_cast<UINT>(number);
    } else {
        tvui::EnsureApplication();
        tvui::PopupView menu(m_hMenu, nullptr, 0, nullptr);
        QPoint at(x, y);
        if (flags & TPM_CENTERALIGN)
            at.rx() -= menu.sizeHint().width() / 2;
        if (QAction* chosen = menu.exec(at))
            picked = chosen->data().toUInt();
    }
    uiRecord(ModalRecord{"Menu", "", listing, 0, static_cast<int>(picked)});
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
