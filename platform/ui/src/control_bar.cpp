#include "platform/ui/control_bar.h"

#include <QLayout>
#include <QMainWindow>
#include <algorithm>

#include "control_bar_private.h"
#include "frame_private.h"
#include "window_impl.h"

namespace tvui {

CFrameWnd* FrameOf(const CControlBar& bar) {
    return bar.Bar().frame;
}

bool IsHorizontalSide(UINT dockBarId) {
    return dockBarId == AFX_IDW_DOCKBAR_TOP || dockBarId == AFX_IDW_DOCKBAR_BOTTOM;
}

CSize AskBarSize(CControlBar& bar) {
    const CControlBar::BarData& d = bar.Bar();
    const bool floating = d.floatingFrame != nullptr;
    const bool horz = floating ? d.floatHorz
                               : (d.dockBarId != 0 ? IsHorizontalSide(d.dockBarId)
                                                   : (d.style & CBRS_ORIENT_HORZ) != 0 ||
                                                         (d.style & CBRS_ORIENT_VERT) == 0);
    if (!(d.style & CBRS_SIZE_DYNAMIC)) {
        return bar.CalcFixedLayout(FALSE, horz ? TRUE : FALSE);
    }
    if (floating) {
        return bar.CalcDynamicLayout(-1, LM_MRUWIDTH | (horz ? LM_HORZ : 0));
    }
    return bar.CalcDynamicLayout(-1, horz ? LM_HORZ | LM_HORZDOCK : LM_VERTDOCK);
}

void FitBar(CControlBar& bar) {
    CControlBar::BarData& d = bar.Bar();
    QWidget* widget = bar.Data().widget;
    if (widget != nullptr && d.plain) {
        // Its parent may stretch it afterwards.
        const CSize size = AskBarSize(bar);
        widget->resize(std::max<int>(size.cx, 1), std::max<int>(size.cy, 1));
        return;
    }
    if (widget == nullptr || !d.holder) {
        return;
    }
    const CSize size = AskBarSize(bar);
    if (d.resizable) {
        // The user sizes it: it takes the size asked, and may be dragged to another.
        widget->setMinimumSize(0, 0);
        widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        widget->resize(std::max<int>(size.cx, 1), std::max<int>(size.cy, 1));
        if (d.floatingFrame != nullptr) {
            d.holder->resize(widget->size());
            return;
        }
        auto* window = qobject_cast<QMainWindow*>(d.holder->parentWidget());
        if (window == nullptr || d.dockBarId == 0) {
            return;
        }
        // The dock widget's size holds its title too: sized once, the difference is known.
        const bool horz = IsHorizontalSide(d.dockBarId);
        const int wanted = horz ? size.cy : size.cx;
        const Qt::Orientation across = horz ? Qt::Vertical : Qt::Horizontal;
        window->resizeDocks({d.holder.data()}, {wanted}, across);
        window->layout()->activate();
        const int got = horz ? widget->height() : widget->width();
        if (got > 0 && got != wanted) {
            window->resizeDocks({d.holder.data()}, {2 * wanted - got}, across);
            window->layout()->activate();
        }
        // A window without room for the size asked keeps the dock smaller,
        // and the dock lays its bar out only when its own size changes: the
        // bar takes the dock's room, so nothing of it lies beyond the dock.
        if (QLayout* inside = d.holder->layout())
            inside->setGeometry(d.holder->rect());
        return;
    }
    widget->setFixedSize(std::max<int>(size.cx, 1), std::max<int>(size.cy, 1));
    if (d.floatingFrame != nullptr) {
        d.holder->adjustSize();
    }
}

}  // namespace tvui

CControlBar::CControlBar() : m_bar(std::make_unique<BarData>()) {}

CControlBar::~CControlBar() {
    if (CFrameWnd* frame = tvui::FrameOf(*this)) {
        tvui::RemoveBar(*frame, this);
    }
    m_bar->floatingFrame.reset();
    if (m_bar->holder) {
        // The holder takes the bar's window with it.
        delete m_bar->holder.data();
    }
}

void CControlBar::EnableDocking(DWORD dockStyle) {
    m_bar->enabledAlignment = dockStyle & CBRS_ALIGN_ANY;
}

DWORD CControlBar::GetEnabledAlignment() const {
    return m_bar->enabledAlignment;
}

BOOL CControlBar::IsFloating() const {
    return m_bar->floatingFrame != nullptr ? TRUE : FALSE;
}

BOOL CControlBar::IsVisible() const {
    const QWidget* widget = Data().widget;
    if (widget == nullptr || widget->isHidden()) {
        return FALSE;
    }
    return m_bar->plain || (m_bar->holder && !m_bar->holder->isHidden()) ? TRUE : FALSE;
}

CFrameWnd* CControlBar::GetDockingFrame() const {
    return m_bar->floatingFrame != nullptr ? m_bar->floatingFrame.get() : tvui::FrameOf(*this);
}

CFrameWnd* CControlBar::GetParentFrame() const {
    return GetDockingFrame();
}

DWORD CControlBar::GetBarStyle() const {
    return m_bar->style;
}

void CControlBar::SetBarStyle(DWORD style) {
    m_bar->style = style;
}

CSize CControlBar::CalcFixedLayout(BOOL /*stretch*/, BOOL /*horz*/) {
    const QWidget* widget = Data().widget;
    return widget != nullptr ? CSize(widget->width(), widget->height()) : CSize(0, 0);
}

CSize CControlBar::CalcDynamicLayout(int /*length*/, DWORD mode) {
    return CalcFixedLayout((mode & LM_STRETCH) ? TRUE : FALSE, (mode & LM_HORZ) ? TRUE : FALSE);
}

void CControlBar::OnUpdateCmdUI(CWnd* /*target*/, BOOL /*disableIfNoHandler*/) {}
