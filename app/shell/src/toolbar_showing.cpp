// Showing and hiding toolbars: one by name (also as a pop-up at a point),
// the chooser's list, all of them while no CAD frame is open, and the
// repaint of the colour toolbar.

#include "display/cad_popup_menu.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "shell/pm_toolbar.h"
#include "shell/pm_toolbar_list.h"
#include "shell/shell_helpers.h"
#include "shell/shell_host.h"

namespace {

constexpr std::size_t kChooserTextRoom = 1000;

// Moves the floating frame so the centre of the toolbar's last button lies at point.
void MoveLastButtonTo(CMDIFrameWnd& frame, CPmToolBar& toolbar, const CPoint& point) {
    CFrameWnd* floating = toolbar.GetParentFrame();
    const int count = toolbar.GetToolBarCtrl().GetButtonCount();
    if (floating == nullptr || floating == &frame || count == 0)
        return;
    CRect button;
    toolbar.GetItemRect(count - 1, &button);
    CPoint centre = button.CenterPoint();
    toolbar.ClientToScreen(&centre);
    CRect outer;
    floating->GetWindowRect(&outer);
    floating->MoveWindow(outer.left + point.x - centre.x, outer.top + point.y - centre.y, outer.Width(),
                         outer.Height());
}

}  // namespace

int CPmToolBarList::ShowToolbar(CMDIFrameWnd& frame, CCadWindow* /*window*/, const std::string& name,
                                int show, const CPoint* popupPoint) {
    const int index = FindByName(name);
    if (index < 0)
        return -1;
    CPmToolBar& toolbar = *GetAt(index);
    const int wasVisible = toolbar.IsWindowVisible() ? 1 : 0;
    if (show == -1)
        show = wasVisible;
    if (show && !toolbar.floated && toolbar.dockSide == kDockFloat) {
        frame.FloatControlBar(&toolbar, toolbar.floatPoint, CBRS_ALIGN_TOP);
        if (toolbar.square != 0) {
            toolbar.SetSquareRows();
            frame.RecalcLayout();
        }
        toolbar.floated = true;
    }
    if (popupPoint != nullptr && show && toolbar.IsFloating())
        MoveLastButtonTo(frame, toolbar, *popupPoint);
    frame.ShowControlBar(&toolbar, show ? TRUE : FALSE, FALSE);
    PumpWaitingMessages();
    if (toolbar.square != 0) {
        toolbar.SetSquareRows();
        PumpWaitingMessages();
    }
    return wasVisible;
}

std::string CPmToolBarList::ChooserText() const {
    std::string text;
    for (const auto& toolbar : m_toolbars) {
        std::string name;
        toolbar->GetWindowText(name);
        std::string entry =
            (text.empty() ? "" : ",") + std::string(toolbar->IsWindowVisible() ? "!" : "") + "&" + name;
        if (text.size() + entry.size() > kChooserTextRoom)
            break;  // the entries that no longer fit are left out
        text += entry;
    }
    return text;
}

void CPmToolBarList::ChooseToolbar(CMDIFrameWnd& frame) {
    const int chosen = CadPopupMenu(ChooserText().c_str());
    if (chosen < 1 || chosen > GetSize())
        return;
    CPmToolBar& toolbar = *GetAt(chosen - 1);
    std::string name;
    toolbar.GetWindowText(name);
    ShowToolbar(frame, nullptr, name, toolbar.IsWindowVisible() ? 0 : 1, nullptr);
}

void CPmToolBarList::ShowHideToolbars(CMDIFrameWnd& frame, int kind) {
    if (kind == 0) {
        for (const auto& toolbar : m_toolbars) {
            toolbar->visible = toolbar->IsWindowVisible() != FALSE;
            frame.ShowControlBar(toolbar.get(), FALSE, TRUE);
        }
        shellShowPromptBar(false);
    } else if (kind == 5) {
        shellShowPromptBar(true);
        for (const auto& toolbar : m_toolbars)
            if (toolbar->visible)
                frame.ShowControlBar(toolbar.get(), TRUE, TRUE);
    }
    frame.RecalcLayout();
}

void CPmToolBarList::RepaintColourToolbar() {
    const int index = FindByName("Color");
    if (index < 0)
        return;
    GetAt(index)->Invalidate();
    GetAt(index)->UpdateWindow();
}
