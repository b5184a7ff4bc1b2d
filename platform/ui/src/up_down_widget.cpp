/*
 * Builds two stacked arrow buttons and turns their clicks into steps of a position. Step first
 * asks the parent with UDN_DELTAPOS, then moves the position and reports it with WM_VSCROLL.
 */
#include "up_down_widget.h"

#include <QToolButton>
#include <QVBoxLayout>

#include "window_impl.h"

namespace tvui {

UpDownWidget::UpDownWidget(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_up = new QToolButton(this);
    m_down = new QToolButton(this);
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    // A held arrow repeats its clicked signal, so Step runs again and again.
    m_up->setAutoRepeat(true);
    m_down->setAutoRepeat(true);
    // Clicking an arrow leaves the keyboard focus where it was.
    m_up->setFocusPolicy(Qt::NoFocus);
    m_down->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    connect(m_up, &QToolButton::clicked, this, [this] { Step(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { Step(-1); });
    setFixedWidth(18);
}

void UpDownWidget::Step(int arrow) {
    CWnd* wnd = WndOfWidget(this);
    if (wnd == nullptr) {
        return;
    }
    // The up arrow moves towards the upper end of the range, whichever way it lies.
    NMUPDOWN notification;
    notification.hdr = NMHDR{wnd->m_hWnd, static_cast<UINT_PTR>(wnd->GetDlgCtrlID()), UDN_DELTAPOS};
    notification.iPos = pos;
    // With the default range from 100 down to 0, the up arrow gives a delta of -1.
    notification.iDelta = upper >= lower ? arrow : -arrow;
    const LRESULT refused = NotifyParent(*wnd, WM_NOTIFY, static_cast<WPARAM>(wnd->GetDlgCtrlID()),
                                         reinterpret_cast<LPARAM>(&notification));
    // The handler may also have destroyed the window, hence the second test.
    if (refused != 0 || wnd->m_hWnd == nullptr) {
        return;
    }
    // Reads the notification again, because the parent may have changed its values. The clamp
    // needs its bounds in ascending order, which a reversed range does not give.
    pos = std::clamp(notification.iPos + notification.iDelta, std::min(lower, upper), std::max(lower, upper));
    if (CWnd* parent = wnd->GetParent()) {
        parent->SendMessage(WM_VSCROLL, MAKELONG(static_cast<WORD>(SB_THUMBPOSITION), static_cast<WORD>(pos)),
                            reinterpret_cast<LPARAM>(wnd->m_hWnd));
    }
}

}  // namespace tvui
