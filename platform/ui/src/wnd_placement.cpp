// Where a window is: its outer rectangle, show state and the screen.

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "qt_app.h"
#include "window_impl.h"

namespace {

// The frame the desktop draws around a window; none for a child, and none
// known before the window is first shown.
QMargins FrameMargins(const QWidget& widget) {
    if (!widget.isWindow()) {
        return {};
    }
    const QRect outer = widget.frameGeometry();
    const QRect inner = widget.geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

// The frame a window not framed yet will get: that of a framed window of
// the same kind, else of any framed window, the desktop drawing much the
// same frame round each.
QMargins ExpectedFrameMargins(const QWidget& widget) {
    const QMargins own = FrameMargins(widget);
    if (!own.isNull() || !widget.isWindow() || !widget.isVisible() ||
        widget.windowFlags().testFlag(Qt::FramelessWindowHint)) {
        return own;
    }
    QMargins other;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window == &widget || !window->isVisible()) {
            continue;
        }
        if (const QMargins framed = FrameMargins(*window); !framed.isNull()) {
            if (window->windowType() == widget.windowType()) {
                return framed;
            }
            other = framed;
        }
    }
    return other;
}

RECT RectOf(const QRect& r) {
    return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

}  // namespace

LONG GetDialogBaseUnits() {
    tvui::EnsureApplication();
    const QFontMetrics metrics(QApplication::font());
    return static_cast<LONG>(
        MAKELONG(static_cast<WORD>(metrics.averageCharWidth()), static_cast<WORD>(metrics.height())));
}

int GetSystemMetrics(int index) {
    tvui::EnsureApplication();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen != nullptr ? screen->geometry() : QRect();
    switch (index) {
        case SM_CXSCREEN:
            return area.width();
        case SM_CYSCREEN:
            return area.height();
        case SM_CYMENU: {
            QMenuBar bar;
            bar.addMenu("M");
            return bar.sizeHint().height();
        }
        case SM_CXVSCROLL:
            return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        case SM_CXEDGE:
        case SM_CYEDGE:
            return 2;
        default:
            return 0;
    }
}

namespace tvui {

void TellDialogSize(CWnd& wnd) {
    CWnd::Impl& d = wnd.Data();
    QWidget* w = d.widget;
    if (w == nullptr || !w->isWindow() || d.client != nullptr || wnd.m_hWnd == nullptr ||
        w->size() == d.sizeTold) {
        return;
    }
    d.sizeTold = w->size();
    wnd.SendMessage(WM_SIZE, SIZE_RESTORED,
                    MAKELPARAM(static_cast<WORD>(w->width()), static_cast<WORD>(w->height())));
}

QSize AskMinimumSize(CWnd& wnd) {
    QWidget* w = wnd.Data().widget;
    if (w == nullptr || !w->isWindow() || wnd.m_hWnd == nullptr) {
        return {};
    }
    MINMAXINFO info;
    wnd.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    const QSize least(std::max<int>(info.ptMinTrackSize.x, 0), std::max<int>(info.ptMinTrackSize.y, 0));
    if (!least.isEmpty()) {
        const QMargins frame = FrameMargins(*w);
        w->setMinimumSize(std::max(least.width() - frame.left() - frame.right(), 0),
                          std::max(least.height() - frame.top() - frame.bottom(), 0));
    }
    return least;
}

void PlaceOnceFramed(CWnd& wnd) {
    CWnd::Impl& d = wnd.Data();
    if (!d.outerAsked.isValid() || d.widget == nullptr || FrameMargins(*d.widget).isNull()) {
        return;
    }
    const QRect asked = d.outerAsked;
    d.outerAsked = QRect();
    wnd.MoveWindow(asked.x(), asked.y(), asked.width(), asked.height(), TRUE);
}

}  // namespace tvui

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL /*repaint*/) {
    QWidget* w = m_impl->widget;
    if (w == nullptr) {
        return;
    }
    if (w->isWindow()) {
        const QSize least = tvui::AskMinimumSize(*this);
        width = std::max(width, least.width());
        height = std::max(height, least.height());
        // Qt places a window by its frame but sizes it by its inside. One
        // shown but not framed yet is sized for the frame it is expected to
        // get (a size asked for its whole outside would come back as its
        // inside when the desktop answers late), and placed again once
        // framed.
        const QMargins frame = ExpectedFrameMargins(*w);
        m_impl->outerAsked = FrameMargins(*w).isNull() && w->isVisible() ? QRect(x, y, width, height) : QRect();
        // A window not shown or placed yet and left where it is keeps the
        // desktop's placement (a dialog still opens over its owner).
        if (w->isVisible() || w->testAttribute(Qt::WA_Moved) || w->pos() != QPoint(x, y)) {
            w->move(x, y);
        }
        const QSize inside(std::max(width - frame.left() - frame.right(), 0),
                           std::max(height - frame.top() - frame.bottom(), 0));
        // A dialog the user cannot size still takes the size its program gives it.
        if (w->minimumSize() == w->maximumSize()) {
            w->setFixedSize(inside);
        } else {
            w->resize(inside);
        }
    } else {
        w->setGeometry(x, y, std::max(width, 0), std::max(height, 0));
    }
    if (w->layout() != nullptr) {
        w->layout()->activate();
    }
    tvui::TellDialogSize(*this);
}

void CWnd::MoveWindow(const RECT* rect, BOOL repaint) {
    if (rect != nullptr) {
        MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
    }
}

void CWnd::GetWindowRect(RECT* rect) const {
    const QWidget* w = m_impl->widget;
    if (rect == nullptr || w == nullptr) {
        return;
    }
    *rect =
        w->isWindow() ? RectOf(w->frameGeometry()) : RectOf(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
}

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* placement) const {
    const QWidget* w = m_impl->widget;
    if (placement == nullptr || w == nullptr) {
        return FALSE;
    }
    const Qt::WindowStates state = w->windowState();
    placement->length = sizeof(WINDOWPLACEMENT);
    placement->flags =
        (state & Qt::WindowMinimized) && (state & Qt::WindowMaximized) ? WPF_RESTORETOMAXIMIZED : 0;
    placement->showCmd = (state & Qt::WindowMinimized)   ? SW_SHOWMINIMIZED
                         : (state & Qt::WindowMaximized) ? SW_SHOWMAXIMIZED
                                                         : SW_SHOWNORMAL;
    placement->ptMinPosition = POINT{-1, -1};
    placement->ptMaxPosition = POINT{-1, -1};
    if (!w->isWindow()) {
        placement->rcNormalPosition = RectOf(w->geometry());
    } else if (state & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) {
        placement->rcNormalPosition = RectOf(w->normalGeometry().marginsAdded(FrameMargins(*w)));
    } else {
        placement->rcNormalPosition = RectOf(w->frameGeometry());
    }
    return TRUE;
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* placement) {
    QWidget* w = m_impl->widget;
    if (placement == nullptr || w == nullptr) {
        return FALSE;
    }
    const int show = static_cast<int>(placement->showCmd);
    // The normal rectangle is set in the normal state, once the frame is known.
    if (w->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) {
        w->showNormal();
    }
    if (show != SW_HIDE && !w->isVisible()) {
        w->show();
    }
    MoveWindow(&placement->rcNormalPosition);
    switch (show) {
        case SW_HIDE:
            w->hide();
            break;
        case SW_SHOWMINIMIZED:
        case SW_MINIMIZE:
            if (placement->flags & WPF_RESTORETOMAXIMIZED) {
                w->setWindowState(Qt::WindowMaximized);
            }
            w->showMinimized();
            break;
        case SW_SHOWMAXIMIZED:
            w->showMaximized();
            break;
        default:
            break;
    }
    return TRUE;
}

BOOL CWnd::IsIconic() const {
    return m_impl->widget && m_impl->widget->isMinimized() ? TRUE : FALSE;
}

BOOL CWnd::IsZoomed() const {
    return m_impl->widget && m_impl->widget->isMaximized() ? TRUE : FALSE;
}
