/*
 * Owns the toolbars and answers questions about their buttons by walking through the live
 * controls, so there is no separate index to keep in step. Each button takes up two consecutive
 * ids, the lower for its main command and the next for its second one. NextId hands out the lower
 * ids, and ButtonOfId maps either back to the button for GetCommandWord and GetPrompt.
 */
#include "shell/pm_toolbar_list.h"

#include <strings.h>

#include "platform/ui/mdi_frame_wnd.h"
#include "shell/pm_toolbar.h"
#include "shell/pm_toolbar_button.h"
#include "shell/shell_helpers.h"

namespace {

int g_nextId = 0;  // 0 before the first button

}  // namespace

CPmToolBarList::CPmToolBarList() = default;
CPmToolBarList::~CPmToolBarList() = default;

int CPmToolBarList::FindByName(const std::string& name) const {
    for (int i = 0; i < GetSize(); ++i) {
        std::string text;
        m_toolbars[i]->GetWindowText(text);
        // The window title serves as the name, compared without regard to case. If two toolbars
        // share a title, the earlier one is found.
        if (strcasecmp(text.c_str(), name.c_str()) == 0)
            return i;
    }
    return -1;
}

int CPmToolBarList::NextId() {
    if (g_nextId == 0) {
        g_nextId = kFirstToolbarId;
    } else if (g_nextId + 2 > kLastToolbarId) {
        // The numbering starts over after the warning. With a range of 100 to 104 the ids would
        // run 100, 102, 104 and then 100 again. From then on an id may occur twice, and ButtonOfId
        // returns the first match in toolbar order.
        WarningMessage("Toolbar ID Space used up");
        g_nextId = kFirstToolbarId;
    } else {
        g_nextId += 2;
    }
    return g_nextId;
}

CPmToolBarButton* CPmToolBarList::ButtonOfId(int id, int& buttonId) const {
    for (const auto& toolbar : m_toolbars) {
        for (int i = 0; i < toolbar->GetToolBarCtrl().GetButtonCount(); ++i) {
            CPmToolBarButton* button = toolbar->ButtonData(i);
            // Written for every button visited, separators included, so the caller may use
            // buttonId only when the result is not null.
            buttonId = static_cast<int>(toolbar->GetItemID(i));
            if (button != nullptr && (id == buttonId || id == buttonId + 1))
                return button;
        }
    }
    return nullptr;
}

const std::string* CPmToolBarList::GetCommandWord(int id) const {
    int buttonId = 0;
    CPmToolBarButton* button = ButtonOfId(id, buttonId);
    if (button == nullptr)
        return nullptr;
    // The pointer leads into the button's own record and is valid only until that button's toolbar
    // is deleted.
    return id == buttonId ? &button->command : &button->secondCommand;
}

const std::string* CPmToolBarList::GetPrompt(int id) const {
    int buttonId = 0;
    CPmToolBarButton* button = ButtonOfId(id, buttonId);
    return button != nullptr ? &button->prompt : nullptr;
}

void CPmToolBarList::SetButtonState(const std::string& command, bool enabled, bool checked) {
    for (const auto& toolbar : m_toolbars) {
        CToolBarCtrl& ctrl = toolbar->GetToolBarCtrl();
        for (int i = 0; i < ctrl.GetButtonCount(); ++i) {
            CPmToolBarButton* button = toolbar->ButtonData(i);
            // Compares the main command exactly, including case, and doesn't stop at the first
            // hit, so copies of a button on several toolbars change together.
            if (button == nullptr || button->command != command)
                continue;
            const int id = static_cast<int>(toolbar->GetItemID(i));
            ctrl.EnableButton(id, enabled ? TRUE : FALSE);
            ctrl.CheckButton(id, checked ? TRUE : FALSE);
        }
    }
}

void CPmToolBarList::Delete(int index) {
    // The index must lie between 0 and GetSize() - 1. Erasing the entry destroys the toolbar with
    // its window and button records, and later toolbars move down by one, so indexes kept from
    // before are stale.
    m_toolbars.erase(m_toolbars.begin() + index);
}

void CPmToolBarList::DeleteAll() {
    m_toolbars.clear();
}

CPmToolBar* CPmToolBarList::CreateToolbar(CMDIFrameWnd& frame, const std::string& name, DWORD ctrlStyle,
                                          DWORD barStyle) {
    auto toolbar = std::make_unique<CPmToolBar>(*this, frame);
    if (!toolbar->CreateEx(&frame, ctrlStyle, barStyle, CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR))
        return nullptr;
    // Starts hidden, leaving it to the caller to show the bar. The list owns the toolbar; the
    // returned pointer is only for use while the entry exists.
    toolbar->ShowWindow(SW_HIDE);
    toolbar->SetWindowText(name);
    m_toolbars.push_back(std::move(toolbar));
    return m_toolbars.back().get();
}
