#include "map/records/dlg_tool_bar.h"

#include <string>

#include "platform/ui/cmd_ui.h"
#include "platform/ui/stroke_pictures.h"
#include "platform/ui/string_table.h"

CDlgToolBar::CDlgToolBar() = default;

CDlgToolBar::~CDlgToolBar() {
    if (m_toolTip != nullptr && m_toolTip->m_hWnd != nullptr) {
        m_toolTip->DestroyWindow();
    }
    m_toolTip.reset();
    if (m_hWnd != nullptr) {
        DestroyWindow();
    }
}

BOOL CDlgToolBar::LoadToolBar(const DlgToolBarResource& resource) {
    for (const DlgCommandText& text : resource.texts)
        AfxRegisterString(text.id, text.text);
    const CSize picture(resource.width, resource.height);
    if (!m_images.Create(picture.cx, picture.cy, ILC_MASK | ILC_COLOR24, static_cast<int>(resource.buttons.size()),
                         4)) {
        return FALSE;
    }
    std::vector<TBBUTTON> buttons;
    for (const DlgToolBarButton& button : resource.buttons) {
        TBBUTTON item;
        if (button.id == 0) {
            item.fsStyle = TBSTYLE_SEP;
        } else {
            item.iBitmap = uiAddStrokePicture(m_images, picture, button.strokes);
            if (item.iBitmap < 0) {
                return FALSE;
            }
            item.idCommand = static_cast<int>(button.id);
            item.fsState = TBSTATE_ENABLED;
            item.fsStyle = TBSTYLE_BUTTON;
        }
        buttons.push_back(item);
    }
    CToolBarCtrl& ctrl = GetToolBarCtrl();
    // A button is its picture and the usual frame around it.
    ctrl.SetBitmapSize(picture);
    ctrl.SetButtonSize(CSize(picture.cx + 7, picture.cy + 7));
    ctrl.SetImageList(&m_images);
    if (!ctrl.AddButtons(static_cast<int>(buttons.size()), buttons.data())) {
        return FALSE;
    }
    // The buttons get their places in the row, which the tips are laid over.
    CalcFixedLayout(FALSE, TRUE);
    return TRUE;
}

void CDlgToolBar::CreateToolTips() {
    auto tips = std::make_unique<CToolTipCtrl>();
    if (!tips->Create(this, TTS_ALWAYSTIP)) {
        return;
    }
    SetBarStyle(GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_ALIGN_TOP);
    for (int i = 0; i < GetCount(); ++i) {
        const UINT id = GetItemID(i);
        if (id == 0) {
            continue;
        }
        CRect place;
        GetItemRect(i, &place);
        std::string text;
        AfxLoadString(id, text);
        tips->AddTool(this, text.c_str(), &place, id);
    }
    tips->Activate(TRUE);
    m_toolTip = std::move(tips);
    EnableToolTips(TRUE);
}

void CDlgToolBar::EnableButton(UINT id, BOOL enable) {
    GetToolBarCtrl().EnableButton(static_cast<int>(id), enable);
    if (enable) {
        m_forced.erase(id);
    } else {
        m_forced[id] = FALSE;
    }
}

void CDlgToolBar::OnUpdateCmdUI(CWnd* target, BOOL disableIfNoHandler) {
    CToolBar::OnUpdateCmdUI(target, disableIfNoHandler);
    // A forced state outlasts the handlers' answer.
    for (const auto& [id, enabled] : m_forced) {
        GetToolBarCtrl().EnableButton(static_cast<int>(id), enabled);
    }
}

LRESULT CDlgToolBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_IDLEUPDATECMDUI) {
        if (IsVisible()) {
            OnUpdateCmdUI(GetParent(), static_cast<BOOL>(wParam));
        }
        return 0;
    }
    return CToolBar::WindowProc(message, wParam, lParam);
}

void CDlgToolBar::OnMouseMove(UINT flags, CPoint point) {
    if (m_toolTip != nullptr) {
        m_toolTip->Activate(TRUE);
        MSG relayed{m_hWnd, WM_MOUSEMOVE, flags, MAKELPARAM(point.x, point.y), 0, {}};
        m_toolTip->RelayEvent(&relayed);
    }
    CToolBar::OnMouseMove(flags, point);
}
