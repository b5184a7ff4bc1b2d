// A bar's window and the dock widget holding it: docked in the frame's main
// window or floating as a small frame of its own.

#include <QDockWidget>
#include <QEvent>
#include <QMainWindow>

#include "control_bar_private.h"
#include "frame_private.h"
#include "window_impl.h"

namespace {

// Docked, a fixed bar shows no title above it.
void HideTitle(QDockWidget* holder) {
    auto* none = new QWidget(holder);
    none->setFixedSize(0, 0);
    holder->setTitleBarWidget(none);
}

// The dock widget shows and hides with the bar's window and takes its text as caption.
class HolderFollower : public QObject {
public:
    HolderFollower(CControlBar& bar, QDockWidget* holder) : QObject(holder), m_bar(bar), m_holder(holder) {
        bar.Data().widget->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A bar shows once it is docked or floats.
        const bool placed = m_bar.Bar().dockBarId != 0 || m_bar.IsFloating();
        if (event->type() == QEvent::ShowToParent && placed) {
            m_holder->show();
        } else if (event->type() == QEvent::HideToParent) {
            m_holder->hide();
        } else if (event->type() == QEvent::WindowTitleChange) {
            m_holder->setWindowTitle(static_cast<QWidget*>(watched)->windowTitle());
        }
        return false;
    }

private:
    CControlBar& m_bar;
    QDockWidget* m_holder;
};

// The small frame of a floating bar; closing it hides the bar.
class FloatingFrame : public CFrameWnd {
public:
    // The dock widget is the bar's: it stays when this frame goes.
    explicit FloatingFrame(CControlBar& bar) : m_bar(bar) {}
    void OnClose() override {
        if (CFrameWnd* frame = tvui::FrameOf(m_bar)) {
            frame->ShowControlBar(&m_bar, FALSE, FALSE);
        }
    }

private:
    CControlBar& m_bar;
};

}  // namespace

namespace tvui {

BOOL CreateBarWindow(CControlBar& bar, LPCSTR title, DWORD style, CWnd* parent, UINT id, bool resizable) {
    auto* frame = dynamic_cast<CFrameWnd*>(parent);
    QMainWindow* window = frame != nullptr ? MainWindowOf(*frame) : nullptr;
    if (bar.m_hWnd != nullptr) {
        return FALSE;
    }
    CControlBar::BarData& d = bar.Bar();
    d.style = style & (CBRS_ALIGN_ANY | CBRS_BORDER_ANY | CBRS_GRIPPER | 0xFF);
    if (window == nullptr) {
        // In a window that is no frame (an MDI child), or a frame without
        // dock sides of its own, the bar is a plain child its parent places.
        if (parent == nullptr || parent->m_hWnd == nullptr || resizable) {
            return FALSE;
        }
        d.plain = true;
        return bar.CWnd::CreateEx(0, nullptr, title, style | WS_CHILD, CRect(0, 0, 1, 1), parent, id);
    }
    d.frame = frame;
    d.resizable = resizable;
    auto* holder = new QDockWidget(window);
    holder->setFeatures(QDockWidget::NoDockWidgetFeatures);
    holder->hide();
    d.holder = holder;
    const bool visible = (style & WS_VISIBLE) != 0;
    if (!bar.CWnd::CreateEx(0, nullptr, title, (style & ~WS_VISIBLE) | WS_CHILD, CRect(0, 0, 1, 1), parent,
                            id)) {
        delete holder;
        return FALSE;
    }
    QWidget* barWindow = bar.Data().widget;
    holder->setWidget(barWindow);
    holder->setWindowTitle(QString::fromUtf8(title != nullptr ? title : ""));
    if (!resizable) {
        HideTitle(holder);
    }
    new HolderFollower(bar, holder);
    barWindow->setVisible(visible);
    AddBar(*frame, &bar);
    return TRUE;
}

void MakeFloating(CControlBar& bar) {
    CControlBar::BarData& d = bar.Bar();
    if (!d.holder) {
        return;
    }
    if (auto* window = qobject_cast<QMainWindow*>(d.holder->parentWidget())) {
        window->removeDockWidget(d.holder);
    }
    // The desktop's caption shows the bar's window text.
    QWidget* oldTitle = d.holder->titleBarWidget();
    d.holder->setTitleBarWidget(nullptr);
    delete oldTitle;
    d.holder->setFloating(true);
    if (d.floatingFrame == nullptr) {
        auto floating = std::make_unique<FloatingFrame>(bar);
        AttachWidget(*floating, d.holder, AFX_IDW_DOCKBAR_FLOAT, WS_POPUP, false);
        d.floatingFrame = std::move(floating);
    }
    bar.Bar().style |= CBRS_FLOATING;
    FitBar(bar);
    d.holder->move(d.floatPoint.x, d.floatPoint.y);
    const QWidget* barWindow = bar.Data().widget;
    d.holder->setVisible(barWindow != nullptr && !barWindow->isHidden());
}

void EndFloating(CControlBar& bar) {
    CControlBar::BarData& d = bar.Bar();
    if (d.floatingFrame == nullptr) {
        return;
    }
    d.floatingFrame.reset();
    d.style &= ~CBRS_FLOATING;
    if (d.holder) {
        if (!d.resizable) {
            HideTitle(d.holder);
        }
    }
}

}  // namespace tvui
