// A frame's menu bar: the menu handle installed on a main window, shown in
// Qt's menu bar of that window.

#include <QMainWindow>
#include <QMenuBar>

#include "menu_view.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "window_impl.h"

namespace {

// The menu bar of a frame, knowing the menu it shows.
class FrameMenuBar : public QMenuBar {
public:
    using QMenuBar::QMenuBar;
    HMENU menu = nullptr;
};

QMainWindow* MainWindowOf(const CWnd& wnd) {
    return qobject_cast<QMainWindow*>(wnd.Data().widget.data());
}

FrameMenuBar* BarOf(const CWnd& wnd) {
    QMainWindow* window = MainWindowOf(wnd);
    return window != nullptr ? dynamic_cast<FrameMenuBar*>(window->menuWidget()) : nullptr;
}

}  // namespace

BOOL CWnd::SetMenu(CMenu* menu) {
    QMainWindow* window = MainWindowOf(*this);
    if (window == nullptr)
        return FALSE;
    FrameMenuBar* bar = BarOf(*this);
    if (bar == nullptr) {
        bar = new FrameMenuBar(window);
        window->setMenuBar(bar);
    }
    bar->menu = menu != nullptr ? menu->GetSafeHmenu() : nullptr;
    DrawMenuBar();
    return TRUE;
}

CMenu* CWnd::GetMenu() const {
    const FrameMenuBar* bar = BarOf(*this);
    return bar != nullptr ? CMenu::FromHandle(bar->menu) : nullptr;
}

void CWnd::DrawMenuBar() {
    FrameMenuBar* bar = BarOf(*this);
    if (bar == nullptr)
        return;
    tvui::ClearMenuView(bar);
    tvui::AddMenuItems(bar, bar->menu, m_hWnd);
    bar->setVisible(tvui::MenuOf(bar->menu) != nullptr);
}

CMenu* CMDIFrameWnd::MDISetMenu(CMenu* frameMenu, CMenu* /*windowMenu*/) {
    CMenu* old = GetMenu();
    if (frameMenu != nullptr)
        SetMenu(frameMenu);
    return old;
}
