#include "platform/ui/popup_menu.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <cstdlib>
#include <vector>

#include "idle_private.h"
#include "menu_view.h"
#include "platform/gdi/vector_state.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"
#include "qt_app.h"

namespace {

// The command item of that number in the menu as shown, or in one of its pop-ups.
QAction* CommandAction(const QMenu& menu, long command) {
    for (QAction* action : menu.actions()) {
        if (action->menu() != nullptr) {
            if (QAction* inner = CommandAction(*action->menu(), command))
                return inner;
        } else if (!action->isSeparator() && static_cast<long>(action->data().toUInt()) == command) {
            return action;
        }
    }
    return nullptr;
}

// What the menu shows, as an item line: separators as "#".
std::string Listing(const QMenu& menu) {
    std::string text;
    for (const QAction* action : menu.actions())
        text += (text.empty() ? "" : ",") +
                (action->isSeparator() ? std::string("#") : action->text().toStdString());
    return text;
}

}  // namespace

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner) {
    tVectorStateGuard clearOnReturn;
    if (tvui::MenuOf(m_hMenu) == nullptr)
        return FALSE;
    tvui::EnsureApplication();
    // The owner hears the menu as a frame hears its menu bar's, and its idle moments.
    const HWND ownerHandle = owner != nullptr ? owner->m_hWnd : nullptr;
    const tvui::MenuTracking tracking(owner);
    tvui::PopupView menu(m_hMenu, ownerHandle, 0, nullptr, true);
    QPoint at(x, y);
    if (flags & TPM_CENTERALIGN)
        at.rx() -= menu.sizeHint().width() / 2;
    UINT picked = 0;
    ModalAnswer answer;
    if (uiTakeAnswer(answer, IDCANCEL)) {
        // An answered menu is still shown, so that the answer meets the items the user would see.
        menu.popup(at);
        tracking.IdleMoment();
        char* end = nullptr;
        const long number = std::strtol(answer.text.c_str(), &end, 10);
        if (answer.result == IDOK && end != answer.text.c_str() && *end == '\0')
            // A grayed item cannot be chosen, whatever the answer names.
            if (QAction* chosen = CommandAction(menu, number); chosen != nullptr && chosen->isEnabled()) {
                // The user's pick is highlighted before it is chosen.
                chosen->hover();
                tracking.IdleMoment();
                picked = chosen->data().toUInt();
            }
        menu.hide();
    } else if (QAction* chosen = menu.exec(at)) {
        picked = chosen->data().toUInt();
    }
    if (CWnd* told = CWnd::FromHandle(ownerHandle))
        told->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    uiRecord(ModalRecord{"Menu", "", Listing(menu), 0, static_cast<int>(picked)});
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
