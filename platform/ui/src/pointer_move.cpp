#include <QApplication>
#include <QCursor>
#include <QWidget>
#include <deque>

#include "platform/ui/wnd.h"
#include "qt_app.h"
#include "window_impl.h"

namespace tvui {

namespace {

// Where the program put the pointer and the desktop has not yet reported it.
// A desktop that never reports such a move (one that refuses to move the
// pointer) would leave them forever, so only the latest few are kept.
std::deque<QPoint> g_pendingMoves;
constexpr std::size_t kPendingMovesKept = 4;

}  // namespace

void RememberProgramPointerMove(QPoint global) {
    g_pendingMoves.push_back(global);
    if (g_pendingMoves.size() > kPendingMovesKept) {
        g_pendingMoves.pop_front();
    }
}

bool TakeProgramPointerMove(QPoint global) {
    for (auto it = g_pendingMoves.begin(); it != g_pendingMoves.end(); ++it) {
        if (*it == global) {
            g_pendingMoves.erase(it);
            return true;
        }
    }
    return false;
}

}  // namespace tvui

BOOL SetCursorPos(int x, int y) {
    tvui::EnsureApplication();
    const QPoint target(x, y);
    if (QCursor::pos() == target) {
        return TRUE;
    }
    QCursor::setPos(target);
    tvui::RememberProgramPointerMove(target);
    // The window under the pointer hears of the move at once, as the window
    // that moved it expects; the desktop's later report of it is not passed on.
    CWnd* wnd = CWnd::GetCapture();
    if (wnd == nullptr) {
        wnd = tvui::WndOfWidget(QApplication::widgetAt(target));
    }
    if (wnd != nullptr) {
        POINT client{x, y};
        wnd->ScreenToClient(&client);
        const UINT flags =
            tvui::MouseFlagsOf(QApplication::mouseButtons(), QApplication::keyboardModifiers());
        wnd->SendMessage(WM_MOUSEMOVE, flags,
                         MAKELPARAM(static_cast<WORD>(static_cast<short>(client.x)),
                                    static_cast<WORD>(static_cast<short>(client.y))));
    }
    return TRUE;
}
